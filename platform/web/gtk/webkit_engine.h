// The browser engine on WebKitGTK 4.1. Nothing of WebKit is started until the
// first view is realised: one web context (ephemeral, so nothing is written
// to disk) and one set of settings serve every view and go with the last one.
#pragma once

#include <webkit2/webkit2.h>

#include "platform/web/web_engine.h"

namespace kv::web::gtk {

class WebKitEngine final : public Engine {
public:
    bool CanHost(void* nativeContainer) const override;
    std::unique_ptr<NativeView> CreateView(void* nativeContainer, const ViewLook& look,
                                           NativeViewEvents& events) override;

    // For the views: the shared context and settings, made on first use.
    WebKitWebContext* Context();
    WebKitSettings* Settings();
    void ViewRealised();
    void ViewGone();

private:
    WebKitWebContext* context_ = nullptr;
    WebKitSettings* settings_ = nullptr;
    int liveViews_ = 0;
};

}  // namespace kv::web::gtk
