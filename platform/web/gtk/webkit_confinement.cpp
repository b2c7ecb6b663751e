#include "platform/web/gtk/webkit_confinement.h"

#include "platform/web/gtk/paste_guard.h"
#include "platform/web/gtk/sandbox_probe.h"

namespace kv::web::gtk {
namespace {

// A web process that grows past this is killed: the strips show small pages,
// and no page may take the machine's memory with it.
constexpr guint kWebProcessMemoryLimitMb = 512;
// The thresholds are fractions of the limit: of 512 MB, 0.5 is 256 MB and 0.75 is 384 MB, where
// WebKit frees memory with growing force, and 1.0 is the full 512 MB, where the process is killed.
constexpr double kConservativeThreshold = 0.5;
constexpr double kStrictThreshold = 0.75;
constexpr double kKillThreshold = 1.0;
constexpr double kMemoryPollSeconds = 0.5;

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

WebKitMemoryPressureSettings* NewMemorySettings() {
    WebKitMemoryPressureSettings* memory = webkit_memory_pressure_settings_new();
    webkit_memory_pressure_settings_set_memory_limit(memory, kWebProcessMemoryLimitMb);
    // Each threshold must stay below the next one at every step.
    webkit_memory_pressure_settings_set_kill_threshold(memory, kKillThreshold);
    webkit_memory_pressure_settings_set_strict_threshold(memory, kStrictThreshold);
    webkit_memory_pressure_settings_set_conservative_threshold(memory, kConservativeThreshold);
    webkit_memory_pressure_settings_set_poll_interval(memory, kMemoryPollSeconds);
    return memory;
}

// An alert needs no answer and falls to the default case; a confirm is answered as if cancelled.
gboolean AnswerScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer) {
    switch (webkit_script_dialog_get_dialog_type(dialog)) {
        case WEBKIT_SCRIPT_DIALOG_CONFIRM:
            webkit_script_dialog_confirm_set_confirmed(dialog, FALSE);
            break;
        case WEBKIT_SCRIPT_DIALOG_PROMPT:
            webkit_script_dialog_prompt_set_text(dialog, "");
            break;
        case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
            // No page may keep the view from going on.
            webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
            break;
        default:
            break;
    }
    return TRUE;
}

gboolean Handled(WebKitWebView*, gpointer) {
    return TRUE;
}

// Print and show-notification pass one argument more than enter-fullscreen, hence a second handler
// with the same answer.
gboolean HandledWith(WebKitWebView*, gpointer, gpointer) {
    return TRUE;
}

gboolean CancelFileChooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer) {
    // Returning TRUE only keeps WebKit's own chooser from opening; the cancel is what answers the
    // page.
    webkit_file_chooser_request_cancel(request);
    return TRUE;
}

gboolean CancelColourChooser(WebKitWebView*, WebKitColorChooserRequest* request, gpointer) {
    webkit_color_chooser_request_cancel(request);
    return TRUE;
}

gboolean DenyPermission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    return TRUE;
}

gboolean AnswerDenied(WebKitWebView*, WebKitPermissionStateQuery* query, gpointer) {
    // Scripts that ask for the state beforehand get the same answer DenyPermission would give
    // them.
    webkit_permission_state_query_finish(query, WEBKIT_PERMISSION_STATE_DENIED);
    return TRUE;
}

// WebKit's own menu would open a window of its own over the calculator and
// take the click that closes it; the page still sees its right click.
gboolean NoContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                       gpointer) {
    return TRUE;
}

// WebKit's helpers inherit this environment. A page process asked what an
// answer of unknown type is would start GStreamer, which writes its registry
// of plug-ins to the cache folder; where the session has no runtime folder,
// the network process's reader of the desktop's proxy settings would make
// its shared file in the cache folder instead.
void KeepHelpersOffTheDisk() {
    g_setenv("GST_REGISTRY_DISABLE", "yes", TRUE);
    if (g_strcmp0(g_get_user_runtime_dir(), g_get_user_cache_dir()) == 0) {
        g_setenv("GSETTINGS_BACKEND", "memory", TRUE);
    }
}

}  // namespace

WebKitWebContext* NewConfinedContext() {
    // WebKit cannot start a page process in a sandbox that cannot run, and it
    // would end this program trying: without one, no page is shown.
    if (!SandboxCanRun()) {
        return nullptr;
    }
    KeepHelpersOffTheDisk();
    WebKitMemoryPressureSettings* memory = NewMemorySettings();
    webkit_website_data_manager_set_memory_pressure_settings(memory);
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
    auto* context =
        WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                        "memory-pressure-settings", memory, nullptr));
    g_object_unref(data);
    webkit_memory_pressure_settings_free(memory);
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    g_signal_connect(context, "download-started", G_CALLBACK(RefuseDownload), nullptr);
    return context;
}

WebKitSettings* NewConfinedSettings() {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_top_navigation_to_data_urls(settings, FALSE);
    // Stops windows a script opens on its own; one that follows a click can still reach the view's
    // create handler, which decides there.
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_javascript_can_access_clipboard(settings, FALSE);
    webkit_settings_set_allow_modal_dialogs(settings, FALSE);
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, FALSE);
    webkit_settings_set_enable_fullscreen(settings, FALSE);
    webkit_settings_set_enable_html5_database(settings, FALSE);
    webkit_settings_set_enable_html5_local_storage(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);
    // What the strips never need, and what would start audio and video.
    webkit_settings_set_enable_media(settings, FALSE);
    webkit_settings_set_enable_mediasource(settings, FALSE);
    webkit_settings_set_enable_media_stream(settings, FALSE);
    webkit_settings_set_enable_media_capabilities(settings, FALSE);
    webkit_settings_set_enable_encrypted_media(settings, FALSE);
    webkit_settings_set_enable_webaudio(settings, FALSE);
    webkit_settings_set_enable_webrtc(settings, FALSE);
    webkit_settings_set_enable_webgl(settings, FALSE);
    webkit_settings_set_media_playback_requires_user_gesture(settings, TRUE);
    SetIfPresent(G_OBJECT(settings), "enable-plugins", FALSE);
    SetIfPresent(G_OBJECT(settings), "enable-java", FALSE);
    SetIfPresent(G_OBJECT(settings), "enable-offline-web-application-cache", FALSE);
    return settings;
}

void ConfineView(WebKitWebView* view) {
    g_signal_connect(view, "script-dialog", G_CALLBACK(AnswerScriptDialog), nullptr);
    g_signal_connect(view, "print", G_CALLBACK(HandledWith), nullptr);
    g_signal_connect(view, "run-file-chooser", G_CALLBACK(CancelFileChooser), nullptr);
    g_signal_connect(view, "run-color-chooser", G_CALLBACK(CancelColourChooser), nullptr);
    g_signal_connect(view, "permission-request", G_CALLBACK(DenyPermission), nullptr);
    g_signal_connect(view, "query-permission-state", G_CALLBACK(AnswerDenied), nullptr);
    g_signal_connect(view, "show-notification", G_CALLBACK(HandledWith), nullptr);
    g_signal_connect(view, "enter-fullscreen", G_CALLBACK(Handled), nullptr);
    g_signal_connect(view, "context-menu", G_CALLBACK(NoContextMenu), nullptr);
    RefusePastes(view);
}

}  // namespace kv::web::gtk
