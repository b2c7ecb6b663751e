// System colours, metrics, parameters, and the system's own icons and cursors, with their customary
// values.
#pragma once

#include "platform/win/types.h"

// System colours.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_MENU = 4;
// By Win32 convention a window class may give a colour index plus one in place of a background
// brush, since index 0 would read as no brush: COLOR_WINDOW goes in as 6.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_HOTLIGHT = 26;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
// The same index as SM_CXDLGFRAME, 7: two names for one metric, so a switch cannot have a case for
// both. The height pair shares 8 in the same way.
constexpr int SM_CXFIXEDFRAME = 7;
constexpr int SM_CYFIXEDFRAME = 8;

// SystemParametersInfo.
constexpr UINT SPI_GETICONTITLELOGFONT = 0x001F;
constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;

// System metrics.
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
// Height of the arrow on a vertical scroll bar. The width of that bar is SM_CXVSCROLL, index 2, so
// the two are easily confused.
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
// A yes-or-no answer rather than a size: nonzero when the left and right mouse buttons are
// swapped.
constexpr int SM_SWAPBUTTON = 23;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
// Another name for SM_CXFRAME, index 32, as SM_CYSIZEFRAME is for SM_CYFRAME. Code that handles
// one name handles both.
constexpr int SM_CXSIZEFRAME = 32;
constexpr int SM_CYSIZEFRAME = 33;
constexpr int SM_CXMINTRACK = 34;
constexpr int SM_CYMINTRACK = 35;
// Width of the area around a first click within which a second still makes a double click. It is a
// distance in pixels; the time limit is a separate setting.
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CYSMCAPTION = 51;
constexpr int SM_CXSMSIZE = 52;
constexpr int SM_CYSMSIZE = 53;
constexpr int SM_CXMAXIMIZED = 61;
constexpr int SM_CYMAXIMIZED = 62;
// How far the pointer may travel with the button down before the movement counts as a drag, which
// keeps a slightly shaky click a click.
constexpr int SM_CXDRAG = 68;
constexpr int SM_CYDRAG = 69;
constexpr int SM_CXMENUCHECK = 71;
constexpr int SM_CYMENUCHECK = 72;
constexpr int SM_CMONITORS = 80;

// SystemParametersInfo.
constexpr UINT SPI_GETWORKAREA = 0x0030;

// Numbers of the system's own cursors, as IDC_ names carry them.
constexpr WORD OCR_NORMAL = 32512;
constexpr WORD OCR_IBEAM = 32513;
constexpr WORD OCR_WAIT = 32514;
constexpr WORD OCR_CROSS = 32515;
constexpr WORD OCR_UP = 32516;
constexpr WORD OCR_SIZENWSE = 32642;
constexpr WORD OCR_SIZENESW = 32643;
constexpr WORD OCR_SIZEWE = 32644;
constexpr WORD OCR_SIZENS = 32645;
constexpr WORD OCR_SIZEALL = 32646;
constexpr WORD OCR_NO = 32648;
constexpr WORD OCR_HAND = 32649;
constexpr WORD OCR_APPSTARTING = 32650;

// The system's own icons and cursors (LoadIcon / LoadCursor with no module).
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
// Shares 32513 with OCR_IBEAM. Icons and cursors are looked up as different resource types, so the
// number alone does not say which is meant.
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WINLOGO MAKEINTRESOURCE(32517)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK
// The cursor names are built from the OCR_ numbers, so a cursor's number is changed in one place.
// The result is a number in pointer form, not readable text.
#define IDC_ARROW MAKEINTRESOURCE(OCR_NORMAL)
#define IDC_IBEAM MAKEINTRESOURCE(OCR_IBEAM)
#define IDC_WAIT MAKEINTRESOURCE(OCR_WAIT)
#define IDC_CROSS MAKEINTRESOURCE(OCR_CROSS)
#define IDC_UPARROW MAKEINTRESOURCE(OCR_UP)
#define IDC_SIZENWSE MAKEINTRESOURCE(OCR_SIZENWSE)
#define IDC_SIZENESW MAKEINTRESOURCE(OCR_SIZENESW)
#define IDC_SIZEWE MAKEINTRESOURCE(OCR_SIZEWE)
#define IDC_SIZENS MAKEINTRESOURCE(OCR_SIZENS)
#define IDC_SIZEALL MAKEINTRESOURCE(OCR_SIZEALL)
#define IDC_NO MAKEINTRESOURCE(OCR_NO)
#define IDC_HAND MAKEINTRESOURCE(OCR_HAND)
#define IDC_APPSTARTING MAKEINTRESOURCE(OCR_APPSTARTING)
#define IDC_HELP MAKEINTRESOURCE(32651)

// Memory blocks and clipboard formats.
constexpr UINT GMEM_FIXED = 0x0000;
// A movable block's handle is not its address: GlobalLock gives the pointer, and GlobalUnlock
// releases it.
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
// Works out to 0x0042: a movable block whose bytes start as zero.
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT CF_TEXT = 1;
