/*
 * Writes BMP and CUR files byte by byte into a growing buffer. Put16 and Put32 append
 * little-endian fields, PutInfoHeader adds the bitmap header both formats share, and the two
 * makers append their pixel rows after it. Nothing is patched later, so the order of the calls is
 * the file layout and sizes must be known beforehand.
 */
#include "tests/unit/platform_kits/kit_test_images.h"

namespace kv::kits::tests {
namespace {

// Low byte first: 0x1234 becomes 34 12. Bits above the lowest 16 are dropped.
void Put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize) {
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A positive height means that the rows follow from the bottom up.
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, 0);  // uncompressed
    Put32(out, imageSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
}

}  // namespace

Bytes MakeBmp(int width, int height, const std::function<COLORREF(int x, int y)>& colour) {
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16, while
    // 24 needs exactly 72.
    const int stride = (width * 3 + 3) / 4 * 4;
    const auto imageSize = static_cast<std::uint32_t>(stride * height);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    // The pixels begin after a 14-byte file header and the 40-byte info header, hence 54.
    Put32(out, 54 + imageSize);
    Put32(out, 0);
    Put32(out, 54);
    PutInfoHeader(out, width, height, 24, imageSize);
    for (int y = height - 1; y >= 0; --y) {  // bottom row first
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour(x, y);
            // BMP stores blue first, then green, then red.
            out.push_back(GetBValue(c));
            out.push_back(GetGValue(c));
            out.push_back(GetRValue(c));
        }
        for (int pad = width * 3; pad < stride; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

Bytes MakeCursor(int hotX, int hotY) {
    constexpr int kSize = 32;
    constexpr int kRowBytes = kSize / 8;
    // The info header, two palette entries of 4 bytes and two one-bit planes of 4 x 32 bytes: 40 +
    // 8 + 256 = 304.
    constexpr std::uint32_t kImageBytes = 40 + 8 + 2 * kRowBytes * kSize;
    Bytes out;
    Put16(out, 0);
    Put16(out, 2);  // cursor
    Put16(out, 1);
    out.push_back(kSize);
    out.push_back(kSize);
    out.push_back(2);  // colours
    out.push_back(0);
    Put16(out, static_cast<unsigned>(hotX));
    Put16(out, static_cast<unsigned>(hotY));
    Put32(out, kImageBytes);
    // The image follows a 6-byte directory header and one 16-byte entry.
    Put32(out, 22);
    // The height is doubled because it covers the colour plane and the mask together.
    PutInfoHeader(out, kSize, 2 * kSize, 1, 2 * kRowBytes * kSize);
    Put32(out, 0x00000000);  // black
    Put32(out, 0x00FFFFFF);  // white
    // Colour bits: black everywhere. Mask bits: opaque (0) inside the
    // square from 8 to 23, transparent (1) elsewhere.
    for (int row = 0; row < kSize; ++row) {
        Put32(out, 0);
    }
    for (int y = kSize - 1; y >= 0; --y) {
        std::uint32_t bits = 0xFFFFFFFF;
        if (y >= 8 && y < 24) {
            bits = 0xFF0000FFu;  // bytes FF 00 00 FF: pixels 8 to 23 opaque
        }
        Put32(out, bits);
    }
    return out;
}

}  // namespace kv::kits::tests
