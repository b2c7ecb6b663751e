// Block transfers: exact copies and nearest-pixel stretches.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/draw/internal/dc_state.h"
#include "platform/draw/internal/paint_helpers.h"
#include "platform/draw/paint.h"
#include "platform/draw/rect_ops.h"

namespace kv::draw {
namespace {

// Serves both as the white pixel and as the mask for the 24 colour bits of a pixel word.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Transfer sends every other operation to PatBlt. A new operation that reads the source must be
// added here and in Combine, whose default is a plain copy.
bool UsesSource(DWORD rop) {
    return rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT ||
           rop == NOTSRCCOPY;
}

std::uint32_t Combine(DWORD rop, std::uint32_t s, std::uint32_t d) {
    switch (rop) {
        case SRCPAINT:
            return s | d;
        case SRCAND:
            return s & d;
        case SRCINVERT:
            return s ^ d;
        case NOTSRCCOPY:
            // Inverting also sets the unused top byte, so the mask is needed: 0x0000FF gives
            // 0xFFFF00.
            return ~s & kWhite;
        default:
            return s;
    }
}

// Source index for target index i of n when stretching m source pixels:
// the source pixel under the target pixel's centre.
int Nearest(int i, int n, int m) {
    // Stretching 2 pixels to 4 gives 0, 0, 1, 1; shrinking 4 to 2 gives 1, 3. As i is below n, the
    // result stays below m. The 64-bit factors keep the product from overflowing.
    return static_cast<int>((2LL * i + 1) * m / (2LL * n));
}

// Rows copied in order from another surface. A plain copy moves whole rows
// with memcpy: the top byte of a pixel word is never read, so it need not be
// cleared on the way.
void CopyStraight(DrawTarget& t, const RECT& area, const Surface& from, int srcX, int srcY,
                  DWORD rop, std::optional<std::uint32_t> key) {
    // The target columns and rows whose source pixels exist.
    const LONG firstColumn = area.left + std::max(0, -srcX);
    // With srcX 8 and a source 10 wide, just two columns can be filled, however wide the area is.
    // A negative srcX of -3 instead moves the first column three to the right. If the source
    // misses the area, the end falls at or before the start and nothing is copied.
    const LONG endColumn = area.left + std::min<LONG>(area.right - area.left, from.Width() - srcX);
    const LONG firstRow = area.top + std::max(0, -srcY);
    const LONG endRow = area.top + std::min<LONG>(area.bottom - area.top, from.Height() - srcY);
    for (const RECT& c : t.clip()) {
        RECT cut;
        if (!IntersectRect(&cut, &area, &c)) {
            continue;
        }
        const LONG left = std::max(cut.left, firstColumn);
        const LONG right = std::min(cut.right, endColumn);
        const LONG top = std::max(cut.top, firstRow);
        const LONG bottom = std::min(cut.bottom, endRow);
        // The column test belongs to the loop condition so that an empty range never reaches the
        // row pointers or the size given to memcpy.
        for (LONG sy = top; left < right && sy < bottom; ++sy) {
            std::uint32_t* out = PixelAt(t.surface(), left, sy);
            const std::uint32_t* in =
                PixelAt(from, srcX + (left - area.left), srcY + (sy - area.top));
            if (key) {
                for (LONG k = 0; k < right - left; ++k) {
                    const std::uint32_t p = in[k] & kWhite;
                    // The key is compared on the colour bits alone, and a matching pixel leaves
                    // the target untouched.
                    if (p != *key) {
                        out[k] = Combine(rop, p, out[k] & kWhite);
                    }
                }
            } else if (rop == SRCCOPY) {
                // Needs ranges that do not overlap, which is why Transfer comes here only when
                // source and target are different surfaces.
                std::memcpy(out, in, static_cast<size_t>(right - left) * sizeof *out);
            } else {
                for (LONG k = 0; k < right - left; ++k) {
                    out[k] = Combine(rop, in[k] & kWhite, out[k] & kWhite);
                }
            }
        }
        t.Damage(cut);
    }
}

}  // namespace

// The common path of the three blits. The source position is already in surface pixels, while x
// and y are still in the target DC's coordinates and are mapped below.
BOOL Transfer(HDC dst, int x, int y, int width, int height, const BlitSource& src, int srcX,
              int srcY, int srcWidth, int srcHeight, DWORD rop) {
    // Decided before the source is looked at, so an operation that needs no source works with a
    // null source DC.
    if (!UsesSource(rop)) {
        return PatBlt(dst, x, y, width, height, rop);
    }
    DrawTarget t(dst);
    if (!t.Valid() || !src.surface) {
        return FALSE;
    }
    // Taken before the sizes are made positive, which loses the signs. Two negative sizes cancel
    // out; just one of them mirrors.
    bool flipX = (width < 0) != (srcWidth < 0);
    bool flipY = (height < 0) != (srcHeight < 0);
    if (width < 0) {
        // A negative width extends to the left of x: x 10 with width -4 becomes x 6 with width 4.
        x += width, width = -width;
    }
    if (height < 0) {
        y += height, height = -height;
    }
    if (srcWidth < 0) {
        srcX += srcWidth, srcWidth = -srcWidth;
    }
    if (srcHeight < 0) {
        srcY += srcHeight, srcHeight = -srcHeight;
    }
    // Nothing to draw counts as success.
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) {
        return TRUE;
    }
    const Surface& from = *src.surface;
    const std::uint32_t text = ToPixel(dst->textColor), back = ToPixel(dst->bkColor);
    const std::uint32_t srcBack = ToPixel(src.bkColor);
    const bool convert = src.mono != t.mono();
    std::optional<std::uint32_t> key;
    if (src.transparent) {
        key = ToPixel(*src.transparent);
    }
    auto transparent = [&](std::uint32_t p) { return key && (p & kWhite) == *key; };
    // Converts between monochrome and colour. Going to colour, white becomes the target's
    // background colour and anything else its text colour. Going to monochrome, the source's
    // background colour becomes white and anything else black. Pixels of like kinds pass through
    // with the top byte cleared.
    auto sample = [&](std::uint32_t p) {
        p &= kWhite;
        if (src.mono && !t.mono()) {
            p = p == kWhite ? back : text;
        } else if (!src.mono && t.mono()) {
            p = p == srcBack ? kWhite : 0;
        }
        return p;
    };
    // Only the corner is mapped; width and height are added as pixels.
    RECT area{t.X(x), t.Y(y), t.X(x) + width, t.Y(y) + height};
    // Same size, same direction, no colour change and another surface: whole
    // rows in order, the commonest blit by far (a memory DC onto a window).
    if (&from != &t.surface() && srcWidth == width && srcHeight == height && !flipX && !flipY &&
        !convert) {
        CopyStraight(t, area, from, srcX, srcY, rop, key);
        return TRUE;
    }
    // The source row and column under each target row and column; -1 where
    // the source has no pixel, which leaves the target as it is.
    std::vector<int> rows(static_cast<size_t>(height)), columns(static_cast<size_t>(width));
    for (int j = 0; j < height; ++j) {
        int sj = srcHeight == height ? j : Nearest(j, height, srcHeight);
        // Mirrored, the first target row takes the last source row: with srcHeight 4, index 0
        // becomes 3.
        int sy = srcY + (flipY ? srcHeight - 1 - sj : sj);
        rows[static_cast<size_t>(j)] = sy >= 0 && sy < from.Height() ? sy : -1;
    }
    for (int i = 0; i < width; ++i) {
        int si = srcWidth == width ? i : Nearest(i, width, srcWidth);
        int sx = srcX + (flipX ? srcWidth - 1 - si : si);
        columns[static_cast<size_t>(i)] = sx >= 0 && sx < from.Width() ? sx : -1;
    }

