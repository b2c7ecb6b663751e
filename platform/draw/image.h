// Images: BMP, ICO and CUR files turned into bitmaps, icons and cursors, and
// the icon calls.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/gdi_types.h"
#include "platform/res/resource_module.h"

BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// cx, cy of 0 mean the icon's own size (the system size with DI_DEFAULTSIZE).
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker,
                UINT flags);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);

namespace kv::draw {

// Null when the bytes are not a readable BMP file (1, 4, 8, 24 or 32 bits).
HBITMAP DecodeBitmap(kv::res::ResourceBytes bytes);
// The image of the icon whose size is closest to size (0: the largest).
HICON DecodeIcon(kv::res::ResourceBytes bytes, int size = 32);
HCURSOR DecodeCursor(kv::res::ResourceBytes bytes, int size = 32);

// An icon's or cursor's picture: 0xAARRGGBB words, not premultiplied, rows
// top to bottom.
struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};
// Null for a null handle and for the system's own icons and cursors.
const IconPixels* IconImage(HICON icon);
POINT CursorHotSpot(HCURSOR cursor);
bool IsCursor(HICON icon);
// The IDC_ / IDI_ number of a system icon or cursor; 0 for one from an image.
int SystemImageId(HICON icon);

}  // namespace kv::draw
