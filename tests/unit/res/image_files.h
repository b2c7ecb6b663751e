// Just enough of the BMP, ICO and CUR formats to check the catalogue's
// images without the platform's decoder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace kv::tests {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// A BMP file: its info header and, for 24- and 32-bit uncompressed files,
// its pixels.
class BmpFile {
public:
    static std::optional<BmpFile> Parse(std::span<const std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bitsPerPixel_; }
    std::uint32_t compression() const { return compression_; }

    // (x, y) from the top-left corner; 24- and 32-bit files only.
    Rgb Pixel(int x, int y) const;

private:
    std::span<const std::uint8_t> bytes_;
    int width_ = 0, height_ = 0, bitsPerPixel_ = 0;
    std::uint32_t compression_ = 0;
    std::size_t pixelOffset_ = 0, stride_ = 0;
    bool bottomUp_ = true;
};

// One image of an ICO or CUR file, from its directory entry and its DIB header.
struct IconImage {
    int type = 0;  // 1 icon, 2 cursor
    int count = 0;
    int width = 0, height = 0;
    int bitsPerPixel = 0;    // from the image's own header
    int hotX = 0, hotY = 0;  // cursors only
};

std::optional<IconImage> ParseIconFile(std::span<const std::uint8_t> bytes);

}  // namespace kv::tests
