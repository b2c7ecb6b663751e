// The state behind a DC handle, and the view of its pixels that drawing
// operations work on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/internal/gdi_object.h"
#include "platform/draw/internal/region_data.h"
#include "platform/draw/surface.h"

struct HDC__ {
    enum class Kind { Memory, Surface, Screen };
    Kind kind = Kind::Memory;
    std::shared_ptr<kv::draw::Surface> surface;    // for surface and screen DCs
    POINT origin{};                                // surface pixel of device (0, 0)
    std::optional<kv::draw::RegionData> baseClip;  // surface pixels
    std::optional<kv::draw::RegionData> clip;      // device pixels
    POINT viewport{};

    kv::draw::BitmapObject* bitmap = nullptr;
    kv::draw::BrushObject* brush = nullptr;
    kv::draw::PenObject* pen = nullptr;
    kv::draw::FontObject* font = nullptr;

    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int stretchMode = BLACKONWHITE;
    POINT position{};
};

namespace kv::draw {

bool IsLiveDC(HDC dc);

// The pixels a DC reaches, the logical-to-surface offset and the clip as
// surface rectangles, ready for an operation. Pixels written through it
// count as damage of the surface.
class DrawTarget {
public:
    explicit DrawTarget(HDC dc);
    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;
    bool Valid() const { return surface_ != nullptr; }
    Surface& surface() const { return *surface_; }
    bool mono() const { return mono_; }
    // Logical to surface coordinates.
    LONG X(LONG x) const { return x + offset_.x; }
    LONG Y(LONG y) const { return y + offset_.y; }
    POINT offset() const { return offset_; }
    const std::vector<RECT>& clip() const { return clip_; }
    bool Visible(LONG sx, LONG sy) const;

    // Surface-coordinate writes, cut to the clip.
    void Plot(LONG sx, LONG sy, COLORREF color);
    void FillSpan(LONG sy, LONG sx0, LONG sx1, COLORREF color);
    void FillRect(RECT surfaceRect, COLORREF color);
    void Damage(const RECT& surfaceRect);
    // Narrows the clip to a surface rectangle.
    void Restrict(const RECT& surfaceRect);
    // Brings pixels drawn by other means (cairo) into the target's format.
    void Settle(const RECT& surfaceRect);
    // Colour as the target keeps it (black or white on a monochrome bitmap).
    COLORREF Map(COLORREF color) const { return mono_ ? MonoColor(color) : color; }

private:
    Surface* surface_ = nullptr;
    bool mono_ = false;
    POINT offset_{};
    std::vector<RECT> clip_;
    RECT damage_{};
};

// 0x00RRGGBB pixel words and COLORREF (0x00BBGGRR).
inline std::uint32_t ToPixel(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF FromPixel(std::uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// The pixel at (x, y) of the DC's surface, for reading sources of blits.
inline std::uint32_t* PixelAt(Surface& s, LONG x, LONG y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<BYTE*>(s.Data()) + y * s.Stride()) + x;
}
inline const std::uint32_t* PixelAt(const Surface& s, LONG x, LONG y) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const BYTE*>(s.Data()) +
                                                  y * s.Stride()) +
           x;
}

}  // namespace kv::draw
