// The yardsticks for the process figures: the least a GTK 3 program does to
// show what Kelvora shows at first, one 806 x 627 window painting one
// picture. With --labels it is the fair one: the same window also drawing the
// first page's texts in the Song-style font at 13 px, since a bare window
// shows nothing of what text rendering costs at start and in memory. A click
// anywhere repaints it with the total field's corner filled, so the click
// figures compare like with like. Built with web views (reference_views.h),
// it is the fair web reference too.
#include <gtk/gtk.h>

#include <cstring>

#include "bench/reference/reference_views.h"

namespace {

constexpr int kWidth = 806;
constexpr int kHeight = 627;
// Kelvora's total field in window pixels (client 568, 543 and the frame).
constexpr GdkRectangle kClickMark = {568, 543, 120, 15};

struct Label {
    int x, y;
    const char* text;
};

// The tabs, the first page's captions, result rows and total, at their
// places in window pixels.
constexpr Label kLabels[] = {
    {100, 120, "双色球复式"}, {290, 120, "双色球胆拖"}, {478, 120, "七乐彩复式"},
    {666, 120, "七乐彩胆拖"}, {140, 186, "红球"},       {290, 186, "中"},
    {480, 186, "蓝球"},       {630, 186, "中"},         {130, 228, "中奖情况"},
    {320, 224, "奖金计算"},   {280, 334, "一等奖注数"}, {410, 334, "￥7574662元"},
    {600, 334, "奖金"},       {280, 368, "二等奖注数"}, {410, 368, "￥223663元"},
    {600, 368, "奖金"},       {280, 398, "三等奖注数"}, {410, 398, "￥3000元"},
    {600, 398, "奖金"},       {280, 436, "四等奖注数"}, {410, 436, "￥200元"},
    {600, 436, "奖金"},       {280, 486, "五等奖注数"}, {410, 486, "￥10元"},
    {600, 486, "奖金"},       {280, 548, "六等奖注数"}, {410, 548, "￥5元"},
    {580, 602, "静态"},
};

struct Reference {
    cairo_surface_t* picture = nullptr;
    PangoLayout* layout = nullptr;  // only with --labels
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

PangoLayout* MakeLayout(GtkWidget* widget) {
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, nullptr);
    PangoFontDescription* font = pango_font_description_from_string("AR PL UMing CN");
    pango_font_description_set_absolute_size(font, 13 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    return layout;
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    auto* reference = static_cast<Reference*>(data);
    cairo_set_source_surface(cr, reference->picture, 0, 0);
    cairo_paint(cr);
    if (reference->layout != nullptr) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (const Label& label : kLabels) {
            pango_layout_set_text(reference->layout, label.text, -1);
            cairo_move_to(cr, label.x, label.y);
            pango_cairo_show_layout(cr, reference->layout);
        }
    }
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
    const bool labels = argc > 1 && std::strcmp(argv[1], "--labels") == 0;
    Reference reference;
    reference.picture = MakePicture();

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Reference");
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    // As in Kelvora's windows: a fixed container with the picture's drawing
    // area and, over it, any web views.
    GtkWidget* fixed = gtk_fixed_new();
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, kWidth, kHeight);
    if (labels) {
        reference.layout = MakeLayout(area);
    }
    gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    gtk_fixed_put(GTK_FIXED(fixed), area, 0, 0);
    gtk_container_add(GTK_CONTAINER(window), fixed);
    const int viewArguments = labels ? 2 : 1;
    AddReferenceViews(GTK_FIXED(fixed), argc - viewArguments, argv + viewArguments);
    g_signal_connect(area, "draw", G_CALLBACK(OnDraw), &reference);
    g_signal_connect(area, "button-release-event", G_CALLBACK(OnRelease), &reference);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    if (reference.layout != nullptr) {
        g_object_unref(reference.layout);
    }
    cairo_surface_destroy(reference.picture);
    return 0;
}
