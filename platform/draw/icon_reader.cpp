// ICO and CUR files: a directory of images, each a DIB or a PNG.
#include <cstdlib>
#include <cstring>

#include "platform/draw/internal/image_readers.h"

namespace kv::draw {
namespace {

using Bytes = kv::res::ResourceBytes;

// Reads little-endian without a range check, so the caller must know that at + 1 lies inside b.
std::uint32_t U16(Bytes b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}
std::uint32_t U32(Bytes b, size_t at) {
    // The top byte is cast before the shift because a value of 0x80 or more would not fit a signed
    // int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

struct Entry {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    POINT hotSpot{};
    size_t offset = 0;
    size_t size = 0;
};

// The closest size wins, then the deeper colour; size 0 takes the largest.
bool Better(const Entry& a, const Entry& b, int size) {
    if (size > 0) {
        // Widths alone are compared: for size 32, a 24 wide entry (8 off) beats a 48 wide one (16
        // off).
        int da = std::abs(a.width - size), db = std::abs(b.width - size);
        if (da != db) {
            return da < db;
        }
    } else if (a.width * a.height != b.width * b.height) {
        return a.width * a.height > b.width * b.height;
    }
    return a.bitCount > b.bitCount;
}

}  // namespace

std::optional<DecodedImage> ReadIconFile(Bytes b, int size, bool cursor, POINT* hotSpot) {
    if (b.size() < 6 || U16(b, 0) != 0 || U16(b, 2) != (cursor ? 2u : 1u)) {
        return std::nullopt;
    }
    size_t count = U16(b, 4);
    // This one check covers the whole directory, so the loop below reads entries without further
    // tests.
    if (count == 0 || b.size() < 6 + count * 16) {
        return std::nullopt;
    }
    const Entry* best = nullptr;
    // best points into this array, which never moves; at most 256 usable entries are weighed.
    Entry entries[256];
    size_t kept = 0;
    for (size_t i = 0; i < count && kept < 256; ++i) {
        size_t at = 6 + i * 16;
        Entry e;
        // A byte cannot hold 256, so the format stores it as 0.
        e.width = b[at] ? b[at] : 256;
        e.height = b[at + 1] ? b[at + 1] : 256;
        if (cursor) {
            // Cursor entries keep the hot spot where icons keep the colour depth, so bitCount
            // stays 0 for cursors and the earlier entry wins a tie.
            e.hotSpot = POINT{static_cast<LONG>(U16(b, at + 4)), static_cast<LONG>(U16(b, at + 6))};
        } else {
            e.bitCount = static_cast<int>(U16(b, at + 6));
        }
        e.size = U32(b, at + 8);
        e.offset = U32(b, at + 12);
        // Testing the offset first keeps the subtraction from wrapping; the minimum of 8 bytes
        // lets the signature compare below read 4.
        if (e.offset > b.size() || e.size > b.size() - e.offset || e.size < 8) {
            continue;
        }
        entries[kept] = e;
        if (!best || Better(e, *best, size)) {
            best = &entries[kept];
        }
        ++kept;
    }
    if (!best) {
        return std::nullopt;
    }
    Bytes image = b.subspan(best->offset, best->size);
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G'};
    std::optional<DecodedImage> decoded =
        std::memcmp(image.data(), kPng, 4) == 0 ? ReadWithPixbuf(image, "png") : ReadIconDib(image);
    if (decoded && hotSpot) {
        *hotSpot = best->hotSpot;
    }
    return decoded;
}

}  // namespace kv::draw
