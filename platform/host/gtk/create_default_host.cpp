#include <gtk/gtk.h>

#include "platform/host/gtk/gtk_host.h"

namespace kv::host {

std::unique_ptr<Host> CreateDefaultHost() {
    // Only X11: shapes, grabs and window positions are what the layer needs,
    // and other GDK backends do not give them.
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr)) {
        return nullptr;
    }
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) {
        return nullptr;
    }
    return std::make_unique<gtk::GtkHost>(display);
}

}  // namespace kv::host
