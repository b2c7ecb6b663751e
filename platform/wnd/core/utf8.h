// Small UTF-8 helpers for text that crosses the window manager.
#pragma once

#include <string>

#include "platform/win/types.h"

namespace kv::wnd {

// The first character's code point; 0 for an empty string.
WPARAM DecodeFirstCodePoint(const std::string& text);
// Cuts text to at most maxBytes without splitting a character.
size_t Utf8PrefixLength(const std::string& text, size_t maxBytes);
// Copies text into a buffer of maxCount bytes (terminated); answers the bytes copied.
int CopyToBuffer(const std::string& text, LPTSTR buffer, int maxCount);

}  // namespace kv::wnd