    // A surface copied onto itself is read whole first, so that an
    // overlapping source is read before it is written.
    constexpr std::uint32_t kNoPixel = 0xFFFFFFFF;
    // Left empty when the surfaces differ, which the drawing loop uses as its test; otherwise it
    // has at least one pixel, as both sizes are above zero. The marker cannot be mistaken for a
    // colour, since sample clears the top byte.
    std::vector<std::uint32_t> block;
    if (&from == &t.surface()) {
        block.assign(static_cast<size_t>(width) * static_cast<size_t>(height), kNoPixel);
        for (int j = 0; j < height; ++j) {
            if (rows[static_cast<size_t>(j)] < 0) {
                continue;
            }
            const std::uint32_t* in = PixelAt(from, 0, rows[static_cast<size_t>(j)]);
            std::uint32_t* line = &block[static_cast<size_t>(j) * static_cast<size_t>(width)];
            for (int i = 0; i < width; ++i) {
                const int column = columns[static_cast<size_t>(i)];
                // Key and conversion are dealt with here, so the drawing loop only has to combine
                // what it finds in the block.
                if (column >= 0 && !transparent(in[column])) {
                    line[i] = sample(in[column]);
                }
            }
        }
    }

    for (const RECT& c : t.clip()) {
        RECT cut;
        if (!IntersectRect(&cut, &area, &c)) {
            continue;
        }
        for (LONG sy = cut.top; sy < cut.bottom; ++sy) {
            const int j = static_cast<int>(sy - area.top);
            const int row = rows[static_cast<size_t>(j)];
            if (row < 0) {
                continue;
            }
            std::uint32_t* out = PixelAt(t.surface(), 0, sy);
            const std::uint32_t* in = block.empty() ? PixelAt(from, 0, row) : nullptr;
            // No pixel needs changing in this case, so whole words are copied without masking or
            // combining.
            if (in != nullptr && rop == SRCCOPY && !convert && !key) {
                // A stretch or a mirror: each pixel from its own column.
                for (LONG sx = cut.left; sx < cut.right; ++sx) {
                    const int column = columns[static_cast<size_t>(sx - area.left)];
                    if (column >= 0) {
                        out[sx] = in[column];
                    }
                }
                continue;
            }
            for (LONG sx = cut.left; sx < cut.right; ++sx) {
                const size_t i = static_cast<size_t>(sx - area.left);
                std::uint32_t p;
                if (in != nullptr) {
                    // The key is tested on the raw source pixel, before conversion could change
                    // its colour.
                    if (columns[i] < 0 || transparent(in[columns[i]])) {
                        continue;
                    }
                    p = sample(in[columns[i]]);
                } else {
                    p = block[static_cast<size_t>(j) * static_cast<size_t>(width) + i];
                    if (p == kNoPixel) {
                        continue;
                    }
                }
                out[sx] = Combine(rop, p, out[sx] & kWhite);
            }
        }
        // The whole clipped area is reported, including pixels that were skipped.
        t.Damage(cut);
    }
    return TRUE;
}

}  // namespace kv::draw

