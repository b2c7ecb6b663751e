// Regions: unions of rectangles, kept as bands of rows.
#pragma once

#include <span>
#include <vector>

#include "platform/win/types.h"

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rc);
// The rounded rectangle covers left .. right - 2 and top .. bottom - 2, as
// the platform's does: callers who want the full box pass one pixel more.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
// Answers NULLREGION, SIMPLEREGION, COMPLEXREGION or ERROR.
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT* rc);
int GetRgnBox(HRGN rgn, LPRECT box);
BOOL EqualRgn(HRGN a, HRGN b);

namespace kv::draw {

// The region as disjoint rectangles, top to bottom, left to right within a row band.
std::vector<RECT> RegionRects(HRGN rgn);
HRGN CreateRegionFromRects(std::span<const RECT> rects);

}  // namespace kv::draw
