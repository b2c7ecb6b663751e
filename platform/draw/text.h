// Text measuring and drawing with the DC's font (UTF-8 text; count in bytes,
// -1 for a terminated string).
#pragma once

#include <string>

#include "platform/draw/gdi_types.h"

// Lines are the font's cell height apart; in one line (DT_SINGLELINE,
// TextOut, measuring) CR and LF take no room. "&x" underlines x unless
// DT_NOPREFIX; "&&" is one ampersand. Answers the height of the text drawn
// (or, with DT_CALCRECT, measured: rc's right and bottom are then set to fit).
int DrawText(HDC dc, LPCTSTR text, int count, LPRECT rc, UINT format);
// The text's cell has its top-left corner at (x, y).
BOOL TextOut(HDC dc, int x, int y, LPCTSTR text, int count);
BOOL GetTextExtentPoint32(HDC dc, LPCTSTR text, int count, LPSIZE size);
BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics);

namespace kv::draw {

// The font family a LOGFONT face name stands for on this desktop.
std::string FontFamilyFor(const char* faceName);
// The pixel size of the font's em square that lfHeight asks for.
int FontEmPixels(const LOGFONT& lf);
// Starts reading the desktop's font configuration on a thread of its own, so
// that it goes on while the program starts and the first text measured waits
// for less of it, or none. Safe to call more than once.
void BeginFontSetUp();

}  // namespace kv::draw
