// UTF-8, the text encoding of the whole layer: decoding a character, cutting
// without splitting one, copying into fixed buffers, and strict validation.
#pragma once

#include <cstring>
#include <string_view>

#include "platform/win/types.h"

namespace kv::win {

// The first character's code point; 0 for an empty string.
inline WPARAM DecodeFirstCodePoint(std::string_view text) {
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
    WPARAM cp = c & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        cp = (cp << 6) | (b(static_cast<size_t>(i)) & 0x3F);
    }
    return cp;
}

// The length of the longest prefix of at most maxBytes that splits no character.
inline size_t Utf8PrefixLength(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text.size();
    }
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;
    }
    return n;
}

// Copies text into a buffer of maxCount bytes (terminated); answers the bytes copied.
inline int CopyToBuffer(std::string_view text, char* buffer, int maxCount) {
    if (!buffer || maxCount <= 0) {
        return 0;
    }
    size_t n = Utf8PrefixLength(text, static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > s.size()) {
            return false;
        }
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += len;
    }
    return true;
}

}  // namespace kv::win
