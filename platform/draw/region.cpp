/*
 * Puts the region functions on handles over RegionData, which does the arithmetic. Each call turns
 * its handles into RegionObjects with AsRegion, answers FALSE, ERROR or nothing when that gives
 * null, and otherwise works on the object's data. Creating functions build a RegionData first and
 * pass it to NewRegion for a handle. Rounded corners are the one shape worked out here, row by
 * row.
 */
#include "platform/draw/region.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/internal/gdi_object.h"

using namespace kv::draw;

namespace {

// Rows of a rounded rectangle: a pixel belongs when its centre lies inside
// the corner ellipse. As on the platform, the right column and the bottom
// row of the box are outside.
RegionData RoundRectRows(int left, int top, int right, int bottom, int ew, int eh) {
    right -= 1, bottom -= 1;
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    int w = right - left, h = bottom - top;
    // The corner ellipse is held to the box, so the top and bottom corners cannot share a row and
    // one distance d per row is enough.
    ew = std::min(std::abs(ew), w);
    eh = std::min(std::abs(eh), h);
    if (ew < 2 || eh < 2) {
        return RegionData::FromRect(RECT{left, top, right, bottom});
    }
    double rx = ew / 2.0, ry = eh / 2.0;
    std::vector<RegionData::Span> rows;
    for (int y = top; y < bottom; ++y) {
        double fromTop = y - top + 0.5, fromBottom = bottom - y - 0.5;
        double d = 0;
        if (fromTop < ry) {
            d = ry - fromTop;
        } else if (fromBottom < ry) {
            d = ry - fromBottom;
        }
        int inset = 0;
        if (d > 0) {
            double dx = rx * std::sqrt(std::max(0.0, 1.0 - (d / ry) * (d / ry)));
            // The first pixel whose centre, half a pixel in, reaches the ellipse. With an 8 x 8
            // ellipse the top row has d = 3.5 and dx about 1.94, so the inset is ceil(4 - 1.94 -
            // 0.5) = 2; the next row gets 1.
            inset = std::max(0, static_cast<int>(std::ceil(rx - dx - 0.5)));
        }
        rows.emplace_back(left + inset, right - inset);
    }
    return RegionData::FromRows(top, rows);
}

}  // namespace

// Corners may come in any order. A box without width or height still gives a region, one with no
// bands.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return NewRegion(RegionData::FromRect(RECT{std::min(left, right), std::min(top, bottom),
                                               std::max(left, right), std::max(top, bottom)}));
}

HRGN CreateRectRgnIndirect(const RECT* rc) {
    return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight) {
    return NewRegion(RoundRectRows(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    RegionObject* r = AsRegion(rgn);
    if (!r) {
        return FALSE;
    }
    r->data = RegionData::FromRect(RECT{std::min(left, right), std::min(top, bottom),
                                        std::max(left, right), std::max(top, bottom)});
    return TRUE;
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
    RegionObject* d = AsRegion(dst);
    RegionObject* ra = AsRegion(a);
    RegionObject* rb = AsRegion(b);
    // Only RGN_COPY does without b. The range test relies on the RGN_ modes being consecutive
    // numbers from RGN_AND to RGN_COPY.
    if (!d || !ra || (mode != RGN_COPY && !rb) || mode < RGN_AND || mode > RGN_COPY) {
        return ERROR;
    }
    static const RegionData none;
    // Combine returns a new value before the assignment, so dst may be the same region as a or b.
    d->data = RegionData::Combine(ra->data, rb ? rb->data : none, mode);
    return d->data.Kind();
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
    RegionObject* r = AsRegion(rgn);
    if (!r) {
        return ERROR;
    }
    r->data.Offset(dx, dy);
    return r->data.Kind();
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
    RegionObject* r = AsRegion(rgn);
    return r && r->data.Contains(x, y);
}

BOOL RectInRegion(HRGN rgn, const RECT* rc) {
    RegionObject* r = AsRegion(rgn);
    return r && rc && r->data.Intersects(*rc);
}

int GetRgnBox(HRGN rgn, LPRECT box) {
    RegionObject* r = AsRegion(rgn);
    if (!r || !box) {
        return ERROR;
    }
    *box = r->data.Box();
    return r->data.Kind();
}

BOOL EqualRgn(HRGN a, HRGN b) {
    RegionObject* ra = AsRegion(a);
    RegionObject* rb = AsRegion(b);
    return ra && rb && ra->data == rb->data;
}

namespace kv::draw {

// A handle that is no region and an empty region both give an empty list.
std::vector<RECT> RegionRects(HRGN rgn) {
    RegionObject* r = AsRegion(rgn);
    return r ? r->data.Rects() : std::vector<RECT>{};
}

// The rectangles may overlap and come in any order; empty ones add nothing.
HRGN CreateRegionFromRects(std::span<const RECT> rects) {
    return NewRegion(RegionData::FromRects(rects));
}

}  // namespace kv::draw
