/*
 * Small helpers over GDI regions; those that return an HRGN create a new one, which the caller
 * must delete.
 */
#include "platform/wnd/core/region_util.h"

#include "platform/draw/gdi.h"

namespace kv::wnd {

HRGN EmptyRgn() {
    return CreateRectRgn(0, 0, 0, 0);
}

HRGN RectRgn(const RECT& r) {
    return CreateRectRgnIndirect(&r);
}

HRGN CopyOf(HRGN src) {
    HRGN r = EmptyRgn();
    // CombineRgn needs an existing destination, so a null source simply leaves the new region
    // empty.
    if (src) {
        CombineRgn(r, src, nullptr, RGN_COPY);
    }
    return r;
}

void Combine(HRGN dst, HRGN other, int mode) {
    CombineRgn(dst, dst, other, mode);
}

void CombineRect(HRGN dst, const RECT& r, int mode) {
    HRGN t = RectRgn(r);
    CombineRgn(dst, dst, t, mode);
    DeleteObject(t);
}

bool IsEmptyRgn(HRGN rgn) {
    if (!rgn) {
        return true;
    }
    RECT box{};
    return GetRgnBox(rgn, &box) == NULLREGION;
}

}  // namespace kv::wnd
