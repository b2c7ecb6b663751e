// Small pieces shared by the drawing operations.
#pragma once

#include <optional>

#include "platform/draw/internal/dc_state.h"

namespace kv::draw {

// The colour a brush paints with; none for a hollow or unknown brush. A
// system colour index plus one stands for that colour's brush.
std::optional<COLORREF> BrushColor(HBRUSH brush);

// Pixels of a line from (x0, y0) towards (x1, y1), the end excluded, in
// surface coordinates, drawn with the DC's pen.
void StrokeLine(DrawTarget& target, const PenObject* pen, POINT from, POINT to);

// A rectangle given in logical coordinates, in surface coordinates.
inline RECT ToSurface(const DrawTarget& t, const RECT& rc) {
    return RECT{t.X(rc.left), t.Y(rc.top), t.X(rc.right), t.Y(rc.bottom)};
}

// Where a block transfer reads from: a surface, whether it is monochrome,
// and the source DC's background colour (for colour to monochrome).
struct BlitSource {
    const Surface* surface = nullptr;
    bool mono = false;
    COLORREF bkColor = RGB(255, 255, 255);
    // Source pixels of this colour leave the target as it is.
    std::optional<COLORREF> transparent;
};

// Block transfer in logical coordinates of the target; the source
// rectangle is in surface pixels. Sizes may be negative to mirror.
BOOL Transfer(HDC dst, int x, int y, int width, int height, const BlitSource& src, int srcX,
              int srcY, int srcWidth, int srcHeight, DWORD rop);

}  // namespace kv::draw
