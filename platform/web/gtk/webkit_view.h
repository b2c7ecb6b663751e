// One view on a WebKitWebView, a child of a top-level window's GtkFixed.
// The WebKit widget is made only once the window has presented its first
// frame, so that starting WebKit never delays the window; until then the
// view keeps its place, visibility and first address, and applies them when
// the widget is there.
#pragma once

#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "platform/web/navigation_queue.h"
#include "platform/web/web_browser.h"

namespace kv::web::gtk {

class WebKitBrowser;

class WebKitView final : public NativeView {
public:
    WebKitView(WebKitBrowser& browser, GtkFixed* container, const ViewLook& look,
               NativeViewEvents& events);
    ~WebKitView() override;
    WebKitView(const WebKitView&) = delete;
    WebKitView& operator=(const WebKitView&) = delete;

    void SetBounds(const RECT& bounds) override;
    void SetVisible(bool visible) override;
    void Navigate(const std::string& address) override;
    void Focus() override;
    // Makes the WebKit widget; the browser calls it once the window has shown
    // Makes the WebKit widget, and in a later call starts its first load; the
    // browser calls it once the window has shown its first frame.
    void Realise();
    // The view's window has a frame queued that it has not drawn yet.
    bool FrameQueued() const;

private:
    static gboolean OnContainerDrawn(GtkWidget*, cairo_t*, gpointer self);
    static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent event, gchar* uri, GError*,
                                 gpointer self);
    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
    static GtkWidget* OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer self);
    static gboolean OnAuthenticate(WebKitWebView*, WebKitAuthenticationRequest* request,
                                   gpointer self);
    static void OnProcessGone(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self);
    static gboolean OnUserInput(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean OnLoadTimeout(gpointer self);
    static gboolean OnFailSoon(gpointer self);
    static gboolean OnRestart(gpointer self);

    void ScheduleRealise();
    void Load(const std::string& address);
    // The current load is over (committed or failed): on to the next.
    void Settle();
    // The current load has failed, whatever WebKit says of it later.
    void Fail();
    // The same, once WebKit is out of the call that said so.
    void FailSoon();
    // The shared page process has ended under the view: go on in a new
    // widget with a process of its own, and ask again for what it had.
    void Restart();
    void MakeWidget(WebKitWebView* partner);
    // Takes the widget out of the container; its handlers are gone.
    WebKitWebView* DropWidget();
    bool LoadPending() const;
    static void StopTimer(guint& source);
    void ApplyBounds();

    WebKitBrowser& browser_;
    GtkFixed* container_;  // weak: null once the window has gone
    const ViewLook look_;
    NativeViewEvents& events_;

    GtkWidget* outer_ = nullptr;  // the child of the container: the frame or the view
    WebKitWebView* web_ = nullptr;
    gulong drawnHandler_ = 0;

    RECT bounds_{};
    bool visible_ = false;
    NavigationQueue queue_;
    std::optional<std::string> firstLoad_;  // asked for before the widget was there
    // A load has been handed to WebKit and WebKit has not yet said it started;
    // whatever it reports meanwhile belongs to the load before.
    bool awaitingStart_ = false;
    bool provisional_ = false;    // started, neither committed nor failed yet
    std::string loading_;         // the address of the current load
    guint timeoutSource_ = 0;     // fails the current load when it takes too long
    guint failSource_ = 0;        // fails it once WebKit's call is over
    bool ownPageIn_ = false;      // the last address asked for has been committed
    bool processGone_ = false;    // the page process ended under the view
    bool sharesProcess_ = false;  // made while the views shared one process
    guint restartSource_ = 0;     // goes on once WebKit's call is over
    std::string shown_;           // the address of the page last committed
};

}  // namespace kv::web::gtk
