// Block transfers: exact copies and nearest-pixel stretches.
#include <algorithm>
#include <vector>

#include "platform/draw/internal/dc_state.h"
#include "platform/draw/internal/paint_helpers.h"
#include "platform/draw/paint.h"
#include "platform/draw/rect_ops.h"

namespace kv::draw {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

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
            return ~s & kWhite;
        default:
            return s;
    }
}

// Source index for target index i of n when stretching m source pixels:
// the source pixel under the target pixel's centre.
int Nearest(int i, int n, int m) {
    return static_cast<int>((2LL * i + 1) * m / (2LL * n));
}

}  // namespace

BOOL Transfer(HDC dst, int x, int y, int width, int height, const BlitSource& src, int srcX,
              int srcY, int srcWidth, int srcHeight, DWORD rop) {
    if (!UsesSource(rop)) {
        return PatBlt(dst, x, y, width, height, rop);
    }
    DrawTarget t(dst);
    if (!t.Valid() || !src.surface) {
        return FALSE;
    }
    bool flipX = (width < 0) != (srcWidth < 0);
    bool flipY = (height < 0) != (srcHeight < 0);
    if (width < 0) {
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
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) {
        return TRUE;
    }
    Surface& from = *src.surface;
    std::uint32_t text = ToPixel(dst->textColor), back = ToPixel(dst->bkColor);
    std::uint32_t srcBack = ToPixel(src.bkColor);
    // Read the whole block first so that a source overlapping the target is
    // read before it is written.
    std::vector<std::int64_t> samples(static_cast<size_t>(width) * height, -1);
    for (int j = 0; j < height; ++j) {
        int sj = srcHeight == height ? j : Nearest(j, height, srcHeight);
        int sy = srcY + (flipY ? srcHeight - 1 - sj : sj);
        if (sy < 0 || sy >= from.Height()) {
            continue;
        }
        for (int i = 0; i < width; ++i) {
            int si = srcWidth == width ? i : Nearest(i, width, srcWidth);
            int sx = srcX + (flipX ? srcWidth - 1 - si : si);
            if (sx < 0 || sx >= from.Width()) {
                continue;
            }
            std::uint32_t p = *PixelAt(from, sx, sy) & kWhite;
            if (src.mono && !t.mono()) {
                p = p == kWhite ? back : text;
            } else if (!src.mono && t.mono()) {
                p = p == srcBack ? kWhite : 0;
            }
            samples[static_cast<size_t>(j) * width + i] = p;
        }
    }
    RECT area{t.X(x), t.Y(y), t.X(x) + width, t.Y(y) + height};
    for (const RECT& c : t.clip()) {
        RECT cut;
        if (!IntersectRect(&cut, &area, &c)) {
            continue;
        }
        for (LONG sy = cut.top; sy < cut.bottom; ++sy) {
            std::uint32_t* out = PixelAt(t.surface(), cut.left, sy);
            const std::int64_t* in =
                &samples[static_cast<size_t>(sy - area.top) * width + (cut.left - area.left)];
            for (LONG sx = cut.left; sx < cut.right; ++sx, ++out, ++in) {
                if (*in >= 0) {
                    *out = Combine(rop, static_cast<std::uint32_t>(*in), *out & kWhite);
                }
            }
        }
        t.Damage(cut);
    }
    return TRUE;
}

}  // namespace kv::draw

using namespace kv::draw;

namespace {

BlitSource SourceOf(HDC src, POINT& offset) {
    BlitSource s;
    if (!IsLiveDC(src)) {
        return s;
    }
    std::shared_ptr<Surface> surface = DCSurface(src);
    s.surface = surface.get();
    s.mono = IsMemoryDC(src) && src->bitmap && src->bitmap->mono;
    s.bkColor = src->bkColor;
    offset = DCOrigin(src);
    return s;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    POINT offset{};
    BlitSource s = SourceOf(src, offset);
    return Transfer(dst, x, y, width, height, s, srcX + offset.x, srcY + offset.y, width, height,
                    rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
    POINT offset{};
    BlitSource s = SourceOf(src, offset);
    return Transfer(dst, x, y, width, height, s, srcX + offset.x, srcY + offset.y, srcWidth,
                    srcHeight, rop);
}
