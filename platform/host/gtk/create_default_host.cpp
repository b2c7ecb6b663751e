#include <gtk/gtk.h>

#include "platform/draw/text.h"
#include "platform/host/gtk/gtk_host.h"
#include "platform/host/gtk/gtk_theme.h"

namespace kv::host {

std::unique_ptr<Host> CreateDefaultHost() {
    // Only X11: shapes, grabs and window positions are what the layer needs,
    // and other GDK backends do not give them.
    gdk_set_allowed_backends("x11");
    // Fontconfig reads its configuration and caches while GTK starts, rather
    // than when the first window measures its first text.
    kv::draw::BeginFontSetUp();
    gtk::BeginPlainTheme();
    const bool started = gtk_init_check(nullptr, nullptr);
    gtk::EndPlainTheme();
    if (!started) {
        return nullptr;
    }
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) {
        return nullptr;
    }
    return std::make_unique<gtk::GtkHost>(display);
}

}  // namespace kv::host