using namespace kv::draw;

namespace {

// For a DC that is not live the surface stays null and the offset untouched: Transfer then returns
// FALSE for operations that read the source, and others go on to PatBlt.
BlitSource SourceOf(HDC src, POINT& offset) {
    BlitSource s;
    if (!IsLiveDC(src)) {
        return s;
    }
    std::shared_ptr<Surface> surface = DCSurface(src);
    s.surface = surface.get();
    // Only a memory DC with a monochrome bitmap selected counts as a monochrome source.
    s.mono = IsMemoryDC(src) && src->bitmap && src->bitmap->mono;
    s.bkColor = src->bkColor;
    // Callers add this to the source position, because Transfer reads the surface and not the DC.
    offset = DCOrigin(src);
    return s;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    POINT offset{};
    BlitSource s = SourceOf(src, offset);
    // The target size doubles as the source size, so the signs agree and BitBlt never mirrors or
    // stretches.
    return Transfer(dst, x, y, width, height, s, srcX + offset.x, srcY + offset.y, width, height,
                    rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
    POINT offset{};
    BlitSource s = SourceOf(src, offset);
    // Sizes go through with their signs, and Transfer mirrors an axis on which they differ.
    return Transfer(dst, x, y, width, height, s, srcX + offset.x, srcY + offset.y, srcWidth,
                    srcHeight, rop);
}

BOOL TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                    int srcWidth, int srcHeight, UINT transparent) {
    // Unlike the other two blits, zero and negative sizes fail here, so this one never mirrors.
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) {
        return FALSE;
    }
    POINT offset{};
    BlitSource s = SourceOf(src, offset);
    // Transfer turns this into a pixel value and skips the source pixels that match it.
    s.transparent = transparent;
    return Transfer(dst, x, y, width, height, s, srcX + offset.x, srcY + offset.y, srcWidth,
                    srcHeight, SRCCOPY);
}
