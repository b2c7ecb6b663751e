#include "platform/kits/transparent_blit.h"

namespace kv::kits {

void DrawTransparent(HDC dc, int x, int y, HBITMAP bitmap, SIZE size, COLORREF transparent) {
    HDC image = ::CreateCompatibleDC(dc);
    if (image == nullptr) {
        return;
    }
    HGDIOBJ oldImage = ::SelectObject(image, bitmap);
    // One pass: the picture where it is opaque, the target elsewhere.
    ::TransparentBlt(dc, x, y, size.cx, size.cy, image, 0, 0, size.cx, size.cy, transparent);
    ::SelectObject(image, oldImage);
    ::DeleteDC(image);
}

}  // namespace kv::kits
