// Pixel grids read back from bitmaps, surfaces and windows, and the one
// comparison of two grids that tests use: on a difference it says how many
// pixels differ and where the first one is, and leaves the actual, expected
// and difference pictures under the build folder for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <source_location>
#include <string>
#include <vector>

#include "platform/win/types.h"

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
    // Writes the grid as a binary PPM.
    void Save(const std::string& path) const;
    bool operator==(const Pixels& other) const = default;
};

void PrintTo(const Pixels& pixels, std::ostream* os);

// Success when both grids are the same size and every pixel matches.
::testing::AssertionResult SamePixels(const Pixels& actual, const Pixels& expected);
// The same as a non-fatal expectation reported at the caller's line.
bool ExpectSamePixels(const Pixels& actual, const Pixels& expected,
                      std::source_location where = std::source_location::current());
