// Drawing a bitmap with one colour left out.
#pragma once

#include "platform/draw/gdi.h"

namespace kv::kits {

// Draws bitmap (size pixels) at (x, y) on dc; its pixels of the colour
// transparent leave dc as it was.
void DrawTransparent(HDC dc, int x, int y, HBITMAP bitmap, SIZE size, COLORREF transparent);

}  // namespace kv::kits
