// Small image files made in memory for the kit tests: the kits know nothing
// of the program, so neither do their tests' resources.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/win/types.h"

namespace kv::kits::tests {

using Bytes = std::vector<std::uint8_t>;

// An uncompressed 24-bit BMP file whose pixel (x, y), from the top left, is
// colour(x, y).
Bytes MakeBmp(int width, int height, const std::function<COLORREF(int x, int y)>& colour);

// A monochrome 32 x 32 CUR file: a black square, hot spot at (hotX, hotY).
Bytes MakeCursor(int hotX, int hotY);

}  // namespace kv::kits::tests
