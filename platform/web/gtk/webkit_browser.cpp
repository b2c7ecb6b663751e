#include "platform/web/gtk/webkit_browser.h"

#include <algorithm>

#include "platform/web/gtk/helper_processes.h"
#include "platform/web/gtk/webkit_confinement.h"
#include "platform/web/gtk/webkit_view.h"

namespace kv::web::gtk {
namespace {

// While a window's frame is queued, the next long step waits in short steps
// for it to be drawn, though never longer than a few frames.
constexpr guint kFrameWaitMs = 4;
constexpr int kMostFramesWaitedFor = 25;

}  // namespace

bool WebKitBrowser::CanHost(void* nativeContainer) const {
    // Only the GTK host hands out a container, and it is a GtkFixed.
    return nativeContainer != nullptr && GTK_IS_FIXED(nativeContainer);
}

std::unique_ptr<NativeView> WebKitBrowser::CreateView(void* nativeContainer, const ViewLook& look,
                                                      NativeViewEvents& events) {
    if (!CanHost(nativeContainer)) {
        return nullptr;
    }
    return std::make_unique<WebKitView>(*this, GTK_FIXED(nativeContainer), look, events);
}

WebKitWebContext* WebKitBrowser::Context() {
    if (context_ == nullptr) {
        sandboxFolders_.NoteBefore();
        context_ = NewConfinedContext();
    }
    return context_;
}

WebKitSettings* WebKitBrowser::Settings() {
    if (settings_ == nullptr) {
        settings_ = NewConfinedSettings();
    }
    return settings_;
}

void WebKitBrowser::RequestRealise(WebKitView* view) {
    if (std::find(waiting_.begin(), waiting_.end(), view) == waiting_.end()) {
        waiting_.push_back(view);
    }
    if (realiseSource_ == 0) {
        realiseSource_ = g_idle_add(OnRealiseTurn, this);
    }
}

void WebKitBrowser::CancelRealise(WebKitView* view) {
    std::erase(waiting_, view);
}

gboolean WebKitBrowser::OnRealiseTurn(gpointer data) {
    auto* self = static_cast<WebKitBrowser*>(data);
    if (!self->waiting_.empty() && self->waiting_.front()->FrameQueued() &&
        self->framesWaitedFor_ < kMostFramesWaitedFor) {
        // A long step now would hold back the frame: let it go first.
        ++self->framesWaitedFor_;
        self->realiseSource_ = g_timeout_add(kFrameWaitMs, OnRealiseTurn, self);
        return G_SOURCE_REMOVE;
    }
    self->framesWaitedFor_ = 0;
    // Without a context nothing is shown, and the views' steps take no time.
    const bool contextMade =
        self->context_ == nullptr && !self->waiting_.empty() && self->Context() != nullptr;
    if (!contextMade && !self->waiting_.empty()) {
        WebKitView* view = self->waiting_.front();
        self->waiting_.pop_front();
        view->Realise();
    }
    self->realiseSource_ = self->waiting_.empty() ? 0 : g_idle_add(OnRealiseTurn, self);
    return G_SOURCE_REMOVE;
}

WebKitWebView* WebKitBrowser::ProcessPartner() const {
    return !sharing_ || liveViews_.empty() ? nullptr : liveViews_.front();
}

void WebKitBrowser::ViewRealised(WebKitWebView* web) {
    liveViews_.push_back(web);
    pageProcesses_.Start();
}

void WebKitBrowser::ViewGone(WebKitWebView* web) {
    std::erase(liveViews_, web);
    if (!liveViews_.empty()) {
        return;
    }
    // The last view is gone: let WebKit's processes go too.
    pageProcesses_.Stop();
    sharing_ = true;
    g_clear_object(&settings_);
    g_clear_object(&context_);
    EndHelperProcesses();
    sandboxFolders_.RemoveOurs();
}

}  // namespace kv::web::gtk
