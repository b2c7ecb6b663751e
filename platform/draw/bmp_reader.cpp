// BMP files and the device-independent bitmaps inside icons, read by hand so
// that every pixel comes through exactly.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/draw/internal/image_readers.h"

namespace kv::draw {
namespace {

// ReadHeader refuses longer sides, so from there on width and height lie between 1 and 32767 and
// the size_t sums for rows and pixels have plenty of room.
constexpr int kMaxSide = 32767;

using Bytes = kv::res::ResourceBytes;

// Lowest byte first: 34 12 in hex gives 0x1234. There is no range check here, so callers must
// already know that the bytes from at onwards exist.
std::uint32_t U16(Bytes b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}
std::uint32_t U32(Bytes b, size_t at) {
    // The top byte is widened to unsigned before its shift, because a value of 0x80 or more moved
    // up by 24 bits would not fit an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// One colour's bit field within a 16- or 32-bit pixel. The mask 0x03E0 gives shift 5 and max 31.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;
    static Channel Of(std::uint32_t mask) {
        Channel c;
        c.mask = mask;
        // countr_zero answers 32 for a zero mask, and shifting a 32-bit value that far is
        // undefined. A zero mask therefore gets shift 0 and max 0, which makes Get answer 0.
        c.shift = mask ? std::countr_zero(mask) : 0;
        c.max = mask >> c.shift;
        return c;
    }
    // Stretches 0..max to 0..255, rounding down. With a 5-bit field, 31 becomes 255 and 16 becomes
    // 16 * 255 / 31 = 131.
    std::uint32_t Get(std::uint32_t v) const { return max ? ((v & mask) >> shift) * 255 / max : 0; }
};

// The header fields that decoding needs.
struct DibHeader {
    size_t headerSize = 0;
    int width = 0;
    int height = 0;  // the image's own height, positive
    // Set when the stored height is negative: the first row in the data is then the top of the
    // image.
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    // Counted from the start of the whole byte range, not from the header.
    size_t paletteAt = 0;
    // Settled to 1..2^bitCount for depths up to 8. At greater depths it keeps the header's raw
    // number, which the decoding does not use.
    size_t paletteEntries = 0;
    size_t paletteEntrySize = 4;
    Channel red, green, blue, alpha;
    size_t endOfHeader = 0;  // after header, masks and palette
};

// Accepts only the layouts that ReadPixels can decode and answers nothing for the rest. The header
// starts at 14 in a file and at 0 in an icon.
std::optional<DibHeader> ReadHeader(Bytes b, size_t at, bool iconImage) {
    DibHeader h;
    if (b.size() < at + 4) {
        return std::nullopt;
    }
    h.headerSize = U32(b, at);
    // The 12-byte header has 16-bit sides and 3-byte palette entries. The others need at least 40
    // bytes, since fields up to offset 35 are read below.
    if (h.headerSize != 12 && h.headerSize < 40) {
        return std::nullopt;
    }
    if (b.size() < at + h.headerSize) {
        return std::nullopt;
    }
    std::int32_t rawHeight;
    if (h.headerSize == 12) {
        h.width = static_cast<int>(U16(b, at + 4));
        rawHeight = static_cast<std::int16_t>(U16(b, at + 6));
        h.bitCount = static_cast<int>(U16(b, at + 10));
        h.paletteEntrySize = 3;
    } else {
        h.width = static_cast<std::int32_t>(U32(b, at + 4));
        rawHeight = static_cast<std::int32_t>(U32(b, at + 8));
        h.bitCount = static_cast<int>(U16(b, at + 14));
        h.compression = U32(b, at + 16);
        h.paletteEntries = U32(b, at + 32);
    }
    // An icon states the height of both parts together, so 64 means a 32-row image. Halving before
    // the sign is taken keeps a top-down image top-down.
    if (iconImage) {
        rawHeight /= 2;  // the colour image and its mask, stacked
    }
    h.topDown = rawHeight < 0;
    h.height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide) {
        return std::nullopt;
    }
    size_t next = at + h.headerSize;
    if (h.bitCount == 16 || h.bitCount == 32) {
        // Masks for pixels that bring none of their own: five bits a colour at depth 16, eight
        // bits a colour with alpha in the top byte at depth 32.
        std::uint32_t r = h.bitCount == 16 ? 0x7C00 : 0xFF0000;
        std::uint32_t g = h.bitCount == 16 ? 0x03E0 : 0x00FF00;
        std::uint32_t bl = h.bitCount == 16 ? 0x001F : 0x0000FF;
        std::uint32_t a = h.bitCount == 32 ? 0xFF000000 : 0;
        if (h.compression == 3 || h.compression == 6) {
            // Headers of 52 bytes or more contain the masks at offset 40; behind shorter ones they
            // follow as extra data. A fourth mask, alpha, ends at offset 56, hence that limit for
            // the count.
            size_t masksAt = h.headerSize >= 52 ? at + 40 : next;
            size_t count = h.compression == 6 || h.headerSize >= 56 ? 4 : 3;
            if (b.size() < masksAt + count * 4) {
                return std::nullopt;
            }
            r = U32(b, masksAt), g = U32(b, masksAt + 4), bl = U32(b, masksAt + 8);
            a = count == 4 ? U32(b, masksAt + 12) : 0;
            // Only masks behind the header move the palette and pixels along. With a 40-byte
            // header at 14 and three masks, next goes from 54 to 66.
            if (h.headerSize < 52) {
                next = masksAt + count * 4;
            }
        } else if (h.compression != 0) {
            return std::nullopt;
        }
        h.red = Channel::Of(r), h.green = Channel::Of(g), h.blue = Channel::Of(bl);
        h.alpha = Channel::Of(a);
    } else if (h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8) {
        if (h.compression != 0) {
            return std::nullopt;
        }
        size_t most = size_t{1} << h.bitCount;
        // Zero means a full table, and so does the 12-byte header, which has no such field. A
        // count that is too large is cut: 300 at depth 8 becomes 256.
        if (h.paletteEntries == 0 || h.paletteEntries > most) {
            h.paletteEntries = most;
        }
    } else if (h.bitCount != 24 || h.compression != 0) {
        return std::nullopt;
    }
    h.paletteAt = next;
    size_t paletteBytes = h.bitCount <= 8 ? h.paletteEntries * h.paletteEntrySize : 0;
    h.endOfHeader = next + paletteBytes;
    // With this passed, ReadPixels may read palette entries below paletteEntries without checking
    // again.
    if (b.size() < h.endOfHeader) {
        return std::nullopt;
    }
    return h;
}

// Rows are padded to whole 4-byte words: 5 pixels of 24 bits are 15 bytes and take (120 + 31) / 32
// * 4 = 16.
size_t RowBytes(int width, int bitCount) {
    return (static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32 * 4;
}

// Reads the colour pixels at bitsAt; alpha stays 0 unless the format has one.
std::optional<DecodedImage> ReadPixels(Bytes b, const DibHeader& h, size_t bitsAt) {
    size_t stride = RowBytes(h.width, h.bitCount);
    // bitsAt is compared first so that the subtraction cannot wrap. The last row must be there
    // with its padding too.
    if (bitsAt > b.size() || (b.size() - bitsAt) / stride < static_cast<size_t>(h.height)) {
        return std::nullopt;
    }
    DecodedImage image;
    image.width = h.width, image.height = h.height;
    image.argb.resize(static_cast<size_t>(h.width) * static_cast<size_t>(h.height));
    for (int row = 0; row < h.height; ++row) {
        size_t at = bitsAt + static_cast<size_t>(row) * stride;
        // Bottom-up data puts its first row last: with height 3, row 0 lands on y 2.
        int y = h.topDown ? row : h.height - 1 - row;
        std::uint32_t* out = &image.argb[static_cast<size_t>(y) * static_cast<size_t>(h.width)];
        for (int x = 0; x < h.width; ++x) {
            std::uint32_t px = 0;
            switch (h.bitCount) {
                case 1:
                case 4:
                case 8: {
                    size_t bit = static_cast<size_t>(x) * static_cast<size_t>(h.bitCount);
                    unsigned byte = b[at + bit / 8];
                    // The leftmost pixel sits in the highest bits. At depth 4, x = 2 starts at bit
                    // 8 and shifts byte 1 by 4, while x = 3 starts at bit 12 and shifts the same
                    // byte by 0.
                    unsigned index =
                        (byte >> (8 - h.bitCount - bit % 8)) & ((1u << h.bitCount) - 1);
                    // The palette may be shorter than the depth allows; an index past its end
                    // leaves the pixel 0.
                    if (index < h.paletteEntries) {
                        size_t e = h.paletteAt + index * h.paletteEntrySize;
                        px = (static_cast<std::uint32_t>(b[e + 2]) << 16) | (b[e + 1] << 8) | b[e];
                    }
                    break;
                }
                case 24: {
                    size_t e = at + static_cast<size_t>(x) * 3;
                    px = (static_cast<std::uint32_t>(b[e + 2]) << 16) | (b[e + 1] << 8) | b[e];
                    break;
                }
                case 16:
                case 32: {
                    std::uint32_t v = h.bitCount == 16 ? U16(b, at + static_cast<size_t>(x) * 2)
                                                       : U32(b, at + static_cast<size_t>(x) * 4);
                    px = (h.red.Get(v) << 16) | (h.green.Get(v) << 8) | h.blue.Get(v) |
                         (h.alpha.Get(v) << 24);
                    break;
                }
                default:
                    break;
            }
            out[x] = px;
        }
    }
    return image;
}

}  // namespace

std::optional<DecodedImage> ReadBmpFile(Bytes b) {
    if (b.size() < 14 + 12 || b[0] != 'B' || b[1] != 'M') {
        return std::nullopt;
    }
    // The file header takes 14 bytes, and the bitmap header follows it.
    std::optional<DibHeader> h = ReadHeader(b, 14, false);
    if (!h) {
        // Compressed or unusual files: let gdk-pixbuf try.
        return ReadWithPixbuf(b, "bmp");
    }
    // Offset 10 of the file header says where the pixels start; 0 is taken to mean right behind
    // the header and palette.
    size_t bitsAt = U32(b, 10);
    std::optional<DecodedImage> image = ReadPixels(b, *h, bitsAt ? bitsAt : h->endOfHeader);
    if (image) {
        // Files come out opaque whatever their top byte holds, so a 32-bit file with zeros there
        // does not vanish.
        for (std::uint32_t& px : image->argb) {
            px = 0xFF000000 | (px & 0xFFFFFF);
        }
    }
    return image;
}

namespace {

// An uncompressed BMP file of this depth without palette, with every row there.
std::optional<StraightBmp> FindPlainBmp(Bytes b, int bitCount) {
    if (b.size() < 14 + 12 || b[0] != 'B' || b[1] != 'M') {
        return std::nullopt;
    }
    std::optional<DibHeader> h = ReadHeader(b, 14, false);
    if (!h || h->bitCount != bitCount || h->compression != 0) {
        return std::nullopt;
    }
    size_t bitsAt = U32(b, 10);
    bitsAt = bitsAt ? bitsAt : h->endOfHeader;
    size_t stride = RowBytes(h->width, bitCount);
    // ReadStraightBmp does no range checks of its own and relies on this one.
    if (bitsAt > b.size() || (b.size() - bitsAt) / stride < static_cast<size_t>(h->height)) {
        return std::nullopt;
    }
    return StraightBmp{h->width, h->height, h->topDown, bitsAt};
}

}  // namespace

std::optional<StraightBmp> FindStraightBmp(Bytes b) {
    return FindPlainBmp(b, 24);
}

// Finds files whose pixels can be used as 32-bit words where they lie. That needs top-down rows,
// blue in the lowest byte and an aligned start; at 32 bits the rows have no padding.
std::optional<StraightBmp> FindDrawnBmp(Bytes b) {
    std::optional<StraightBmp> bmp = FindPlainBmp(b, 32);
    if (!bmp || !bmp->topDown || std::endian::native != std::endian::little ||
        reinterpret_cast<std::uintptr_t>(b.data() + bmp->bitsAt) % alignof(std::uint32_t) != 0) {
        return std::nullopt;
    }
    return bmp;
}

// bmp must come from FindStraightBmp for the same bytes. The stride of rows is in bytes, and the
// top byte of each pixel written is 0.
void ReadStraightBmp(Bytes b, const StraightBmp& bmp, std::uint32_t* rows, int stride) {
    const size_t fileStride = RowBytes(bmp.width, 24);
    for (int row = 0; row < bmp.height; ++row) {
        const unsigned char* in = b.data() + bmp.bitsAt + static_cast<size_t>(row) * fileStride;
        const int y = bmp.topDown ? row : bmp.height - 1 - row;
        auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(rows) +
                                                     static_cast<ptrdiff_t>(y) * stride);
        int x = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Four pixels from three words (blue first); the rest one by one.
            for (; x + 4 <= bmp.width; x += 4, in += 12) {
                std::uint32_t w[3];
                // Copied rather than read through a cast pointer, since 24-bit data need not be
                // aligned for words.
                std::memcpy(w, in, sizeof w);
                out[x] = w[0] & 0xFFFFFF;
                // The second pixel straddles two words: its blue is the top byte of the first, its
                // green and red the low half of the second.
                out[x + 1] = (w[0] >> 24) | ((w[1] & 0xFFFF) << 8);
                out[x + 2] = (w[1] >> 16) | ((w[2] & 0xFF) << 16);
                out[x + 3] = w[2] >> 8;
            }
        }
        // Takes the last one to three pixels, or the whole row on a big-endian machine. A width of
        // 10 leaves two.
        for (; x < bmp.width; ++x, in += 3) {
            out[x] = (static_cast<std::uint32_t>(in[2]) << 16) | (in[1] << 8) | in[0];
        }
    }
}

