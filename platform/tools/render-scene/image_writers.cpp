/*
 * Turns premultiplied ARGB pixels into the bytes of a BMP, ICO or CUR file, appended in file order
 * to one vector. Sizes stand in the headers ahead of the pixels, so the encoders work out strides
 * and byte counts first and must then write exactly that much. Icons and cursors share a layout:
 * directory, info header, colour data, transparency mask. Rows run bottom-up, as a positive height
 * in the info header means.
 */
#include "image_writers.h"

namespace kv::tools {

namespace {

// Low byte first whatever the host's byte order: 0x1234 goes out as 34 12.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Undoes the premultiplication, rounding to nearest: a stored 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 gives 0 and avoids the division. A channel must not exceed its alpha,
// or the result passes 255 and wraps in the cast.
Rgba Straight(std::uint32_t argb) {
    const unsigned a = argb >> 24;
    auto channel = [a](unsigned premultiplied) {
        return static_cast<std::uint8_t>(a == 0 ? 0 : (premultiplied * 255 + a / 2) / a);
    };
    return {channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF), channel(argb & 0xFF),
            static_cast<std::uint8_t>(a)};
}

// BITMAPINFOHEADER; icons and cursors give twice the height (image and mask).
void PutInfoHeader(std::vector<std::uint8_t>& out, int width, int height, int bits,
                   std::uint32_t imageSize, std::uint32_t colours) {
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, 0);  // BI_RGB: uncompressed
    Put32(out, imageSize);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, colours);
    Put32(out, 0);
}

// Bytes in a 1-bit row, padded to a multiple of 4: width 32 gives 4, width 33 gives 8.
int MaskStride(int width) {
    return (width + 31) / 32 * 4;
}

// A 1-bit mask, bottom-up, one bit per pixel, most significant bit first.
template <typename IsSet>
void PutMask(std::vector<std::uint8_t>& out, const Pixels& p, IsSet isSet) {
    const int stride = MaskStride(p.width);
    for (int y = p.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < p.width; ++x) {
            if (isSet(p.At(x, y))) {
                // Pixel 10 lands in byte 1 as 0x80 >> 2 = 0x20.
                row[x / 8] |= 0x80 >> (x % 8);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

// The icon directory (ICONDIR and one entry) of a file with one image.
void PutDirectory(std::vector<std::uint8_t>& out, int type, const Pixels& p, int colours,
                  unsigned planesOrHotX, unsigned bitsOrHotY, std::uint32_t imageBytes) {
    Put16(out, 0);
    Put16(out, static_cast<unsigned>(type));
    Put16(out, 1);
    // One byte cannot hold 256, so the format writes that size as 0.
    out.push_back(static_cast<std::uint8_t>(p.width >= 256 ? 0 : p.width));
    out.push_back(static_cast<std::uint8_t>(p.height >= 256 ? 0 : p.height));
    out.push_back(static_cast<std::uint8_t>(colours));
    out.push_back(0);
    Put16(out, planesOrHotX);
    Put16(out, bitsOrHotY);
    Put32(out, imageBytes);
    // The image starts right behind the directory and its one entry, at byte 22.
    Put32(out, 6 + 16);
}

}  // namespace

std::uint32_t Pixels::At(int x, int y) const {
    // Rows are found by stride, not width, so they may carry padding. The caller keeps x and y in
    // range.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    return row[x];
}

std::vector<std::uint8_t> EncodeBmp24(const Pixels& p) {
    const int stride = (p.width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride) * p.height;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, 14 + 40 + imageSize);
    Put32(out, 0);
    Put32(out, 14 + 40);
    PutInfoHeader(out, p.width, p.height, 24, imageSize, 0);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t argb = p.At(x, y);
            // A red of 64 at alpha 128 becomes 64 + 127 = 191. The sum stays within 255 as long as
            // no channel exceeds its alpha.
            const unsigned white = 255 - (argb >> 24);  // premultiplied "over white"
            out.push_back(static_cast<std::uint8_t>((argb & 0xFF) + white));
            out.push_back(static_cast<std::uint8_t>(((argb >> 8) & 0xFF) + white));
            out.push_back(static_cast<std::uint8_t>(((argb >> 16) & 0xFF) + white));
        }
        // Fills the row up to its stride: 5 pixels take 15 bytes, so one zero follows.
        out.insert(out.end(), stride - p.width * 3, 0);
    }
    return out;
}

std::vector<std::uint8_t> EncodeIco32(const Pixels& p) {
    const std::uint32_t colourBytes = static_cast<std::uint32_t>(p.width) * 4 * p.height;
    const std::uint32_t maskBytes = static_cast<std::uint32_t>(MaskStride(p.width)) * p.height;
    std::vector<std::uint8_t> out;
    PutDirectory(out, 1, p, 0, 1, 32, 40 + colourBytes + maskBytes);
    PutInfoHeader(out, p.width, p.height * 2, 32, colourBytes + maskBytes, 0);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            const Rgba c = Straight(p.At(x, y));
            out.insert(out.end(), {c.b, c.g, c.r, c.a});
        }
    }
    // Partly transparent pixels stay out of the mask, since the alpha channel already describes
    // them.
    PutMask(out, p, [](std::uint32_t argb) { return (argb >> 24) == 0; });
    return out;
}

std::vector<std::uint8_t> EncodeCurMono(const Pixels& p, int hotX, int hotY) {
    const std::uint32_t maskBytes = static_cast<std::uint32_t>(MaskStride(p.width)) * p.height;
    auto transparent = [](std::uint32_t argb) { return (argb >> 24) < 128; };
    // Weighted brightness, with weights adding up to 1000: pure green scores 149685 and is white,
    // pure red 76245 and is black. Transparent pixels must give 0 here, because a 1 together with
    // a set AND bit would invert the screen.
    auto white = [&](std::uint32_t argb) {
        const Rgba c = Straight(argb);
        return !transparent(argb) && (c.r * 299 + c.g * 587 + c.b * 114) >= 128 * 1000;
    };
    std::vector<std::uint8_t> out;
    PutDirectory(out, 2, p, 2, static_cast<unsigned>(hotX), static_cast<unsigned>(hotY),
                 40 + 8 + 2 * maskBytes);
    PutInfoHeader(out, p.width, p.height * 2, 1, 2 * maskBytes, 2);
    out.insert(out.end(), {0, 0, 0, 0, 255, 255, 255, 0});  // black, white
    PutMask(out, p, white);                                 // XOR: the colour index
    PutMask(out, p, transparent);                           // AND: 1 keeps the screen
    return out;
}

}  // namespace kv::tools
