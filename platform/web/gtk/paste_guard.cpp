#include "platform/web/gtk/paste_guard.h"

namespace kv::web::gtk {
namespace {

constexpr guint kMiddleButton = 2;

// Before WebKit's own handlers: TRUE keeps the event from the view.
gboolean RefuseMiddleButton(GtkWidget*, GdkEventButton* event, gpointer) {
    return event->button == kMiddleButton ? TRUE : FALSE;
}

bool IsPasteKey(const GdkEventKey* event) {
    const GdkModifierType modifiers =
        static_cast<GdkModifierType>(event->state & gtk_accelerator_get_default_mod_mask());
    switch (gdk_keyval_to_lower(event->keyval)) {
        case GDK_KEY_v:
            return (modifiers & GDK_CONTROL_MASK) != 0;
        case GDK_KEY_Insert:
        case GDK_KEY_KP_Insert:
            return (modifiers & GDK_SHIFT_MASK) != 0;
        case GDK_KEY_Paste:
            return true;
        default:
            return false;
    }
}

gboolean RefusePasteKey(GtkWidget*, GdkEventKey* event, gpointer) {
    return IsPasteKey(event) ? TRUE : FALSE;
}

}  // namespace

void RefusePastes(WebKitWebView* view) {
    GtkWidget* widget = GTK_WIDGET(view);
    g_signal_connect(widget, "button-press-event", G_CALLBACK(RefuseMiddleButton), nullptr);
    g_signal_connect(widget, "button-release-event", G_CALLBACK(RefuseMiddleButton), nullptr);
    g_signal_connect(widget, "key-press-event", G_CALLBACK(RefusePasteKey), nullptr);
    // Without a drop site GTK offers nothing dragged, from the page itself
    // or from another program, to the view.
    gtk_drag_dest_unset(widget);
}

}  // namespace kv::web::gtk
