// Small BMP, ICO and CUR files written byte by byte for the decoder tests.
#pragma once

#include <cstdint>
#include <vector>

namespace kv::draw::tests {

using Bytes = std::vector<std::uint8_t>;

// Builds small BMP, ICO and CUR files in memory as little-endian byte vectors. Put16 and Put32
// append at the end of a buffer, and the builders write in file order, so the sizes and offsets in
// a header are worked out before the bytes they describe are appended. The bitmap builders make an
// info header, an optional palette and pixel rows, then pass them to BmpFile, which puts the
// 14-byte file header in front. IconFile puts a directory in front of the images made by IconDib.
// Callers give pixels top down, and the bottom-up builders reverse the rows themselves.
inline void Put16(Bytes& b, unsigned v) {
    b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF);
}
inline void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF), Put16(b, v >> 16);
}

// A 40-byte info header; height as stored (doubled for icon images).
inline void PutInfoHeader(Bytes& b, int width, int height, int bits, unsigned colours = 0) {
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<unsigned>(bits));
    Put32(b, 0);  // no compression
    Put32(b, 0), Put32(b, 0), Put32(b, 0);
    // A colour count of zero means the full palette of the bit depth, so an 8-bit image with fewer
    // than 256 entries has to state its real count.
    Put32(b, colours), Put32(b, 0);
}

// A BMP file around an info header, palette and pixel rows.
inline Bytes BmpFile(const Bytes& dib, std::uint32_t bitsOffsetInDib) {
    Bytes b{'B', 'M'};
    Put32(b, static_cast<std::uint32_t>(14 + dib.size()));
    Put32(b, 0);
    // The pixel offset counts from the start of the file, hence the added 14. Bmp24(5, 2) has 40 +
    // 2 * 16 = 72 bytes behind the file header, so the file size is 86 and the offset 54.
    Put32(b, 14 + bitsOffsetInDib);
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

// pixels: 0x00RRGGBB rows top down.
inline Bytes Bmp24(int width, int height, const std::vector<std::uint32_t>& pixels) {
    Bytes dib;
    PutInfoHeader(dib, width, height, 24);
    for (int y = height - 1; y >= 0; --y) {
        size_t start = dib.size();
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = pixels[static_cast<size_t>(y * width + x)];
            dib.push_back(p & 0xFF), dib.push_back((p >> 8) & 0xFF), dib.push_back(p >> 16);
        }
        // A stored row takes a multiple of four bytes, counted from its own start: five 24-bit
        // pixels make 15 bytes and get one zero, four make 12 and get none.
        while ((dib.size() - start) % 4) {
            dib.push_back(0);
        }
    }
    return BmpFile(dib, 40);
}

// A top-down 32-bit file (negative height).
inline Bytes Bmp32TopDown(int width, int height, const std::vector<std::uint32_t>& argb) {
    Bytes dib;
    // The negative height tells a reader that the first stored row is the top one, so the pixels
    // go out in the order given. Rows of four-byte pixels need no padding.
    PutInfoHeader(dib, width, -height, 32);
    for (std::uint32_t p : argb) {
        dib.push_back(p & 0xFF), dib.push_back((p >> 8) & 0xFF);
        dib.push_back((p >> 16) & 0xFF), dib.push_back(p >> 24);
    }
    return BmpFile(dib, 40);
}

// An 8-bit file with a palette; indices rows top down.
inline Bytes Bmp8(int width, int height, const std::vector<std::uint32_t>& palette,
                  const std::vector<std::uint8_t>& indices) {
    Bytes dib;
    PutInfoHeader(dib, width, height, 8, static_cast<unsigned>(palette.size()));
    for (std::uint32_t p : palette) {
        dib.push_back(p & 0xFF), dib.push_back((p >> 8) & 0xFF), dib.push_back(p >> 16);
        dib.push_back(0);
    }
    // Taken after the palette and before the rows, this is where the pixels begin: 40 + 3 * 4 = 52
    // for three palette entries.
    auto bitsAt = static_cast<std::uint32_t>(dib.size());
    for (int y = height - 1; y >= 0; --y) {
        size_t start = dib.size();
        for (int x = 0; x < width; ++x) {
            dib.push_back(indices[static_cast<size_t>(y * width + x)]);
        }
        while ((dib.size() - start) % 4) {
            dib.push_back(0);
        }
    }
    return BmpFile(dib, bitsAt);
}

