#include "platform/web/gtk/webkit_browser_entry.h"

#include "platform/web/gtk/webkit_browser.h"

extern "C" __attribute__((visibility("default"))) kv::web::Browser* kv_webkit_browser() {
    static kv::web::gtk::WebKitBrowser browser;
    return &browser;
}
