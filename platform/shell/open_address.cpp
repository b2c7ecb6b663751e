/*
 * Checks that the text has a URI scheme, then has GIO launch the scheme's default handler or the
 * application for text/html. Both ways end in Report, which turns GIO's result into a bool and a
 * reason.
 */
#include "platform/shell/open_address.h"

#include <gio/gio.h>

namespace kv::shell {
namespace {

// Only a real URI: a bare word would otherwise be taken for a local file.
bool IsUri(const std::string& address, std::string* error) {
    // Only the presence of a scheme counts: "readme.txt" has none and is refused, "mailto:x"
    // passes. The returned string is a new allocation, hence the g_free.
    char* scheme = g_uri_parse_scheme(address.c_str());
    if (scheme == nullptr) {
        if (error != nullptr) {
            *error = "\"" + address + "\" is not an address";
        }
        return false;
    }
    g_free(scheme);
    return true;
}

// Takes over gerror and frees it. The caller's error string is written only on failure, so success
// leaves it as it was.
bool Report(gboolean ok, GError* gerror, std::string* error) {
    if (gerror != nullptr) {
        if (!ok && error != nullptr) {
            *error = gerror->message;
        }
        g_error_free(gerror);
    }
    return ok != FALSE;
}

}  // namespace

bool OpenAddress(const std::string& address, std::string* error) {
    if (!IsUri(address, error)) {
        return false;
    }
    GError* gerror = nullptr;
    const gboolean ok = g_app_info_launch_default_for_uri(address.c_str(), nullptr, &gerror);
    return Report(ok, gerror, error);
}

bool OpenAsWebPage(const std::string& address, std::string* error) {
    if (!IsUri(address, error)) {
        return false;
    }
    GAppInfo* app = g_app_info_get_default_for_type("text/html", FALSE);
    if (app == nullptr) {
        if (error != nullptr) {
            *error = "no application is set to open web pages";
        }
        return false;
    }
    // A list of one node on the stack: GIO only reads it during the call, so nothing needs
    // freeing.
    GList uris{const_cast<char*>(address.c_str()), nullptr, nullptr};
    GError* gerror = nullptr;
    const gboolean ok = g_app_info_launch_uris(app, &uris, nullptr, &gerror);
    g_object_unref(app);
    return Report(ok, gerror, error);
}

}  // namespace kv::shell
