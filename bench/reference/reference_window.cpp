// The yardstick for the process figures: the least a GTK 3 program does to
// show what Kelvora shows at first, one 806 x 627 window painting one
// picture. A click anywhere repaints it with the total field's corner filled,
// so the click figures compare like with like.
#include <gtk/gtk.h>

namespace {

constexpr int kWidth = 806;
constexpr int kHeight = 627;
// Kelvora's total field in window pixels (client 568, 543 and the frame).
constexpr GdkRectangle kClickMark = {568, 543, 120, 15};

struct Reference {
    cairo_surface_t* picture = nullptr;
    bool clicked = false;
};

// The picture is made once, the way a program decodes its artwork at start:
// the page ground with a darker header band.
cairo_surface_t* MakePicture() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0xD7 / 255.0, 0xDE / 255.0, 0xE5 / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0x30 / 255.0, 0x60 / 255.0, 0xA0 / 255.0);
    cairo_rectangle(cr, 0, 0, kWidth, 120);
    cairo_fill(cr);
    cairo_destroy(cr);
    return surface;
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    auto* reference = static_cast<Reference*>(data);
    cairo_set_source_surface(cr, reference->picture, 0, 0);
    cairo_paint(cr);
    if (reference->clicked) {
        cairo_set_source_rgb(cr, 0xC6 / 255.0, 0x11 / 255.0, 0);
        gdk_cairo_rectangle(cr, &kClickMark);
        cairo_fill(cr);
    }
    return TRUE;
}

gboolean OnRelease(GtkWidget* widget, GdkEventButton*, gpointer data) {
    auto* reference = static_cast<Reference*>(data);
    reference->clicked = !reference->clicked;
    gtk_widget_queue_draw(widget);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    Reference reference;
    reference.picture = MakePicture();

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Reference");
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    gtk_container_add(GTK_CONTAINER(window), area);
    g_signal_connect(area, "draw", G_CALLBACK(OnDraw), &reference);
    g_signal_connect(area, "button-release-event", G_CALLBACK(OnRelease), &reference);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    cairo_surface_destroy(reference.picture);
    return 0;
}
