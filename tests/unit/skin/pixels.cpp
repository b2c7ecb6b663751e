/*
 * Turns bitmaps and drawings into Pixels grids that tests can compare. Pixels are appended row by
 * row from the top left, so (x, y) ends up at index y * width + x. The grids are copies and stay
 * valid once the bitmap or DC behind them is deleted.
 */
#include "tests/unit/skin/pixels.h"

#include <memory>

Pixels ReadBitmap(HBITMAP bitmap) {
    std::shared_ptr<kv::draw::Surface> surface = kv::draw::BitmapSurface(bitmap);
    Pixels out;
    // A bitmap with no surface gives a default Pixels instead of a failure.
    if (!surface) {
        return out;
    }
    out.width = surface->Width();
    out.height = surface->Height();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.px.push_back(surface->Pixel(x, y));
        }
    }
    return out;
}

Pixels ReadResourceBitmap(UINT id) {
    HBITMAP bitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
    Pixels out = ReadBitmap(bitmap);
    ::DeleteObject(bitmap);
    return out;
}

HBITMAP CutBitmap(UINT id, int x, int y, int cx, int cy) {
    HBITMAP source = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
    HDC screen = ::GetDC(nullptr);
    HBITMAP piece = ::CreateCompatibleBitmap(screen, cx, cy);
    HDC from = ::CreateCompatibleDC(screen);
    HDC to = ::CreateCompatibleDC(screen);
    // The old objects are put back before the DCs go, so that source can be deleted and piece is
    // returned selected into no DC.
    HGDIOBJ oldFrom = ::SelectObject(from, source);
    HGDIOBJ oldTo = ::SelectObject(to, piece);
    ::BitBlt(to, 0, 0, cx, cy, from, x, y, SRCCOPY);
    ::SelectObject(from, oldFrom);
    ::SelectObject(to, oldTo);
    ::DeleteDC(from);
    ::DeleteDC(to);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(source);
    return piece;
}

Pixels DrawInto(int cx, int cy, COLORREF background, const std::function<void(CDC*)>& draw) {
    auto surface = std::make_shared<kv::draw::Surface>(cx, cy);
    surface->Fill(background);
    // The surface is held by a shared pointer here, so its pixels can still be read after the DC
    // is deleted.
    HDC hdc = kv::draw::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    {
        CDC dc;
        dc.Attach(hdc);
        draw(&dc);
        // Without this the CDC destructor would delete the handle too, before the DeleteDC below.
        dc.Detach();
    }
    ::DeleteDC(hdc);
    Pixels out{cx, cy, {}};
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x) {
            out.px.push_back(surface->Pixel(x, y));
        }
    }
    return out;
}
