// Basic types of the windowing and drawing services, with the names and
// layouts the program's code is written against. Text is UTF-8 throughout:
// TCHAR is char and every "A" interface takes UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BOOL = int;
using BOOLEAN = BYTE;
using CHAR = char;
using TCHAR = char;
using WCHAR = char16_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using LPWSTR = char16_t*;
using LPCWSTR = const char16_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using HRESULT = LONG;
using COLORREF = DWORD;
using ATOM = WORD;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Handles. Window, device-context and menu handles are opaque; GDI object
// handles share one base so that every kind converts to HGDIOBJ, as callers
// of SelectObject and DeleteObject expect.
struct HWND__;
// These types are left incomplete, so each handle is a distinct pointer type and passing an HMENU
// where an HWND is wanted does not compile.
struct HDC__;
struct HMENU__;
struct HINSTANCE__;
struct HICON__;
using HWND = HWND__*;
using HDC = HDC__*;
using HMENU = HMENU__*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE__*;
using HICON = HICON__*;
using HCURSOR = HICON__*;
// Memory blocks (GlobalAlloc) and clipboard data are untyped handles.
using HANDLE = void*;
using HGLOBAL = HANDLE;
// Files dropped on a window (WM_DROPFILES), read with DragQueryFile.
struct HDROP__;
using HDROP = HDROP__*;
using SIZE_T = std::size_t;

// The virtual destructor lets an object be deleted through a plain HGDIOBJ and still run the
// destructor of its real kind. It also makes the kinds distinguishable at run time with
// dynamic_cast.
struct HGDIOBJ__ {
    virtual ~HGDIOBJ__() = default;
};
struct HBITMAP__ : HGDIOBJ__ {};
struct HBRUSH__ : HGDIOBJ__ {};
struct HPEN__ : HGDIOBJ__ {};
struct HFONT__ : HGDIOBJ__ {};
struct HRGN__ : HGDIOBJ__ {};
using HGDIOBJ = HGDIOBJ__*;
using HBITMAP = HBITMAP__*;
using HBRUSH = HBRUSH__*;
using HPEN = HPEN__*;
using HFONT = HFONT__*;
using HRGN = HRGN__*;

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
using LPPOINT = POINT*;

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
using LPSIZE = SIZE*;

// By Win32 convention right and bottom lie just outside the area, so width is right - left: 10 to
// 30 covers 20 pixels, 10 through 29.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;  // cursor position in screen coordinates when the message was queued
};
using LPMSG = MSG*;

// Red sits in the lowest byte, so RGB(1, 2, 3) is 0x00030201, the reverse of the usual web order.
// Components are masked, not clamped: 256 becomes 0.
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

constexpr WORD LOWORD(DWORD_PTR v) {
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(DWORD_PTR v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
// The high word is widened before the shift. Left as a WORD it would be promoted to int, and a
// value of 0x8000 or more would be shifted into the sign bit.
constexpr DWORD MAKELONG(WORD lo, WORD hi) {
    return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16);
}
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
    return MAKELONG(lo, hi);
}
// The packed value is unsigned before it is widened, so with 64-bit pointers a high word of 0xFFFF
// does not make the LPARAM negative. Read signed halves with GET_X_LPARAM and GET_Y_LPARAM.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
    return static_cast<LPARAM>(MAKELONG(lo, hi));
}
// Signed coordinates packed into an LPARAM (mouse messages, WM_NCHITTEST).
constexpr int GET_X_LPARAM(LPARAM lp) {
    // The cast to SHORT restores the sign: 0xFFFB reads as -5, where LOWORD alone would give
    // 65531. Points left of the primary monitor depend on this.
    return static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lp)));
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
    return static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lp)));
}
// The inverse of the two readers above for values from -32768 to 32767; others wrap. For example,
// (-5, 10) packs as 0x000AFFFB.
constexpr LPARAM MAKEPOINTLPARAM(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)),
                      static_cast<WORD>(static_cast<SHORT>(y)));
}
// Cutting to a WORD first keeps the result below 0x10000, the range IS_INTRESOURCE recognises. The
// pointer must not be dereferenced.
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
// Tells a packed id from a pointer to text by the bits above the low 16. Null also answers true,
// as id 0.
constexpr bool IS_INTRESOURCE(LPCTSTR p) {
    return (reinterpret_cast<ULONG_PTR>(p) >> 16) == 0;
}

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// Counts bytes including the terminator, so a face name has room for 31 bytes of UTF-8, fewer
// characters if some are not ASCII.
constexpr int LF_FACESIZE = 32;
struct LOGFONT {
    // By Win32 convention a negative height asks for a character height and a positive one for a
    // cell height, which includes internal leading.
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    CHAR lfFaceName[LF_FACESIZE] = {};
};
using LPLOGFONT = LOGFONT*;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    // Bytes from one row to the next. At 32 bits a pixel, a width of 10 needs 40.
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    LPVOID bmBits = nullptr;
};

struct CREATESTRUCT {
    LPVOID lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    // Height comes before width and y before x, so positional initialisers must follow this order.
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCTSTR lpszName = nullptr;
    LPCTSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

struct NCCALCSIZE_PARAMS {
    // On WM_NCCALCSIZE the first rectangle comes in as the proposed window and goes out as the
    // client area.
    RECT rgrc[3];
    WINDOWPOS* lppos = nullptr;
};

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;
    ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    ULONG_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

struct COMPAREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    HWND hwndItem = nullptr;
    UINT itemID1 = 0;
    ULONG_PTR itemData1 = 0;
    UINT itemID2 = 0;
    ULONG_PTR itemData2 = 0;
    DWORD dwLocaleId = 0;
};
using LPCOMPAREITEMSTRUCT = COMPAREITEMSTRUCT*;

struct TOOLINFO {
    // 44 is the sum of the members with 4-byte pointers. With 8-byte pointers sizeof(TOOLINFO) is
    // 64, so this field is no byte count for copying.
    UINT cbSize = 44;  // the size the framework's tooltip code expects
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    UINT_PTR uId = 0;
    RECT rect;
    HINSTANCE hinst = nullptr;
    LPTSTR lpszText = nullptr;
    LPARAM lParam = 0;
};
using LPTOOLINFO = TOOLINFO*;
