// Icon and cursor pictures of the layer as GDK objects.
#pragma once

#include <gdk/gdk.h>

#include "platform/host/host.h"

namespace kv::host::gtk {

// A new pixbuf (RGBA, not premultiplied) with the image's pixels; null for an
// empty image. The caller owns the reference.
GdkPixbuf* PixbufFromImage(const Image& image);

// A new cursor for the shape; null when the display cannot make it (the
// window then keeps its parent's cursor). The caller owns the reference.
GdkCursor* CursorFromShape(GdkDisplay* display, const CursorShape& shape);

}  // namespace kv::host::gtk