// One image of an icon file: 32-bit colour with alpha (argb rows top down),
// or 24-bit colour whose transparency comes from the mask (true = transparent).
struct IconImageSpec {
    int size = 0;
    int bits = 32;
    std::vector<std::uint32_t> argb;
    // Either empty, which masks nothing, or one entry for each of the size * size pixels, in the
    // same order as argb.
    std::vector<bool> transparent;
    unsigned hotX = 0, hotY = 0;
};

inline Bytes IconDib(const IconImageSpec& spec) {
    Bytes dib;
    // The stored height counts the colour rows and the mask rows together, so a 4 x 4 image says
    // 8.
    PutInfoHeader(dib, spec.size, spec.size * 2, spec.bits);
    for (int y = spec.size - 1; y >= 0; --y) {
        size_t start = dib.size();
        for (int x = 0; x < spec.size; ++x) {
            std::uint32_t p = spec.argb[static_cast<size_t>(y * spec.size + x)];
            dib.push_back(p & 0xFF), dib.push_back((p >> 8) & 0xFF),
                dib.push_back((p >> 16) & 0xFF);
            if (spec.bits == 32) {
                dib.push_back(p >> 24);
            }
        }
        while ((dib.size() - start) % 4) {
            dib.push_back(0);
        }
    }
    // The mask follows the colour rows, also bottom up, with one bit a pixel and the leftmost
    // pixel in the highest bit. In a 4 x 4 image, entry 15 (x 3, y 3) becomes 0x10 in the first
    // stored row and entry 0 becomes 0x80 in the last. It is written for 32-bit images too.
    for (int y = spec.size - 1; y >= 0; --y) {
        size_t start = dib.size();
        std::uint8_t byte = 0;
        for (int x = 0; x < spec.size; ++x) {
            if (!spec.transparent.empty() &&
                spec.transparent[static_cast<size_t>(y * spec.size + x)]) {
                byte |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
            // A byte goes out when its eight bits are used or the row ends, so a 4-pixel row
            // yields one byte and then three of padding.
            if (x % 8 == 7 || x + 1 == spec.size) {
                dib.push_back(byte), byte = 0;
            }
        }
        while ((dib.size() - start) % 4) {
            dib.push_back(0);
        }
    }
    return dib;
}

inline Bytes IconFile(const std::vector<IconImageSpec>& images, bool cursor,
                      const std::vector<Bytes>& rawImages = {}) {
    std::vector<Bytes> bodies;
    for (const IconImageSpec& spec : images) {
        bodies.push_back(IconDib(spec));
    }
    for (const Bytes& raw : rawImages) {
        bodies.push_back(raw);
    }
    Bytes b;
    Put16(b, 0), Put16(b, cursor ? 2 : 1), Put16(b, static_cast<unsigned>(bodies.size()));
    // The first image starts behind the 6-byte header and one 16-byte entry per image, at 38 for
    // two images. Each later one starts where the one before it ends, so bodies must be appended
    // in directory order.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Raw images come after the described ones and have no spec to ask, so their entries say 2
        // x 2 whatever the bytes hold.
        int size = i < images.size() ? images[i].size : 2;
        b.push_back(static_cast<std::uint8_t>(size)), b.push_back(static_cast<std::uint8_t>(size));
        b.push_back(0), b.push_back(0);
        // These two 16-bit fields hold the hot spot in a cursor file, but the plane count and bit
        // depth in an icon file.
        if (cursor && i < images.size()) {
            Put16(b, images[i].hotX), Put16(b, images[i].hotY);
        } else {
            Put16(b, 1), Put16(b, i < images.size() ? static_cast<unsigned>(images[i].bits) : 32);
        }
        Put32(b, static_cast<std::uint32_t>(bodies[i].size()));
        Put32(b, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies) {
        b.insert(b.end(), body.begin(), body.end());
    }
    return b;
}

// A 2 x 1 PNG: opaque red, then blue at alpha 64.
inline Bytes TinyPng() {
    return {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
            0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
            0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
            0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
            0x42, 0x0e, 0x00, 0x0f, 0x3a, 0x03, 0x3e, 0xf7, 0x3b, 0xc1, 0x69, 0x00,
            0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
}

}  // namespace kv::draw::tests
