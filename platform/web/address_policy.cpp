/*
 * Decides by scheme which addresses may be opened. Both checks rely on SchemeOf and accept a fixed
 * list, so an unknown or unreadable scheme is refused.
 */
#include "platform/web/address_policy.h"

namespace kv::web {
namespace {

constexpr bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// Nothing is trimmed, so an address with a leading space has no scheme.
std::string SchemeOf(std::string_view address) {
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ":".
    if (address.empty() || !IsAlpha(address.front())) {
        return {};
    }
    std::string scheme;
    for (char c : address) {
        if (c == ':') {
            return scheme;
        }
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') {
            return {};
        }
        scheme.push_back(Lower(c));
    }
    // The text ended without a colon, as in "index.html".
    return {};
}

bool ViewMayOpen(std::string_view address) {
    const std::string scheme = SchemeOf(address);
    if (scheme == "http" || scheme == "https") {
        return true;
    }
    // The empty document, and a frame's inline one, hold only what the page
    // itself wrote.
    if (scheme == "about") {
        // The scheme is as long as in the address, so this skips "about:". The rest must match
        // exactly, including case.
        const std::string_view what = address.substr(scheme.size() + 1);
        return what == "blank" || what == "srcdoc";
    }
    return false;
}

bool DesktopMayOpen(std::string_view address) {
    const std::string scheme = SchemeOf(address);
    return scheme == "http" || scheme == "https";
}

}  // namespace kv::web
