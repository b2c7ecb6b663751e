/*
 * Exports the module's two C entry points, one preparing, one returning the browser.
 */
#include "platform/web/browser_module.h"

#include "platform/web/gtk/graphics_driver_preload.h"
#include "platform/web/gtk/sandbox_probe.h"
#include "platform/web/gtk/webkit_browser.h"

extern "C" __attribute__((visibility("default"))) kv::web::Browser* kv_webkit_browser() {
    // Built on the first call; callers must not delete it.
    static kv::web::gtk::WebKitBrowser browser;
    return &browser;
}

// Called on a worker thread, so nothing here may touch GTK.
extern "C" __attribute__((visibility("default"))) void kv_webkit_browser_prepare() {
    kv::web::gtk::SandboxCanRun();
    kv::web::gtk::PreloadGraphicsDriver();
}
