#include "platform/shell/open_address.h"

#include <gio/gio.h>

namespace kv::shell {

bool OpenAddress(const std::string& address) {
    // Only a real URI: a bare word would otherwise be taken for a local file.
    char* scheme = g_uri_parse_scheme(address.c_str());
    if (scheme == nullptr) {
        return false;
    }
    g_free(scheme);
    GError* error = nullptr;
    const gboolean ok = g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error);
    if (error != nullptr) {
        g_error_free(error);
    }
    return ok != FALSE;
}

}  // namespace kv::shell
