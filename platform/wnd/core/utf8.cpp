/*
 * Handles UTF-8 by testing lead and continuation byte patterns, with CopyToBuffer relying on
 * Utf8PrefixLength so that well-formed text is still cut between characters.
 */
#include "platform/wnd/core/utf8.h"

#include <cstring>

namespace kv::wnd {

WPARAM DecodeFirstCodePoint(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = b(0);
    if (c < 0x80) {
        return c;
    }
    int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (len == 1 || text.size() < static_cast<size_t>(len)) {
        return c;
    }
    // The mask keeps the lead byte's payload: E2 82 AC has len 3, 0xE2 & 0x0F is 2, and the loop
    // builds 0x20AC.
    WPARAM cp = c & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        cp = (cp << 6) | (b(static_cast<size_t>(i)) & 0x3F);
    }
    return cp;
}

size_t Utf8PrefixLength(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text.size();
    }
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;
    }
    return n;
}

int CopyToBuffer(const std::string& text, LPTSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) {
        return 0;
    }
    // One byte is reserved for the terminator, so maxCount 1 gives an empty string.
    size_t n = Utf8PrefixLength(text, static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace kv::wnd
