// The fair web reference's views: what WebKitGTK itself costs to show
// Kelvora's two strips. Two views at the strips' places and sizes load the two
// addresses given (the header strip's, then the bottom strip's) with the
// context, settings and page-process sharing Kelvora's views use
// (webkit_confinement.h), the second view related to the first. They are made
// with the window, as the plainest WebKit program would.
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>

#include "bench/reference/reference_views.h"
#include "platform/web/gtk/webkit_confinement.h"

namespace {

struct Strip {
    int x, y, width, height;
};

// Client pixels of Kelvora's 806 x 627 main window.
constexpr Strip kTop = {295, 8, 468, 60};
constexpr Strip kBottom = {22, 627 - 24, 760, 20};

GtkWidget* AddView(GtkFixed* fixed, const Strip& strip, WebKitWebContext* context,
                   WebKitSettings* settings, WebKitWebView* related, const char* address) {
    GtkWidget* view =
        GTK_WIDGET(related != nullptr ? g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related,
                                                     "settings", settings, nullptr)
                                      : g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                                     "settings", settings, nullptr));
    kv::web::gtk::ConfineView(WEBKIT_WEB_VIEW(view));
    gtk_widget_set_size_request(view, strip.width, strip.height);
    gtk_fixed_put(fixed, view, strip.x, strip.y);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), address);
    return view;
}

}  // namespace

void AddReferenceViews(GtkFixed* fixed, int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "kv-bench-web-reference: give the two strips' addresses\n");
        std::exit(2);
    }
    WebKitWebContext* context = kv::web::gtk::NewConfinedContext();
    if (context == nullptr) {
        std::fprintf(stderr, "kv-bench-web-reference: no sandbox for the page process\n");
        std::exit(1);
    }
    WebKitSettings* settings = kv::web::gtk::NewConfinedSettings();
    GtkWidget* top = AddView(fixed, kTop, context, settings, nullptr, argv[0]);
    AddView(fixed, kBottom, context, settings, WEBKIT_WEB_VIEW(top), argv[1]);
}
