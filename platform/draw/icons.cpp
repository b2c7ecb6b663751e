// Bitmaps, icons and cursors from image files; drawing icons.
#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_set>

#include "platform/draw/gdi_objects.h"
#include "platform/draw/image.h"
#include "platform/draw/internal/dc_state.h"
#include "platform/draw/internal/icon_object.h"
#include "platform/draw/internal/image_readers.h"
#include "platform/draw/internal/paint_helpers.h"
#include "platform/draw/rect_ops.h"

namespace kv::draw {
namespace {

constexpr int kSystemIconSize = 32;

std::mutex& IconLock() {
    static std::mutex lock;
    return lock;
}

// Allocated once and never freed, so the table outlives static destructors that may still test
// handles. Hold IconLock around each use.
std::unordered_set<HICON>& LiveIcons() {
    static auto* table = new std::unordered_set<HICON>();
    return *table;
}

// A failed decode passes through as a null handle, so the callers need no test of their own.
HICON FromDecoded(std::optional<DecodedImage> image, bool cursor, POINT hotSpot) {
    if (!image) {
        return nullptr;
    }
    IconPixels pixels;
    pixels.width = image->width;
    pixels.height = image->height;
    pixels.argb = std::move(image->argb);
    return NewIcon(std::move(pixels), cursor, hotSpot);
}

// Straight alpha over an opaque pixel; the result has a zero top byte, as surface words do.
std::uint32_t Blend(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t a = src >> 24;
    if (a == 0xFF) {
        return src & 0xFFFFFF;
    }
    if (a == 0) {
        return dst & 0xFFFFFF;
    }
    auto mix = [a](std::uint32_t s, std::uint32_t d) {
        // Adding 127 rounds to nearest instead of down: 200 over 0 at alpha 128 gives (25600 + 0 +
        // 127) / 255 = 100.
        return (s * a + d * (255 - a) + 127) / 255;
    };
    std::uint32_t r = mix((src >> 16) & 0xFF, (dst >> 16) & 0xFF);
    std::uint32_t g = mix((src >> 8) & 0xFF, (dst >> 8) & 0xFF);
    std::uint32_t b = mix(src & 0xFF, dst & 0xFF);
    return (r << 16) | (g << 8) | b;
}

}  // namespace

HICON NewIcon(IconPixels pixels, bool cursor, POINT hotSpot) {
    HICON icon = new HICON__;
    icon->pixels = std::move(pixels);
    icon->cursor = cursor;
    icon->hotSpot = hotSpot;
    // The fields are set before the handle enters the table, so a handle found live there already
    // has its picture.
    std::lock_guard guard(IconLock());
    LiveIcons().insert(icon);
    return icon;
}

HICON SystemIcon(int id, bool cursor) {
    static std::map<std::pair<int, bool>, HICON> made;
    static std::mutex lock;
    std::lock_guard guard(lock);
    // A reference into the map, so the assignment below also fills the slot for later calls with
    // the same id and kind.
    HICON& icon = made[{id, cursor}];
    if (!icon) {
        icon = NewIcon(IconPixels{}, cursor, POINT{});
        icon->systemId = id;
        // Marked shared so DestroyIcon leaves it alone; otherwise this table would go on answering
        // a freed handle.
        icon->shared = true;
    }
    return icon;
}

bool IsLiveIcon(HICON icon) {
    if (!icon) {
        return false;
    }
    std::lock_guard guard(IconLock());
    // The lookup compares the pointer and never follows it, so a stale or foreign handle can be
    // passed in.
    return LiveIcons().count(icon) != 0;
}

HBITMAP DecodeBitmap(kv::res::ResourceBytes bytes) {
    // A plain 24-bit file goes straight into the surface without an intermediate pixel vector;
    // other files take the slower path below.
    if (std::optional<StraightBmp> straight = FindStraightBmp(bytes)) {
        BitmapObject* bitmap = NewBitmap(straight->width, straight->height, false);
        Surface& s = *bitmap->surface;
        // The reader writes rows for the file's size, so a surface of different dimensions must be
        // refused before any pixel is written.
        if (s.Width() != straight->width || s.Height() != straight->height) {
            DeleteObject(bitmap);
            return nullptr;
        }
        ReadStraightBmp(bytes, *straight, s.Data(), s.Stride());
        // The pixels were written through the raw pointer, so the surface has to be told what
        // changed.
        s.AddDamage(RECT{0, 0, s.Width(), s.Height()});
        return bitmap;
    }
    std::optional<DecodedImage> image = ReadBmpFile(bytes);
    if (!image) {
        return nullptr;
    }
    BitmapObject* bitmap = NewBitmap(image->width, image->height, false);
    Surface& s = *bitmap->surface;
    if (s.Width() != image->width || s.Height() != image->height) {
        DeleteObject(bitmap);
        return nullptr;
    }
    for (int y = 0; y < image->height; ++y) {
        // Rows are found through the surface's stride, which need not equal the width, while the
        // decoded image is packed tightly.
        std::uint32_t* row = PixelAt(s, 0, y);
        for (int x = 0; x < image->width; ++x) {
            row[x] = image->argb[static_cast<size_t>(y) * static_cast<size_t>(image->width) +
                                 static_cast<size_t>(x)] &
                     0xFFFFFF;
        }
    }
    s.AddDamage(RECT{0, 0, s.Width(), s.Height()});
    return bitmap;
}

HICON DecodeIcon(kv::res::ResourceBytes bytes, int size) {
    return FromDecoded(ReadIconFile(bytes, size, false, nullptr), false, POINT{});
}

HCURSOR DecodeCursor(kv::res::ResourceBytes bytes, int size) {
    POINT hot{};
    // Decoding is a statement of its own because hot is passed by value below; within one call it
    // could be copied before ReadIconFile had filled it.
    std::optional<DecodedImage> image = ReadIconFile(bytes, size, true, &hot);
    return FromDecoded(std::move(image), true, hot);
}

const IconPixels* IconImage(HICON icon) {
    // The returned pointer refers into the icon itself and dies with it, so callers must not keep
    // it past DestroyIcon.
    if (!IsLiveIcon(icon) || icon->systemId) {
        return nullptr;
    }
    return &icon->pixels;
}

POINT CursorHotSpot(HCURSOR cursor) {
    return IsLiveIcon(cursor) ? cursor->hotSpot : POINT{};
}

bool IsCursor(HICON icon) {
    return IsLiveIcon(icon) && icon->cursor;
}

int SystemImageId(HICON icon) {
    return IsLiveIcon(icon) ? icon->systemId : 0;
}

}  // namespace kv::draw

