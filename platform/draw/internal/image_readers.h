// Readers of the image file formats: BMP and device-independent bitmaps,
// ICO and CUR directories, and PNG (through gdk-pixbuf).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/res/resource_module.h"
#include "platform/win/types.h"

namespace kv::draw {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, straight alpha, rows top down
};

// A BMP file; the alpha of 32-bit files is not kept (bitmaps are opaque).
std::optional<DecodedImage> ReadBmpFile(kv::res::ResourceBytes bytes);
// A plain 24-bit BMP file (no compression, no palette), which bitmaps decode
// straight into their own pixels: its size, or nullopt for any other file or
// one too short for its pixels.
struct StraightBmp {
    int width = 0;
    int height = 0;
    bool topDown = false;
    size_t bitsAt = 0;
};
std::optional<StraightBmp> FindStraightBmp(kv::res::ResourceBytes bytes);
// A plain 32-bit top-down BMP file whose rows are already the layer's own
// pixel words; nullopt for any other file or one too short for its pixels.
std::optional<StraightBmp> FindDrawnBmp(kv::res::ResourceBytes bytes);
// Writes its pixels as 0x00RRGGBB words, rows top down and stride bytes apart.
void ReadStraightBmp(kv::res::ResourceBytes bytes, const StraightBmp& bmp, std::uint32_t* rows,
                     int stride);
// The image of an icon directory entry stored as a DIB (colour bits then
// the transparency mask).
std::optional<DecodedImage> ReadIconDib(kv::res::ResourceBytes bytes);
// One image of an ICO or CUR file: the entry nearest to size (0: the
// largest). For cursors hotSpot receives the hot spot.
std::optional<DecodedImage> ReadIconFile(kv::res::ResourceBytes bytes, int size, bool cursor,
                                         POINT* hotSpot);
// Any format gdk-pixbuf reads, by its loader name ("png", "bmp").
std::optional<DecodedImage> ReadWithPixbuf(kv::res::ResourceBytes bytes, const char* type);

}  // namespace kv::draw
