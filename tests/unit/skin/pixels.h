// Pixel grids read back from bitmaps, surfaces and windows, for comparing
// what was drawn with the artwork it came from.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/draw/afx_gdi.h"
#include "platform/wnd/user.h"

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> px;

    COLORREF At(int x, int y) const { return px[static_cast<size_t>(y * width + x)]; }
    Pixels Crop(int x, int y, int cx, int cy) const;
    bool AllAre(COLORREF color) const;
    // The outermost `thickness` rows and columns are all `color`.
    bool BorderIs(int thickness, COLORREF color) const;
    int Count(COLORREF color) const;
    // Writes the grid as a PNG-convertible PPM, for a person to look at.
    void Save(const std::string& path) const;
    bool operator==(const Pixels& other) const = default;
};

void PrintTo(const Pixels& pixels, std::ostream* os);

Pixels ReadBitmap(HBITMAP bitmap);
Pixels ReadResourceBitmap(UINT id);
// A screen-compatible copy of one block of a bitmap resource; the caller deletes it.
HBITMAP CutBitmap(UINT id, int x, int y, int cx, int cy);
// Runs draw on a DC over a fresh cx x cy surface filled with `background`.
Pixels DrawInto(int cx, int cy, COLORREF background, const std::function<void(CDC*)>& draw);
