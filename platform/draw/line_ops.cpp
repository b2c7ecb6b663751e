// Lines, polylines, polygons and rectangles with the DC's pen and brush.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/draw/internal/dc_state.h"
#include "platform/draw/internal/paint_helpers.h"
#include "platform/draw/paint.h"

namespace kv::draw {

// Bresenham's line in integers. The end point is left out so that joined segments do not depend on
// drawing it twice; equal end points draw nothing.
void StrokeLine(DrawTarget& t, const PenObject* pen, POINT from, POINT to) {
    if (!pen || pen->style == PS_NULL) {
        return;
    }
    // A wide pen is a square brush of its width centred on each point.
    int w = std::max(pen->width, 1);
    // For width 3 the square runs from x - 1 to x + 1; for an even width such as 4 the extra pixel
    // falls right and below, from x - 1 to x + 2.
    int lead = (w - 1) / 2;
    auto plot = [&](LONG x, LONG y) {
        if (w == 1) {
            t.Plot(x, y, pen->color);
        } else {
            t.FillRect(RECT{x - lead, y - lead, x - lead + w, y - lead + w}, pen->color);
        }
    };
    LONG x = from.x, y = from.y;
    // dy is kept negative, so err can hold the balance of both axes in one sum.
    LONG dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    LONG stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
    LONG err = dx + dy;
    while (x != to.x || y != to.y) {
        plot(x, y);
        // Both tests must use the error from before either step. From (0, 0) to (4, 2), err starts
        // at 2 and the pixels are (0, 0), (1, 1), (2, 1) and (3, 2).
        LONG e2 = 2 * err;
        if (e2 >= dy) {
            err += dy, x += stepX;
        }
        if (e2 <= dx) {
            err += dx, y += stepY;
        }
    }
}

}  // namespace kv::draw

using namespace kv::draw;

namespace {

POINT ToSurface(const DrawTarget& t, POINT p) {
    return POINT{t.X(p.x), t.Y(p.y)};
}

// Fills the interior (alternate rule) the platform's way: a pixel belongs
// when its top-left corner lies inside, so left and top edges are filled
// and right and bottom edges are not. Surface coordinates.
void FillPolygon(DrawTarget& t, const std::vector<POINT>& pts, COLORREF color) {
    // Needs at least one point; Polygon refuses fewer than two.
    LONG minY = pts[0].y, maxY = pts[0].y;
    for (const POINT& p : pts) {
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    std::vector<double> xs;
    for (LONG y = minY; y < maxY; ++y) {
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            POINT a = pts[i], b = pts[(i + 1) % pts.size()];
            // A horizontal edge has no single crossing with a row and would divide by zero below.
            if (a.y == b.y) {
                continue;
            }
            if (a.y > b.y) {
                std::swap(a, b);
            }
            // The lower end is excluded, so a corner where one edge ends and the next begins
            // counts once and the crossings of a row stay paired.
            if (y < a.y || y >= b.y) {
                continue;
            }
            xs.push_back(a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Rounding both ends up gives the top-left rule: crossings at 2.3 and 4.6 fill pixels
            // 3 and 4, and crossings at 2 and 5 fill 2, 3 and 4.
            auto x0 = static_cast<LONG>(std::ceil(xs[i]));
            auto x1 = static_cast<LONG>(std::ceil(xs[i + 1]));
            if (x0 < x1) {
                t.FillSpan(y, x0, x1, color);
            }
        }
    }
}

}  // namespace

BOOL LineTo(HDC dc, int x, int y) {
    DrawTarget t(dc);
    if (!t.Valid()) {
        return FALSE;
    }
    POINT from = dc->position;
    POINT to{x, y};
    StrokeLine(t, dc->pen, ToSurface(t, from), ToSurface(t, to));
    // The position stays in logical coordinates, so a later change of the DC's offset applies to
    // it too. It moves even when the pen draws nothing.
    dc->position = to;
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    DrawTarget t(dc);
    if (!t.Valid() || !points || count < 2) {
        return FALSE;
    }
    // Each segment omits its end and the next one starts there, so joints are painted and the last
    // point of an open line is not.
    for (int i = 0; i + 1 < count; ++i) {
        StrokeLine(t, dc->pen, ToSurface(t, points[i]), ToSurface(t, points[i + 1]));
    }
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    DrawTarget t(dc);
    if (!t.Valid() || !points || count < 2) {
        return FALSE;
    }
    std::vector<POINT> pts;
    for (int i = 0; i < count; ++i) {
        pts.push_back(ToSurface(t, points[i]));
    }
    // Filling comes first so that the outline lies on top of the interior.
    if (std::optional<COLORREF> color = BrushColor(dc->brush)) {
        FillPolygon(t, pts, *color);
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last point back to the first; in this closed ring every corner is
        // the start of some segment.
        StrokeLine(t, dc->pen, pts[i], pts[(i + 1) % pts.size()]);
    }
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DrawTarget t(dc);
    if (!t.Valid()) {
        return FALSE;
    }
    // Corners may come in either order; sorting them here lets the rest assume left <= right and
    // top <= bottom.
    RECT s{t.X(std::min(left, right)), t.Y(std::min(top, bottom)), t.X(std::max(left, right)),
           t.Y(std::max(top, bottom))};
    if (s.right - s.left < 1 || s.bottom - s.top < 1) {
        return TRUE;
    }
    bool outline = dc->pen && dc->pen->style != PS_NULL;
    if (std::optional<COLORREF> color = BrushColor(dc->brush)) {
        // With an outline the fill stays one pixel inside on each side, whatever the pen's width.
        int inset = outline ? 1 : 0;
        t.FillRect(RECT{s.left + inset, s.top + inset, s.right - inset, s.bottom - inset}, *color);
    }
    if (outline) {
        // Right and bottom are exclusive, so the outline runs on the pixels just before them: 0 to
        // 10 puts its sides at 0 and 9.
        POINT corners[4] = {{s.left, s.top},
                            {s.right - 1, s.top},
                            {s.right - 1, s.bottom - 1},
                            {s.left, s.bottom - 1}};
        for (int i = 0; i < 4; ++i) {
            StrokeLine(t, dc->pen, corners[i], corners[(i + 1) % 4]);
        }
        // In a 1 by 1 rectangle all four corners coincide and no segment draws anything, so the
        // pixel has to be plotted directly.
        if (s.right - s.left == 1 || s.bottom - s.top == 1) {
            t.Plot(s.right - 1, s.bottom - 1, dc->pen->color);
        }
    }
    return TRUE;
}
