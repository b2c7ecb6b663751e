/*
 * Converts the layer's ARGB pictures and cursor shapes into GDK objects. A cursor is tried from
 * its own picture first, then by name from the cursor theme, then from the X cursor font, so a bad
 * picture still leads to a usable standard shape. Each object returned is a new reference, and
 * nothing is cached here.
 */
#include "platform/host/gtk/gtk_images.h"

namespace kv::host::gtk {
namespace {

struct NamedCursor {
    const char* name;      // in the desktop's cursor theme
    GdkCursorType legacy;  // in the X cursor font, when there is no theme
};

NamedCursor CursorNames(StandardCursor cursor) {
    switch (cursor) {
        case StandardCursor::Arrow:
            return {"default", GDK_LEFT_PTR};
        case StandardCursor::IBeam:
            return {"text", GDK_XTERM};
        case StandardCursor::Wait:
            return {"wait", GDK_WATCH};
        case StandardCursor::Cross:
            return {"crosshair", GDK_CROSSHAIR};
        case StandardCursor::Hand:
            return {"pointer", GDK_HAND2};
        case StandardCursor::SizeAll:
            return {"move", GDK_FLEUR};
        case StandardCursor::SizeWE:
            return {"ew-resize", GDK_SB_H_DOUBLE_ARROW};
        case StandardCursor::SizeNS:
            return {"ns-resize", GDK_SB_V_DOUBLE_ARROW};
        case StandardCursor::SizeNWSE:
            return {"nwse-resize", GDK_BOTTOM_RIGHT_CORNER};
        case StandardCursor::SizeNESW:
            return {"nesw-resize", GDK_BOTTOM_LEFT_CORNER};
        case StandardCursor::No:
            return {"not-allowed", GDK_X_CURSOR};
    }
    // Reached only by a value outside the cases above, which then gets the arrow.
    return {"default", GDK_LEFT_PTR};
}

}  // namespace

GdkPixbuf* PixbufFromImage(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height) {
        return nullptr;
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, image.width, image.height);
    if (pixbuf == nullptr) {
        return nullptr;
    }
    guchar* rows = gdk_pixbuf_get_pixels(pixbuf);
    // GDK may pad its rows, so each output row starts at a multiple of the stride, not of 4 *
    // width.
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < image.height; ++y) {
        guchar* out = rows + y * stride;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t argb = image.pixels[static_cast<size_t>(y) * image.width + x];
            // Shifts pick the channels, so byte order in memory does not matter: 0x80FF4020 is
            // written as FF 40 20 80.
            out[4 * x + 0] = static_cast<guchar>(argb >> 16);
            out[4 * x + 1] = static_cast<guchar>(argb >> 8);
            out[4 * x + 2] = static_cast<guchar>(argb);
            out[4 * x + 3] = static_cast<guchar>(argb >> 24);
        }
    }
    return pixbuf;
}

GdkCursor* CursorFromShape(GdkDisplay* display, const CursorShape& shape) {
    if (shape.image != nullptr) {
        if (GdkPixbuf* pixbuf = PixbufFromImage(*shape.image)) {
            // GDK refuses a hot spot outside the picture.
            const int hx = CLAMP(static_cast<int>(shape.hotSpot.x), 0, shape.image->width - 1);
            const int hy = CLAMP(static_cast<int>(shape.hotSpot.y), 0, shape.image->height - 1);
            GdkCursor* cursor = gdk_cursor_new_from_pixbuf(display, pixbuf, hx, hy);
            // Our reference goes whether or not the cursor was made; the fallback below does not
            // need the picture.
            g_object_unref(pixbuf);
            if (cursor != nullptr) {
                return cursor;
            }
        }
    }
    const NamedCursor named = CursorNames(shape.standard);
    GdkCursor* cursor = gdk_cursor_new_from_name(display, named.name);
    return cursor != nullptr ? cursor : gdk_cursor_new_for_display(display, named.legacy);
}

}  // namespace kv::host::gtk
