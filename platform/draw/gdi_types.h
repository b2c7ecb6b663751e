// Structures and handle types of the drawing services; their constants live
// in platform/win/gdi_constants.h.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/types.h"

using HANDLE = void*;

using DRAWSTATEPROC = BOOL (*)(HDC, LPARAM, WPARAM, int, int);

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    LONG tmOverhang = 0;
    LONG tmDigitizedAspectX = 96;
    LONG tmDigitizedAspectY = 96;
    TCHAR tmFirstChar = 0x20;
    TCHAR tmLastChar = 0x7E;
    TCHAR tmDefaultChar = '?';
    TCHAR tmBreakChar = ' ';
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
};
using LPTEXTMETRIC = TEXTMETRIC*;

// GetObject sets the style to BS_NULL for a hollow brush and BS_SOLID otherwise, leaving lbHatch
// at zero.
struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    ULONG_PTR lbHatch = 0;
};

// The width is a POINT of which GetObject fills just x.
struct LOGPEN {
    UINT lopnStyle = 0;
    POINT lopnWidth;
    COLORREF lopnColor = 0;
};
