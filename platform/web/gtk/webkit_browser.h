// The browser on WebKitGTK 4.1. Nothing of WebKit is started until the
// first view is realised: one web context and one set of settings serve every
// view and go with the last one (webkit_confinement.h says what they allow).
// Every view is related to the first live one, so that all share one page
// process, until that process ends under them.
#pragma once

#include <webkit2/webkit2.h>

#include <deque>
#include <vector>

#include "platform/web/gtk/page_process_watch.h"
#include "platform/web/gtk/sandbox_folders.h"
#include "platform/web/new_window_gate.h"
#include "platform/web/web_browser.h"

namespace kv::web::gtk {

class WebKitView;

class WebKitBrowser final : public Browser {
public:
    bool CanHost(void* nativeContainer) const override;
    std::unique_ptr<NativeView> CreateView(void* nativeContainer, const ViewLook& look,
                                           NativeViewEvents& events) override;

    // For the views: the shared context and settings, made on first use. The
    // context is null when pages cannot be shown safely here.
    WebKitWebContext* Context();
    WebKitSettings* Settings();
    // Realises waiting views one step per turn of the main loop (the web
    // context, then each view's widget, then each view's first load), never
    // while the view's window has a frame queued, so that the window answers
    // input and draws between these long steps. A view asks again for the
    // step after the one it has taken.
    void RequestRealise(WebKitView* view);
    void CancelRealise(WebKitView* view);
    // A live view for a new one to share its page process with, or null.
    WebKitWebView* ProcessPartner() const;
    // Once a shared page process has ended, every view gets its own: one
    // page must not end the other's twice.
    void StopSharing() { sharing_ = false; }
    bool Sharing() const { return sharing_; }
    void ViewRealised(WebKitWebView* web);
    void ViewGone(WebKitWebView* web);
    // One gate for every view's new windows.
    NewWindowGate& NewWindows() { return newWindows_; }

private:
    static gboolean OnRealiseTurn(gpointer self);

    WebKitWebContext* context_ = nullptr;
    WebKitSettings* settings_ = nullptr;
    std::vector<WebKitWebView*> liveViews_;  // realised, first first
    bool sharing_ = true;
    std::deque<WebKitView*> waiting_;  // to be realised, first come first
    guint realiseSource_ = 0;
    int framesWaitedFor_ = 0;  // turns put off in a row for a queued frame
    NewWindowGate newWindows_;
    PageProcessWatch pageProcesses_;  // while a view lives
    SandboxFolders sandboxFolders_;
};

}  // namespace kv::web::gtk
