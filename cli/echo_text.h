#pragma once

#include <string>
#include <string_view>

namespace kv::cli {

// Text from the user as it was typed, made safe to echo: every character stays except
// control characters other than the tab and bytes that are not UTF-8, which become '?'.
std::string EchoText(std::string_view text);

// One word the same way (a tab becoming '?' too) in single quotes, cut after `longest`
// characters with "...".
std::string Quoted(std::string_view word, std::size_t longest = 24);

}  // namespace kv::cli