using namespace kv::draw;

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH flicker,
                UINT flags) {
    if (!IsLiveIcon(icon)) {
        return FALSE;
    }
    DrawTarget t(dc);
    if (!t.Valid()) {
        return FALSE;
    }
    const IconPixels& px = icon->pixels;
    // Width and height are settled separately. A system icon has a 0 by 0 picture, so a size of 0
    // falls back to 32 for it even without DI_DEFAULTSIZE.
    if (cx == 0) {
        cx = (flags & DI_DEFAULTSIZE) || px.width == 0 ? kSystemIconSize : px.width;
    }
    if (cy == 0) {
        cy = (flags & DI_DEFAULTSIZE) || px.height == 0 ? kSystemIconSize : px.height;
    }
    RECT area{t.X(x), t.Y(y), t.X(x) + cx, t.Y(y) + cy};
    // The brush covers the whole area before the picture, so it shows through transparent pixels.
    // It is painted even when there is no picture to draw.
    if (flicker) {
        if (std::optional<COLORREF> color = BrushColor(flicker)) {
            t.FillRect(area, *color);
        }
    }
    if (px.width == 0 || px.height == 0 || (flags & DI_NORMAL) == 0) {
        return TRUE;
    }
    for (const RECT& c : t.clip()) {
        RECT cut;
        if (!IntersectRect(&cut, &area, &c)) {
            continue;
        }
        for (LONG sy = cut.top; sy < cut.bottom; ++sy) {
            // Samples at the centre of each target pixel, in 64 bits so the product cannot
            // overflow. Shrinking 32 rows to 16 reads row 1 for the first and 31 for the last;
            // growing 16 to 32 reads 0 and 15. The index stays below px.height. Measuring from
            // area, not cut, keeps the picture in place when it is clipped.
            int iy = static_cast<int>((2LL * (sy - area.top) + 1) * px.height / (2LL * cy));
            std::uint32_t* out = PixelAt(t.surface(), cut.left, sy);
            for (LONG sx = cut.left; sx < cut.right; ++sx, ++out) {
                int ix = static_cast<int>((2LL * (sx - area.left) + 1) * px.width / (2LL * cx));
                std::uint32_t src =
                    px.argb[static_cast<size_t>(iy) * static_cast<size_t>(px.width) +
                            static_cast<size_t>(ix)];
                // The mask has no partial cover, so alpha of at least 0x80 counts as opaque; only
                // the DI_MASK case uses this.
                bool opaque = (src >> 24) >= 0x80;
                switch (flags & DI_NORMAL) {
                    case DI_MASK:
                        *out = opaque ? 0 : *out & 0xFFFFFF;
                        break;
                    case DI_IMAGE:
                        *out = src & 0xFFFFFF;
                        break;
                    // DI_NORMAL is DI_MASK and DI_IMAGE together, and neither bit set has returned
                    // above, so this case means both.
                    default:
                        *out = Blend(src, *out);
                        break;
                }
                // Blending can leave shades of grey or colour, which a monochrome target must
                // reduce to black or white.
                if (t.mono()) {
                    *out = ToPixel(MonoColor(FromPixel(*out)));
                }
            }
        }
        // Writes through out bypass the target's own drawing methods, so the damage is reported by
        // hand for each clipped piece.
        t.Damage(cut);
    }
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}

BOOL DestroyIcon(HICON icon) {
    if (!IsLiveIcon(icon)) {
        return FALSE;
    }
    // Shared handles report success but stay alive, since the caches that handed them out will
    // answer them again.
    if (icon->shared) {
        return TRUE;
    }
    {
        // The handle leaves the table before its memory is freed, so later calls with it fail the
        // live test instead of reading the deleted object.
        std::lock_guard guard(IconLock());
        LiveIcons().erase(icon);
    }
    delete icon;
    return TRUE;
}

BOOL DestroyCursor(HCURSOR cursor) {
    return DestroyIcon(cursor);
}