// The image of one icon directory entry stored as a DIB: colour bits, then
// the 1-bit transparency mask.
std::optional<DecodedImage> ReadIconDib(Bytes b) {
    std::optional<DibHeader> h = ReadHeader(b, 0, true);
    if (!h) {
        return std::nullopt;
    }
    std::optional<DecodedImage> image = ReadPixels(b, *h, h->endOfHeader);
    if (!image) {
        return std::nullopt;
    }
    bool hasAlpha = false;
    // A 32-bit icon whose alpha is 0 throughout is treated as having none, and the mask decides
    // instead; otherwise it would be invisible.
    if (h->bitCount == 32) {
        hasAlpha = std::any_of(image->argb.begin(), image->argb.end(),
                               [](std::uint32_t px) { return (px >> 24) != 0; });
    }
    // The mask follows the colour rows directly. For 32 x 32 at depth 4 with a 40-byte header and
    // 16 entries, that is 104 + 16 * 32 = 616.
    size_t maskAt =
        h->endOfHeader + RowBytes(h->width, h->bitCount) * static_cast<size_t>(h->height);
    size_t maskStride = RowBytes(h->width, 1);
    // A missing or short mask is no failure: without alpha the image then becomes fully opaque.
    bool haveMask =
        b.size() >= maskAt && (b.size() - maskAt) / maskStride >= static_cast<size_t>(h->height);
    for (int row = 0; row < h->height; ++row) {
        int y = h->topDown ? row : h->height - 1 - row;
        for (int x = 0; x < h->width; ++x) {
            std::uint32_t& px = image->argb[static_cast<size_t>(y) * static_cast<size_t>(h->width) +
                                            static_cast<size_t>(x)];
            if (hasAlpha) {
                continue;
            }
            bool transparent = false;
            if (haveMask) {
                unsigned byte =
                    b[maskAt + static_cast<size_t>(row) * maskStride + static_cast<size_t>(x) / 8];
                // The highest bit is the leftmost pixel: x = 10 reads byte 1 of the row, shifted
                // by 5.
                transparent = (byte >> (7 - x % 8)) & 1;
            }
            px = transparent ? 0 : (0xFF000000 | (px & 0xFFFFFF));
        }
    }
    return image;
}

}  // namespace kv::draw
