#include "platform/web/gtk/webkit_engine.h"

#include "platform/web/gtk/webkit_view.h"

namespace kv::web::gtk {
namespace {

// Downloads would write files; a view only shows pages.
void RefuseDownload(WebKitWebContext*, WebKitDownload* download, gpointer) {
    webkit_download_cancel(download);
}

void SetIfPresent(GObject* object, const char* property, gboolean value) {
    // Some switches are gone from newer WebKit; asking for an unknown one
    // only prints a warning.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(object), property) != nullptr) {
        g_object_set(object, property, value, nullptr);
    }
}

}  // namespace

bool WebKitEngine::CanHost(void* nativeContainer) const {
    // Only the GTK host hands out a container, and it is a GtkFixed.
    return nativeContainer != nullptr && GTK_IS_FIXED(nativeContainer);
}

std::unique_ptr<NativeView> WebKitEngine::CreateView(void* nativeContainer, const ViewLook& look,
                                                     NativeViewEvents& events) {
    if (!CanHost(nativeContainer)) {
        return nullptr;
    }
    return std::make_unique<WebKitView>(*this, GTK_FIXED(nativeContainer), look, events);
}

WebKitWebContext* WebKitEngine::Context() {
    if (context_ == nullptr) {
        context_ = webkit_web_context_new_ephemeral();
        webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        g_signal_connect(context_, "download-started", G_CALLBACK(RefuseDownload), nullptr);
    }
    return context_;
}

WebKitSettings* WebKitEngine::Settings() {
    if (settings_ == nullptr) {
        settings_ = webkit_settings_new();
        webkit_settings_set_enable_developer_extras(settings_, FALSE);
        webkit_settings_set_allow_file_access_from_file_urls(settings_, FALSE);
        webkit_settings_set_allow_universal_access_from_file_urls(settings_, FALSE);
        webkit_settings_set_javascript_can_open_windows_automatically(settings_, FALSE);
        webkit_settings_set_enable_write_console_messages_to_stdout(settings_, FALSE);
        SetIfPresent(G_OBJECT(settings_), "enable-plugins", FALSE);
        SetIfPresent(G_OBJECT(settings_), "enable-java", FALSE);
    }
    return settings_;
}

void WebKitEngine::ViewRealised() {
    ++liveViews_;
}

void WebKitEngine::ViewGone() {
    if (--liveViews_ > 0) {
        return;
    }
    // The last view is gone: let WebKit's processes go too.
    g_clear_object(&settings_);
    g_clear_object(&context_);
}

}  // namespace kv::web::gtk

namespace kv::web {

Engine* BuiltInEngine() {
    static gtk::WebKitEngine engine;
    return &engine;
}

}  // namespace kv::web
