/*
 * Supplies the site address set by the build and cuts a host name out of an address.
 */
#include "res/site_address.h"

#ifndef KELVORA_SITE_BASE_URL
#error "KELVORA_SITE_BASE_URL must be defined by the build"
#endif

namespace kv {

std::string_view SiteBaseUrl() {
    return KELVORA_SITE_BASE_URL;
}

std::string HostOfUrl(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
    }
    // The path goes before the search for '@', so an '@' inside a path is not taken for a user
    // name.
    url = url.substr(0, url.find_first_of("/?#"));
    if (const auto user = url.rfind('@'); user != std::string_view::npos) {
        url.remove_prefix(user + 1);
    }
    if (url.starts_with('[')) {  // IPv6 literal: keep it bracketed
        // Without a closing bracket, npos + 1 wraps to 0 and the result is empty.
        return std::string(url.substr(0, url.find(']') + 1));
    }
    return std::string(url.substr(0, url.find(':')));
}

}  // namespace kv
