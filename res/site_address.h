// The maker's site, fixed at build time (SITE_BASE_URL).
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Scheme and host, without a trailing slash, e.g. "http://www.kelvora.example".
std::string_view SiteBaseUrl();

// The host name of an address: no scheme, user, port or path.
// "http://127.0.0.1:8080/x" gives "127.0.0.1".
std::string HostOfUrl(std::string_view url);

}  // namespace kv
