// The drawing area that presents a top-level window's backing surface. Its
// accessible holds the nodes of the layer's window shown there, so the
// controls the layer draws appear inside the native window's tree.
#pragma once

#include <gtk/gtk.h>

#include "platform/win/types.h"

namespace kv::host::gtk {

class GtkAccessibility;

GtkWidget* NewSurfaceArea(GtkAccessibility& accessibility, HWND window);

}  // namespace kv::host::gtk
