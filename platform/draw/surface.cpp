#include "platform/draw/surface.h"

#include <cairo.h>
#include <glib.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>

#include "platform/draw/internal/bitmap_cache.h"
#include "platform/draw/internal/dc_state.h"
#include "platform/draw/rect_ops.h"

namespace kv::draw {
namespace {

// Pixel buffers this large are paint buffers and bitmaps (a page's picture
// is about 1.5 MB); the heap keeps what they freed unless told otherwise.
constexpr size_t kLargeBytes = 256 * 1024;
guint g_trimSource = 0;

}  // namespace

// Gives the heap's free memory back to the system a moment after large
// buffers went, once the program has nothing to do (a GLib source only runs
// while the program waits), rather than after every repaint.
void ReturnFreedMemorySoon() {
    if (g_trimSource != 0) {
        return;
    }
    g_trimSource = g_timeout_add_seconds(
        1,
        [](gpointer) -> gboolean {
            g_trimSource = 0;
            malloc_trim(0);
            return G_SOURCE_REMOVE;
        },
        nullptr);
}

Surface::Surface(int width, int height) {
    Allocate(width, height);
}

Surface::Surface(cairo_surface_t* sharedPixels) {
    surface_ = cairo_surface_reference(sharedPixels);
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    data_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
    stride_ = cairo_image_surface_get_stride(surface_);
    shared_ = true;
}

void Surface::CopyShared() {
    cairo_surface_t* from = surface_;
    const std::uint32_t* rows = data_;
    const int stride = stride_;
    surface_ = nullptr;
    shared_ = false;
    const RECT damage = damage_;
    Allocate(width_, height_);
    damage_ = damage;
    const size_t rowBytes = static_cast<size_t>(width_) * sizeof(std::uint32_t);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(reinterpret_cast<BYTE*>(data_) + static_cast<ptrdiff_t>(y) * stride_,
                    reinterpret_cast<const BYTE*>(rows) + static_cast<ptrdiff_t>(y) * stride,
                    rowBytes);
    }
    cairo_surface_mark_dirty(surface_);
    cairo_surface_destroy(from);
}

Surface::~Surface() {
    Release();
}

void Surface::Release() {
    if (!surface_) {
        return;
    }
    const bool large = static_cast<size_t>(stride_) * static_cast<size_t>(height_) >= kLargeBytes;
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    shared_ = false;
    if (large) {
        ReturnFreedMemorySoon();
    }
}

void Surface::Allocate(int width, int height) {
    Release();
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // Too large to allocate: keep an empty surface rather than a broken one.
        cairo_surface_destroy(surface_);
        width_ = height_ = 0;
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 0);
    }
    // cairo hands out image surfaces already cleared to 0: black.
    data_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
    stride_ = cairo_image_surface_get_stride(surface_);
    damage_ = RECT{};
}

void Surface::Resize(int width, int height) {
    Allocate(width, height);
}

COLORREF Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return CLR_INVALID;
    }
    const auto* row = reinterpret_cast<const BYTE*>(Data()) + static_cast<ptrdiff_t>(y) * Stride();
    return FromPixel(reinterpret_cast<const std::uint32_t*>(row)[x]);
}

void Surface::SetPixel(int x, int y, COLORREF color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    *PixelAt(*this, x, y) = ToPixel(color);
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
    AddDamage(RECT{x, y, x + 1, y + 1});
}

void Surface::Fill(COLORREF color) {
    std::uint32_t p = ToPixel(color);
    for (int y = 0; y < height_; ++y) {
        std::fill_n(PixelAt(*this, 0, y), width_, p);
    }
    cairo_surface_mark_dirty(surface_);
    AddDamage(RECT{0, 0, width_, height_});
}

RECT Surface::TakeDamage() {
    RECT d = damage_;
    damage_ = RECT{};
    return d;
}

void Surface::AddDamage(const RECT& rc) {
    RECT bounds{0, 0, width_, height_};
    RECT cut;
    if (!IntersectRect(&cut, &rc, &bounds)) {
        return;
    }
    if (IsRectEmpty(&damage_)) {
        damage_ = cut;
    } else {
        UnionRect(&damage_, &damage_, &cut);
    }
}

}  // namespace kv::draw
