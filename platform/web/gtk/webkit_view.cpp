#include "platform/web/gtk/webkit_view.h"

#include <algorithm>
#include <utility>

#include "platform/shell/open_address.h"
#include "platform/web/address_policy.h"
#include "platform/web/gtk/webkit_browser.h"
#include "platform/web/gtk/webkit_confinement.h"

namespace kv::web::gtk {
namespace {

WebKitView* Self(gpointer data) {
    return static_cast<WebKitView*>(data);
}

// A load that has not been committed by then has failed: a server that
// accepts and never answers must not hold the view's next load for ever.
constexpr guint kLoadTimeoutMs = 10000;

// Without scroll bars the document is cut off at the view's edges and the
// reader cannot scroll it either. As a user sheet it outranks the page's own.
constexpr char kNoScrollSheet[] =
    "html, body { overflow: hidden !important; }\n"
    "::-webkit-scrollbar { display: none !important; width: 0 !important; height: 0 !important; "
    "}\n";

}  // namespace

WebKitView::WebKitView(WebKitBrowser& browser, GtkFixed* container, const ViewLook& look,
                       NativeViewEvents& events)
    : browser_(browser), container_(container), look_(look), events_(events) {
    g_object_add_weak_pointer(G_OBJECT(container_), reinterpret_cast<gpointer*>(&container_));
    ScheduleRealise();
}

WebKitView::~WebKitView() {
    browser_.CancelRealise(this);
    StopTimer(timeoutSource_);
    StopTimer(failSource_);
    StopTimer(restartSource_);
    if (container_ != nullptr) {
        if (drawnHandler_ != 0) {
            g_signal_handler_disconnect(container_, drawnHandler_);
        }
        g_object_remove_weak_pointer(G_OBJECT(container_),
                                     reinterpret_cast<gpointer*>(&container_));
    }
    if (web_ != nullptr) {
        g_signal_handlers_disconnect_by_data(web_, this);
        // The page process ends now, even when its page is busy in a script
        // or waits on a dialog, rather than when it next looks at its input.
        webkit_web_view_terminate_web_process(web_);
    }
    if (outer_ != nullptr) {
        WebKitWebView* web = DropWidget();
        browser_.ViewGone(web);
    }
}

WebKitWebView* WebKitView::DropWidget() {
    WebKitWebView* web = std::exchange(web_, nullptr);
    g_signal_handlers_disconnect_by_data(web, this);
    gtk_widget_destroy(outer_);
    g_clear_object(&outer_);
    return web;
}

// Set by the GTK host on a window's container once it has drawn a frame the
// layer presented, rather than the ground shown before it.
constexpr char kFramePresented[] = "kv-frame-presented";
// Set by the GTK host on a window's container from a presented frame until it
// is drawn.
constexpr char kFrameQueued[] = "kv-frame-queued";

void WebKitView::ScheduleRealise() {
    // Wait for the window's first real frame: once the container has drawn
    // it, the browser makes the widget when GTK next has nothing more urgent.
    if (gtk_widget_get_mapped(GTK_WIDGET(container_)) &&
        g_object_get_data(G_OBJECT(container_), kFramePresented) != nullptr) {
        browser_.RequestRealise(this);
        return;
    }
    drawnHandler_ = g_signal_connect_after(container_, "draw", G_CALLBACK(OnContainerDrawn), this);
}

gboolean WebKitView::OnContainerDrawn(GtkWidget* widget, cairo_t*, gpointer data) {
    WebKitView* self = Self(data);
    if (g_object_get_data(G_OBJECT(widget), kFramePresented) == nullptr) {
        return FALSE;
    }
    g_signal_handler_disconnect(widget, self->drawnHandler_);
    self->drawnHandler_ = 0;
    self->browser_.RequestRealise(self);
    return FALSE;
}

void WebKitView::Realise() {
    if (container_ == nullptr || browser_.Context() == nullptr) {
        return;  // pages cannot be shown here: the view stays empty and hidden
    }
    if (web_ == nullptr) {
        MakeWidget(browser_.ProcessPartner());
        // The first load sets up WebKit's drawing and starts the page process:
        // a long step of its own.
        if (firstLoad_) {
            browser_.RequestRealise(this);
        }
    } else if (firstLoad_) {
        Load(*std::exchange(firstLoad_, std::nullopt));
    }
}

bool WebKitView::FrameQueued() const {
    return container_ != nullptr && gtk_widget_get_mapped(GTK_WIDGET(container_)) &&
           g_object_get_data(G_OBJECT(container_), kFrameQueued) != nullptr;
}

void WebKitView::MakeWidget(WebKitWebView* partner) {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    if (!look_.scrollBars) {
        WebKitUserStyleSheet* sheet =
            webkit_user_style_sheet_new(kNoScrollSheet, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                        WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
        webkit_user_content_manager_add_style_sheet(content, sheet);
        webkit_user_style_sheet_unref(sheet);
    }
    // A view related to another shares its page process, and its context.
    GtkWidget* web = GTK_WIDGET(
        partner != nullptr
            ? g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", partner, "settings",
                           browser_.Settings(), "user-content-manager", content, nullptr)
            : g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", browser_.Context(), "settings",
                           browser_.Settings(), "user-content-manager", content, nullptr));
    g_object_unref(content);
    web_ = WEBKIT_WEB_VIEW(web);
    sharesProcess_ = browser_.Sharing();
    g_signal_connect(web, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(web, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(web, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(web, "create", G_CALLBACK(OnCreate), this);
    g_signal_connect(web, "authenticate", G_CALLBACK(OnAuthenticate), this);
    g_signal_connect(web, "web-process-terminated", G_CALLBACK(OnProcessGone), this);
    g_signal_connect(web, "button-press-event", G_CALLBACK(OnUserInput), this);
    g_signal_connect(web, "key-press-event", G_CALLBACK(OnUserInput), this);
    ConfineView(web_);
    gtk_widget_show(web);

    if (look_.border) {
        outer_ = gtk_frame_new(nullptr);
        gtk_frame_set_shadow_type(GTK_FRAME(outer_), GTK_SHADOW_IN);
        gtk_container_add(GTK_CONTAINER(outer_), web);
    } else {
        outer_ = web;
    }
    g_object_ref_sink(outer_);
    browser_.ViewRealised(web_);
    gtk_fixed_put(container_, outer_, bounds_.left, bounds_.top);
    ApplyBounds();
    SetVisible(visible_);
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
        gtk_widget_set_visible(outer_, visible_ && !processGone_);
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
    loading_ = address;
    StopTimer(timeoutSource_);
    timeoutSource_ = g_timeout_add(kLoadTimeoutMs, OnLoadTimeout, this);
    webkit_web_view_load_uri(web_, address.c_str());
}

bool WebKitView::LoadPending() const {
    return awaitingStart_ || provisional_;
}

void WebKitView::Settle() {
    awaitingStart_ = false;
    provisional_ = false;
    StopTimer(timeoutSource_);
    StopTimer(failSource_);
    if (std::optional<std::string> next = queue_.Settled()) {
        Load(*next);
    }
}

void WebKitView::Fail() {
    if (!LoadPending()) {
        return;
    }
    // Whatever WebKit still reports of this load is no longer ours.
    awaitingStart_ = false;
    provisional_ = false;
    webkit_web_view_stop_loading(web_);
    events_.OnNavigationFailed(loading_);
    Settle();
}

void WebKitView::StopTimer(guint& source) {
    if (source != 0) {
        g_source_remove(source);
        source = 0;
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
            // A load that another address waits on is not the view's own
            // page: the view shows nothing of it. Once its own page is in,
            // the page may go anywhere (links inside the view), and every
            // committed navigation is reported.
            if (ours && !self->queue_.Waiting()) {
                self->ownPageIn_ = true;
            }
            if (self->ownPageIn_) {
                // A page in a new process: whatever the last one did, this
                // one is there to be shown. The window may have been shown
                // already while the process was gone, and showing a visible
                // window again tells the view nothing, so the view shows
                // itself as its window is.
                if (std::exchange(self->processGone_, false)) {
                    self->SetVisible(self->visible_);
                }
                self->shown_ = address;
                self->events_.OnNavigationCommitted(address);
            }
            if (ours) {
                self->Settle();
            }
            break;
        }
        default:
            break;
    }
}

gboolean WebKitView::OnLoadFailed(WebKitWebView*, WebKitLoadEvent event, gchar*, GError*,
                                  gpointer data) {
    WebKitView* self = Self(data);
    // Failed before it was committed, redirected or not.
    if (!self->awaitingStart_ && self->provisional_ && event != WEBKIT_LOAD_COMMITTED &&
        event != WEBKIT_LOAD_FINISHED) {
        self->Fail();
    }
    return TRUE;  // no error page: the view keeps what it showed, or stays hidden
}

gboolean WebKitView::OnLoadTimeout(gpointer data) {
    WebKitView* self = Self(data);
    self->timeoutSource_ = 0;
    self->Fail();
    return G_SOURCE_REMOVE;
}

void WebKitView::FailSoon() {
    if (LoadPending() && failSource_ == 0) {
        failSource_ = g_idle_add(OnFailSoon, this);
    }
}

gboolean WebKitView::OnFailSoon(gpointer data) {
    WebKitView* self = Self(data);
    self->failSource_ = 0;
    self->Fail();
    return G_SOURCE_REMOVE;
}

gboolean WebKitView::OnAuthenticate(WebKitWebView*, WebKitAuthenticationRequest* request,
                                    gpointer data) {
    // No page asks the user for a password; a load that wants one has failed.
    webkit_authentication_request_cancel(request);
    WebKitView* self = Self(data);
    self->FailSoon();
    return TRUE;
}

void WebKitView::OnProcessGone(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
    // The page process crashed, outgrew its memory or was ended: its page is
    // gone, and the view hides until a page commits again.
    WebKitView* self = Self(data);
    self->processGone_ = true;
    self->SetVisible(self->visible_);
    if (!self->sharesProcess_) {
        self->FailSoon();
    } else if (self->restartSource_ == 0) {
        self->restartSource_ = g_idle_add(OnRestart, self);
    }
}

gboolean WebKitView::OnRestart(gpointer data) {
    WebKitView* self = Self(data);
    self->restartSource_ = 0;
    self->Restart();
    return G_SOURCE_REMOVE;
}

void WebKitView::Restart() {
    // What ended the shared process may have been the other view's page. The
    // view goes on in a process of its own, so that no page can end it again
    // but its own, and asks there once more for its load or its page.
    if (container_ == nullptr || web_ == nullptr) {
        return;
    }
    browser_.StopSharing();
    // The old view stays allocated until the browser has let it go: a new
    // view made at its freed address would be let go with it, and with the
    // last live view gone the browser ends its memory cap and its context.
    WebKitWebView* old = WEBKIT_WEB_VIEW(g_object_ref(web_));
    DropWidget();
    MakeWidget(nullptr);
    browser_.ViewGone(old);
    g_object_unref(old);
    if (failSource_ != 0) {
        return;  // the load had failed already
    }
    if (LoadPending()) {
        Load(loading_);
    } else if (ownPageIn_ && !shown_.empty()) {
        if (std::optional<std::string> address = queue_.Request(shown_)) {
            Load(*address);
        }
    }
}

gboolean WebKitView::OnUserInput(GtkWidget*, GdkEvent*, gpointer data) {
    Self(data)->browser_.NewWindows().UserGesture();
    return FALSE;
}

gboolean WebKitView::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer data) {
    WebKitView* self = Self(data);
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(
                    WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            const char* uri =
                webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
            if (uri == nullptr || !(newWindow ? DesktopMayOpen(uri) : ViewMayOpen(uri))) {
                webkit_policy_decision_ignore(decision);
                // A redirect of the load away from the web ends that load,
                // once WebKit is out of this call.
                if (!newWindow && webkit_navigation_action_is_redirect(action)) {
                    self->FailSoon();
                }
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

GtkWidget* WebKitView::OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
    // A page that asks for a new window gets the desktop's browser instead,
    // once for a click or key of the user's, and only a few times a minute.
    WebKitView* self = Self(data);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri != nullptr && DesktopMayOpen(uri) && webkit_navigation_action_is_user_gesture(action) &&
        self->browser_.NewWindows().MayOpen(NewWindowGate::Clock::now())) {
        kv::shell::OpenAddress(uri);
    }
    return nullptr;
}

}  // namespace kv::web::gtk
