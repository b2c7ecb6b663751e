#include "platform/web/gtk/webkit_view.h"

#include <algorithm>
#include <utility>

#include "platform/shell/open_address.h"
#include "platform/web/address_policy.h"
#include "platform/web/gtk/webkit_engine.h"

namespace kv::web::gtk {
namespace {

WebKitView* Self(gpointer data) {
    return static_cast<WebKitView*>(data);
}

// Without scroll bars the document is cut off at the view's edges and the
// reader cannot scroll it either. As a user sheet it outranks the page's own.
constexpr char kNoScrollSheet[] =
    "html, body { overflow: hidden !important; }\n"
    "::-webkit-scrollbar { display: none !important; width: 0 !important; height: 0 !important; "
    "}\n";

}  // namespace

WebKitView::WebKitView(WebKitEngine& engine, GtkFixed* container, const ViewLook& look,
                       NativeViewEvents& events)
    : engine_(engine), container_(container), look_(look), events_(events) {
    g_object_add_weak_pointer(G_OBJECT(container_), reinterpret_cast<gpointer*>(&container_));
    ScheduleRealise();
}

WebKitView::~WebKitView() {
    if (idleSource_ != 0) {
        g_source_remove(idleSource_);
    }
    if (container_ != nullptr) {
        if (drawnHandler_ != 0) {
            g_signal_handler_disconnect(container_, drawnHandler_);
        }
        g_object_remove_weak_pointer(G_OBJECT(container_),
                                     reinterpret_cast<gpointer*>(&container_));
    }
    if (web_ != nullptr) {
        g_signal_handlers_disconnect_by_data(web_, this);
    }
    if (outer_ != nullptr) {
        gtk_widget_destroy(outer_);
        g_object_unref(outer_);
        engine_.ViewGone();
    }
}

void WebKitView::ScheduleRealise() {
    // Wait for the window's first frame: once the container has been drawn,
    // make the widget when GTK next has nothing more urgent to do.
    if (gtk_widget_get_mapped(GTK_WIDGET(container_))) {
        idleSource_ = g_idle_add(OnIdleRealise, this);
        return;
    }
    drawnHandler_ = g_signal_connect_after(container_, "draw", G_CALLBACK(OnContainerDrawn), this);
}

gboolean WebKitView::OnContainerDrawn(GtkWidget* widget, cairo_t*, gpointer data) {
    WebKitView* self = Self(data);
    g_signal_handler_disconnect(widget, self->drawnHandler_);
    self->drawnHandler_ = 0;
    if (self->idleSource_ == 0) {
        self->idleSource_ = g_idle_add(OnIdleRealise, self);
    }
    return FALSE;
}

gboolean WebKitView::OnIdleRealise(gpointer data) {
    WebKitView* self = Self(data);
    self->idleSource_ = 0;
    self->Realise();
    return G_SOURCE_REMOVE;
}

void WebKitView::Realise() {
    if (container_ == nullptr || web_ != nullptr) {
        return;
    }
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    if (!look_.scrollBars) {
        WebKitUserStyleSheet* sheet =
            webkit_user_style_sheet_new(kNoScrollSheet, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                        WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
        webkit_user_content_manager_add_style_sheet(content, sheet);
        webkit_user_style_sheet_unref(sheet);
    }
    GtkWidget* web =
        GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", engine_.Context(), "settings",
                                engine_.Settings(), "user-content-manager", content, nullptr));
    g_object_unref(content);
    web_ = WEBKIT_WEB_VIEW(web);
    g_signal_connect(web, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(web, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(web, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(web, "create", G_CALLBACK(OnCreate), this);
    gtk_widget_show(web);

    if (look_.border) {
        outer_ = gtk_frame_new(nullptr);
        gtk_frame_set_shadow_type(GTK_FRAME(outer_), GTK_SHADOW_IN);
        gtk_container_add(GTK_CONTAINER(outer_), web);
    } else {
        outer_ = web;
    }
    g_object_ref_sink(outer_);
    engine_.ViewRealised();
    gtk_fixed_put(container_, outer_, bounds_.left, bounds_.top);
    ApplyBounds();
    gtk_widget_set_visible(outer_, visible_);

    if (firstLoad_) {
        Load(*std::exchange(firstLoad_, std::nullopt));
    }
}

void WebKitView::SetBounds(const RECT& bounds) {
    bounds_ = bounds;
    ApplyBounds();
}

void WebKitView::ApplyBounds() {
    if (outer_ == nullptr || container_ == nullptr) {
        return;
    }
    const int width = std::max<int>(0, bounds_.right - bounds_.left);
    const int height = std::max<int>(0, bounds_.bottom - bounds_.top);
    gtk_widget_set_size_request(outer_, width, height);
    gtk_fixed_move(container_, outer_, bounds_.left, bounds_.top);
}

void WebKitView::SetVisible(bool visible) {
    visible_ = visible;
    if (outer_ != nullptr) {
        gtk_widget_set_visible(outer_, visible);
    }
}

void WebKitView::Navigate(const std::string& address) {
    if (!ViewMayOpen(address)) {
        return;
    }
    if (std::optional<std::string> now = queue_.Request(address)) {
        Load(*now);
    }
}

void WebKitView::Load(const std::string& address) {
    if (web_ == nullptr) {
        firstLoad_ = address;
        return;
    }
    awaitingStart_ = true;
    provisional_ = false;
    webkit_web_view_load_uri(web_, address.c_str());
}

void WebKitView::Settle() {
    provisional_ = false;
    if (std::optional<std::string> next = queue_.Settled()) {
        Load(*next);
    }
}

void WebKitView::Focus() {
    if (web_ != nullptr) {
        gtk_widget_grab_focus(GTK_WIDGET(web_));
    }
}

void WebKitView::OnLoadChanged(WebKitWebView* web, WebKitLoadEvent event, gpointer data) {
    WebKitView* self = Self(data);
    switch (event) {
        case WEBKIT_LOAD_STARTED:
            self->awaitingStart_ = false;
            self->provisional_ = true;
            break;
        case WEBKIT_LOAD_COMMITTED: {
            if (self->awaitingStart_) {
                break;  // the load before the one just asked for
            }
            const char* uri = webkit_web_view_get_uri(web);
            const std::string address = uri != nullptr ? uri : "";
            const bool ours = self->provisional_;
            // The page may have gone anywhere since (links inside the view):
            // every committed navigation is reported.
            self->events_.OnNavigationCommitted(address);
            if (ours) {
                self->Settle();
            }
            break;
        }
        default:
            break;
    }
}

gboolean WebKitView::OnLoadFailed(WebKitWebView*, WebKitLoadEvent event, gchar* uri, GError*,
                                  gpointer data) {
    WebKitView* self = Self(data);
    if (!self->awaitingStart_ && self->provisional_ && event == WEBKIT_LOAD_STARTED) {
        self->events_.OnNavigationFailed(uri != nullptr ? uri : "");
        self->Settle();
    }
    return TRUE;  // no error page: the view keeps what it showed, or stays hidden
}

gboolean WebKitView::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer) {
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(
                    WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            const char* uri =
                webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            if (uri == nullptr || !ViewMayOpen(uri)) {
                webkit_policy_decision_ignore(decision);
                return TRUE;
            }
            return FALSE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
            // What the view cannot show would become a download.
            if (!webkit_response_policy_decision_is_mime_type_supported(
                    WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
                webkit_policy_decision_ignore(decision);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

GtkWidget* WebKitView::OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
    // A page that asks for a new window gets the desktop's browser instead.
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri != nullptr && DesktopMayOpen(uri)) {
        kv::shell::OpenAddress(uri);
    }
    return nullptr;
}

}  // namespace kv::web::gtk
