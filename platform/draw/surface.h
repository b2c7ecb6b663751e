// Pixel buffers that DCs draw into, and DCs made on them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/draw/gdi_types.h"

using cairo_surface_t = struct _cairo_surface;

namespace kv::draw {

// A 32-bit xRGB pixel buffer (0x00RRGGBB words in native byte order), held
// in a cairo image surface. The top byte of a word is never read (cairo may
// set it when it draws), so plain copies move whole rows as they are.
class Surface {
public:
    // Starts black.
    Surface(int width, int height);
    // Reads the pixels of another image surface (one that is never drawn
    // into) until the first write, which copies them: see Own.
    explicit Surface(cairo_surface_t* sharedPixels);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // CLR_INVALID outside the surface.
    COLORREF Pixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);
    void Fill(COLORREF color);
    // Gives a new size; the contents are lost (black).
    void Resize(int width, int height);

    // Raw rows for presenting and pixel loops; Stride is in bytes. Kept here
    // rather than asked of cairo, since drawing reads them for every row.
    // The writable rows are this surface's own.
    std::uint32_t* Data() {
        Own();
        return data_;
    }
    const std::uint32_t* Data() const { return data_; }
    int Stride() const { return stride_; }
    // Drawing through cairo must Own the pixels first (DCs do).
    cairo_surface_t* CairoSurface() const { return surface_; }
    // Copies shared pixels into pixels of its own; nothing when they are.
    void Own() {
        if (shared_) {
            CopyShared();
        }
    }

    // The box round every pixel drawn since the last TakeDamage.
    RECT Damage() const { return damage_; }
    RECT TakeDamage();
    void AddDamage(const RECT& rc);

private:
    void Allocate(int width, int height);
    void Release();
    void CopyShared();

    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    std::uint32_t* data_ = nullptr;
    int stride_ = 0;
    bool shared_ = false;
    RECT damage_{};
};

// A DC drawing into the surface with logical (0, 0) at origin (surface
// pixels), cut to clip (surface pixels; copied; null for the whole surface).
// Free it with DeleteDC.
HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, HRGN clip);

// What a DC draws into: its surface (the selected bitmap's for a memory
// DC), where its logical origin lies on it, and the box drawing is cut to.
std::shared_ptr<Surface> DCSurface(HDC dc);
POINT DCOrigin(HDC dc);
RECT DCClipBoxOnSurface(HDC dc);
bool IsMemoryDC(HDC dc);

// The pixels of a bitmap, shared with it.
std::shared_ptr<Surface> BitmapSurface(HBITMAP bitmap);

}  // namespace kv::draw
