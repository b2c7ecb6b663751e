/*
 * Hands the program this module's single engine, made on the first call.
 */
#include "platform/web/gtk/webkit_engine_entry.h"

#include "platform/web/gtk/webkit_engine.h"

extern "C" __attribute__((visibility("default"))) kv::web::Engine* kv_webkit_engine() {
    static kv::web::gtk::WebKitEngine engine;
    return &engine;
}
