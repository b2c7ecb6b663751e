// DrawState: bitmaps, icons, text and callbacks drawn at a place.
#include <algorithm>
#include <cstring>

#include "platform/draw/dc.h"
#include "platform/draw/image.h"
#include "platform/draw/internal/dc_state.h"
#include "platform/draw/internal/paint_helpers.h"
#include "platform/draw/paint.h"
#include "platform/draw/text.h"

using namespace kv::draw;

namespace {

// cx and cy can crop the bitmap but do not stretch it: a cx of 100 on a bitmap 16 wide draws 16.
// Zero or less takes the bitmap's own size.
BOOL DrawBitmapState(HDC dc, HBITMAP handle, int x, int y, int cx, int cy) {
    BitmapObject* bitmap = AsBitmap(handle);
    if (!bitmap || !IsLiveDC(dc)) {
        return FALSE;
    }
    int w = bitmap->surface->Width(), h = bitmap->surface->Height();
    w = cx > 0 ? std::min(cx, w) : w;
    h = cy > 0 ? std::min(cy, h) : h;
    BlitSource src{bitmap->surface.get(), bitmap->mono, dc->bkColor, std::nullopt};
    return Transfer(dc, x, y, w, h, src, 0, 0, w, h, SRCCOPY);
}

BOOL DrawTextState(HDC dc, LPCTSTR text, int length, int x, int y, int cx, int cy, bool prefix) {
    if (!text) {
        return FALSE;
    }
    // A length of zero or less means the text runs to its terminating null.
    int count = length > 0 ? length : static_cast<int>(std::strlen(text));
    UINT format = DT_SINGLELINE | DT_NOCLIP | (prefix ? 0 : DT_NOPREFIX);
    RECT rc{x, y, x + cx, y + cy};
    // Only a missing side is measured. With cx = 50 and cy = 0 the right edge stays x + 50 and the
    // bottom comes from the text.
    if (cx <= 0 || cy <= 0) {
        RECT measured{x, y, x, y};
        DrawText(dc, text, count, &measured, format | DT_CALCRECT);
        rc.right = cx > 0 ? rc.right : measured.right;
        rc.bottom = cy > 0 ? rc.bottom : measured.bottom;
    }
    // The text must not paint its background; the caller's mode is put back afterwards.
    int mode = SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text, count, &rc, format);
    SetBkMode(dc, mode);
    return TRUE;
}

}  // namespace

BOOL DrawState(HDC dc, HBRUSH, DRAWSTATEPROC callback, LPARAM data, WPARAM wParam, int x, int y,
               int cx, int cy, UINT flags) {
    if (!IsLiveDC(dc)) {
        return FALSE;
    }
    // Only the normal state is drawn; the disabled and mono looks fall back to it.
    switch (flags & 0x000F) {
        case DST_BITMAP:
            return DrawBitmapState(dc, reinterpret_cast<HBITMAP>(data), x, y, cx, cy);
        case DST_ICON:
            return DrawIconEx(dc, x, y, reinterpret_cast<HICON>(data), cx, cy, 0, nullptr,
                              DI_NORMAL);
        case DST_TEXT:
        case DST_PREFIXTEXT:
            return DrawTextState(dc, reinterpret_cast<LPCTSTR>(data), static_cast<int>(wParam), x,
                                 y, cx, cy, (flags & 0x000F) == DST_PREFIXTEXT);
        case DST_COMPLEX: {
            if (!callback) {
                return FALSE;
            }
            POINT previous{};
            // The callback draws as if its place were (0, 0): with a viewport of (10, 10) and x =
            // 5, its origin lands at x 15.
            OffsetViewportOrgEx(dc, x, y, &previous);
            BOOL done = callback(dc, data, wParam, cx, cy);
            // Restores the saved position instead of moving back by x and y, so viewport changes
            // made by the callback are undone too.
            SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
            return done;
        }
        default:
            return FALSE;
    }
}
