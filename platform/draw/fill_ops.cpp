// Filling and framing rectangles, single pixels, pattern transfers.
#include <algorithm>
#include <vector>

#include "platform/draw/dc.h"
#include "platform/draw/internal/dc_state.h"
#include "platform/draw/internal/paint_helpers.h"
#include "platform/draw/paint.h"
#include "platform/draw/rect_ops.h"
#include "platform/draw/sys_colors.h"

namespace kv::draw {

// Turns a brush handle into the colour to paint. Values 1 to 32 stand for a system colour index
// plus one, so 6 asks GetSysColor(5); they must be caught before AsBrush, which would find no such
// object. An empty result means there is nothing to paint, as for a hollow, null or unknown brush.
std::optional<COLORREF> BrushColor(HBRUSH brush) {
    auto value = reinterpret_cast<UINT_PTR>(brush);
    if (value > 0 && value <= 32) {
        return static_cast<COLORREF>(GetSysColor(static_cast<int>(value) - 1));
    }
    BrushObject* b = AsBrush(brush);
    if (!b || b->hollow) {
        return std::nullopt;
    }
    return b->color;
}

}  // namespace kv::draw

using namespace kv::draw;

namespace {

// Orders the corners, as IntersectRect takes a rectangle with swapped sides for empty and nothing
// would be drawn. (10, 10, 4, 12) becomes (4, 10, 10, 12).
RECT Normalized(const RECT& rc) {
    return RECT{std::min(rc.left, rc.right), std::min(rc.top, rc.bottom),
                std::max(rc.left, rc.right), std::max(rc.top, rc.bottom)};
}

// Applies op to every visible pixel of the surface rectangle.
template <class Op>
void ForEachPixel(DrawTarget& t, const RECT& rc, Op op) {
    // Each clip rectangle is cut and visited on its own. An op such as inversion relies on these
    // rectangles not overlapping, since a pixel visited twice would flip back.
    for (const RECT& c : t.clip()) {
        RECT cut;
        if (!IntersectRect(&cut, &rc, &c)) {
            continue;
        }
        for (LONG y = cut.top; y < cut.bottom; ++y) {
            std::uint32_t* p = PixelAt(t.surface(), cut.left, y);
            for (LONG x = cut.left; x < cut.right; ++x, ++p) {
                *p = op(*p) & 0xFFFFFF;
            }
        }
        // Damage is reported per cut, so areas outside the clip are not marked as changed.
        t.Damage(cut);
    }
}

void Invert(DrawTarget& t, const RECT& surfaceRect) {
    // The complement also sets the unused top byte, which ForEachPixel masks off again: 0x00FF0000
    // becomes 0x0000FFFF.
    ForEachPixel(t, surfaceRect, [](std::uint32_t p) { return ~p; });
}

// System colour indexes for one ring of an edge; -1 in topLeft means that the ring is not drawn.
struct EdgeColors {
    int topLeft;
    int bottomRight;
};

}  // namespace

int FillRect(HDC dc, const RECT* rc, HBRUSH brush) {
    std::optional<COLORREF> color = BrushColor(brush);
    DrawTarget t(dc);
    if (!rc || !t.Valid()) {
        return FALSE;
    }
    // A brush without a colour paints nothing, yet the call still succeeds; failure is kept for a
    // null rectangle or an unusable DC.
    if (color) {
        t.FillRect(ToSurface(t, *rc), *color);
    }
    return TRUE;
}

int FrameRect(HDC dc, const RECT* rc, HBRUSH brush) {
    std::optional<COLORREF> color = BrushColor(brush);
    DrawTarget t(dc);
    if (!rc || !t.Valid()) {
        return FALSE;
    }
    // The empty case must leave early: with right equal to left, the line at right - 1 would land
    // outside the rectangle.
    if (!color || IsRectEmpty(rc)) {
        return TRUE;
    }
    RECT s = ToSurface(t, *rc);
    // Four lines one pixel thick, all inside the rectangle. The corners are painted twice, which
    // does no harm with a solid colour.
    t.FillRect(RECT{s.left, s.top, s.right, s.top + 1}, *color);
    t.FillRect(RECT{s.left, s.bottom - 1, s.right, s.bottom}, *color);
    t.FillRect(RECT{s.left, s.top, s.left + 1, s.bottom}, *color);
    t.FillRect(RECT{s.right - 1, s.top, s.right, s.bottom}, *color);
    return TRUE;
}

BOOL InvertRect(HDC dc, const RECT* rc) {
    DrawTarget t(dc);
    if (!rc || !t.Valid()) {
        return FALSE;
    }
    // A second call with the same rectangle and clip brings the colours back.
    Invert(t, ToSurface(t, Normalized(*rc)));
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rc) {
    DrawTarget t(dc);
    if (!rc || !t.Valid()) {
        return FALSE;
    }
    if (IsRectEmpty(rc)) {
        return TRUE;
    }
    // Every other pixel along the frame, walked clockwise from the top-left corner.
    RECT s = ToSurface(t, *rc);
    // The ring must hold each frame pixel once, because inverting one twice would cancel out. A 3
    // x 3 frame gives 3 + 2 + 2 + 1 = 8 points, and the even positions 0, 2, 4 and 6 are its four
    // corners.
    std::vector<POINT> ring;
    for (LONG x = s.left; x < s.right; ++x) {
        ring.push_back(POINT{x, s.top});
    }
    for (LONG y = s.top + 1; y < s.bottom; ++y) {
        ring.push_back(POINT{s.right - 1, y});
    }
    // The extra condition drops the bottom row when the frame is one pixel high, as it would
    // repeat the top row; the next loop guards a one pixel wide frame likewise.
    for (LONG x = s.right - 2; x >= s.left && s.bottom - 1 > s.top; --x) {
        ring.push_back(POINT{x, s.bottom - 1});
    }
    for (LONG y = s.bottom - 2; y > s.top && s.right - 1 > s.left; --y) {
        ring.push_back(POINT{s.left, y});
    }
    for (size_t i = 0; i < ring.size(); i += 2) {
        Invert(t, RECT{ring[i].x, ring[i].y, ring[i].x + 1, ring[i].y + 1});
    }
    return TRUE;
}

