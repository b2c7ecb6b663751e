// Formats read through gdk-pixbuf.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/draw/internal/image_readers.h"

namespace kv::draw {

// Decodes a whole image held in memory with a loader made for the one named format, and copies the
// pixels out as one 0xAARRGGBB word each, row after row without padding. Nullopt means no loader
// for that type, failed decoding, or pixels that are not 8-bit RGB.
std::optional<DecodedImage> ReadWithPixbuf(kv::res::ResourceBytes bytes, const char* type) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
    if (!loader) {
        return std::nullopt;
    }
    bool ok = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
    // The close stands left of && so that it runs even after a failed write; a loader must be
    // closed before its last reference goes.
    ok = gdk_pixbuf_loader_close(loader, nullptr) && ok;
    GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    std::optional<DecodedImage> out;
    if (pixbuf && gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
        gdk_pixbuf_get_bits_per_sample(pixbuf) == 8) {
        DecodedImage image;
        image.width = gdk_pixbuf_get_width(pixbuf);
        image.height = gdk_pixbuf_get_height(pixbuf);
        int channels = gdk_pixbuf_get_n_channels(pixbuf);
        bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
        int stride = gdk_pixbuf_get_rowstride(pixbuf);
        const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
        image.argb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
        for (int y = 0; y < image.height; ++y) {
            // Rows are stepped by the rowstride, which may be larger than width * channels.
            const guchar* row = pixels + static_cast<ptrdiff_t>(y) * stride;
            for (int x = 0; x < image.width; ++x) {
                const guchar* p = row + x * channels;
                // Without an alpha channel the pixel counts as opaque: bytes 12 34 56 (hex) become
                // 0xFF123456.
                std::uint32_t a = alpha ? p[3] : 0xFF;
                image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                           static_cast<size_t>(x)] =
                    (a << 24) | (static_cast<std::uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2];
            }
        }
        out = std::move(image);
    }
    // The pixbuf belongs to the loader, so the loader is released only after the pixels were
    // copied.
    g_object_unref(loader);
    return out;
}

}  // namespace kv::draw
