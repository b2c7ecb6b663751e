// Writers for the three image files the scenes produce. Pixels come as
// cairo's ARGB32: premultiplied, native-endian 32-bit words, rows top-down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv::tools {

struct Pixels {
    int width = 0, height = 0, stride = 0;  // stride in bytes
    const std::uint8_t* data = nullptr;
    std::uint32_t At(int x, int y) const;  // 0xAARRGGBB, premultiplied
};

// A 24-bit uncompressed BMP; partly transparent pixels are laid over white.
std::vector<std::uint8_t> EncodeBmp24(const Pixels& pixels);

// An ICO file with one 32-bit image (straight alpha) and its AND mask.
std::vector<std::uint8_t> EncodeIco32(const Pixels& pixels);

// A CUR file with one monochrome image: pixels under half opacity are
// transparent, the rest black or white by their lightness.
std::vector<std::uint8_t> EncodeCurMono(const Pixels& pixels, int hotX, int hotY);

}  // namespace kv::tools
