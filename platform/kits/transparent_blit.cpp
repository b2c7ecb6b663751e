#include "platform/kits/transparent_blit.h"

namespace kv::kits {

void DrawTransparent(HDC dc, int x, int y, HBITMAP bitmap, SIZE size, COLORREF transparent) {
    HDC image = ::CreateCompatibleDC(dc);
    HDC mask = ::CreateCompatibleDC(dc);
    HBITMAP maskBitmap = ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    if (image == nullptr || mask == nullptr || maskBitmap == nullptr) {
        ::DeleteObject(maskBitmap);
        ::DeleteDC(mask);
        ::DeleteDC(image);
        return;
    }
    HGDIOBJ oldImage = ::SelectObject(image, bitmap);
    HGDIOBJ oldMask = ::SelectObject(mask, maskBitmap);

    // The mask is white where the picture has the transparent colour.
    ::SetBkColor(image, transparent);
    ::BitBlt(mask, 0, 0, size.cx, size.cy, image, 0, 0, SRCCOPY);

    // picture XOR target, then black where the picture is opaque, then XOR
    // the picture again: the picture where opaque, the target elsewhere.
    const COLORREF oldBk = ::SetBkColor(dc, RGB(255, 255, 255));
    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    ::BitBlt(dc, x, y, size.cx, size.cy, image, 0, 0, SRCINVERT);
    ::BitBlt(dc, x, y, size.cx, size.cy, mask, 0, 0, SRCAND);
    ::BitBlt(dc, x, y, size.cx, size.cy, image, 0, 0, SRCINVERT);
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBk);

    ::SelectObject(mask, oldMask);
    ::SelectObject(image, oldImage);
    ::DeleteObject(maskBitmap);
    ::DeleteDC(mask);
    ::DeleteDC(image);
}

}  // namespace kv::kits
