// Reading pixel grids back from bitmaps, resources and drawings, for comparing
// what was drawn with the artwork it came from.
#pragma once

#include <functional>

#include "platform/draw/afx_gdi.h"
#include "platform/wnd/user.h"
#include "tests/support/pixels.h"

Pixels ReadBitmap(HBITMAP bitmap);
Pixels ReadResourceBitmap(UINT id);
// A screen-compatible copy of one block of a bitmap resource; the caller deletes it.
HBITMAP CutBitmap(UINT id, int x, int y, int cx, int cy);
// Runs draw on a DC over a fresh cx x cy surface filled with `background`.
Pixels DrawInto(int cx, int cy, COLORREF background, const std::function<void(CDC*)>& draw);