BOOL DrawEdge(HDC dc, LPRECT rc, UINT edge, UINT flags) {
    DrawTarget t(dc);
    if (!rc || !t.Valid()) {
        return FALSE;
    }
    EdgeColors outer{-1, -1}, inner{-1, -1};
    // The mono and flat looks ignore the edge argument and set both rings; otherwise each ring
    // depends on its own edge bits, with raised tested before sunken.
    if (flags & BF_MONO) {
        outer = {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
        inner = {COLOR_WINDOW, COLOR_WINDOW};
    } else if (flags & BF_FLAT) {
        outer = {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
        inner = {COLOR_BTNFACE, COLOR_BTNFACE};
    } else {
        if (edge & BDR_RAISEDOUTER) {
            outer = {COLOR_3DLIGHT, COLOR_3DDKSHADOW};
        } else if (edge & BDR_SUNKENOUTER) {
            outer = {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
        }
        if (edge & BDR_RAISEDINNER) {
            inner = {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
        } else if (edge & BDR_SUNKENINNER) {
            inner = {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
        }
    }
    RECT r = *rc;
    // The outer ring goes first because r shrinks after it. From (0, 0, 10, 10) with all four
    // sides, the inner ring lies on (1, 1, 9, 9) and (2, 2, 8, 8) is left for the middle. A
    // skipped ring leaves r as it was.
    for (const EdgeColors& colors : {outer, inner}) {
        if (colors.topLeft < 0 || IsRectEmpty(&r)) {
            continue;
        }
        RECT s = ToSurface(t, r);
        COLORREF tl = GetSysColor(colors.topLeft), br = GetSysColor(colors.bottomRight);
        if (flags & BF_TOP) {
            // The top and left lines stop one pixel short, leaving the top-right and bottom-left
            // corners to the bottom-right colour.
            t.FillRect(RECT{s.left, s.top, s.right - 1, s.top + 1}, tl);
        }
        if (flags & BF_LEFT) {
            t.FillRect(RECT{s.left, s.top, s.left + 1, s.bottom - 1}, tl);
        }
        if (flags & BF_BOTTOM) {
            t.FillRect(RECT{s.left, s.bottom - 1, s.right, s.bottom}, br);
        }
        if (flags & BF_RIGHT) {
            t.FillRect(RECT{s.right - 1, s.top, s.right, s.bottom}, br);
        }
        // Just the sides that were drawn move inwards, so an open side keeps its full reach for
        // the next ring and the middle.
        r.left += (flags & BF_LEFT) ? 1 : 0;
        r.top += (flags & BF_TOP) ? 1 : 0;
        r.right -= (flags & BF_RIGHT) ? 1 : 0;
        r.bottom -= (flags & BF_BOTTOM) ? 1 : 0;
    }
    if (flags & BF_MIDDLE) {
        t.FillRect(ToSurface(t, r), GetSysColor(COLOR_BTNFACE));
    }
    if (flags & BF_ADJUST) {
        *rc = r;
    }
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    DrawTarget t(dc);
    if (!t.Valid() || !t.Visible(t.X(x), t.Y(y))) {
        return CLR_INVALID;
    }
    t.Plot(t.X(x), t.Y(y), color);
    // Answers the colour after Map, which can differ from the one asked for.
    return t.Map(color & 0xFFFFFF);
}

COLORREF GetPixel(HDC dc, int x, int y) {
    DrawTarget t(dc);
    // A pixel that is clipped away answers CLR_INVALID, just like one on an unusable DC.
    if (!t.Valid() || !t.Visible(t.X(x), t.Y(y))) {
        return CLR_INVALID;
    }
    return t.surface().Pixel(t.X(x), t.Y(y));
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    DrawTarget t(dc);
    if (!t.Valid()) {
        return FALSE;
    }
    // Negative extents reach back from the start point: x 10 with width -4 covers columns 6 to 9.
    RECT s = ToSurface(t, Normalized(RECT{x, y, x + width, y + height}));
    HBRUSH brush = static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
    std::optional<COLORREF> color = BrushColor(brush);
    switch (rop) {
        case PATCOPY:
            if (color) {
                t.FillRect(s, *color);
            }
            return TRUE;
        case BLACKNESS:
            t.FillRect(s, RGB(0, 0, 0));
            return TRUE;
        case WHITENESS:
            t.FillRect(s, RGB(255, 255, 255));
            return TRUE;
        case DSTINVERT:
            Invert(t, s);
            return TRUE;
        case PATINVERT:
            if (color) {
                // ForEachPixel works on raw surface words, so the brush colour is mapped and
                // converted before the XOR. Doing the same transfer twice restores the pixels.
                std::uint32_t pat = ToPixel(t.Map(*color));
                ForEachPixel(t, s, [pat](std::uint32_t p) { return p ^ pat; });
            }
            return TRUE;
        default:
            return FALSE;
    }
}
