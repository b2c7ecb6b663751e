#pragma once

#include <optional>
#include <string_view>

namespace kv::calc {

// A whole word of decimal digits, ASCII or full-width (０-９, as Chinese input methods
// type them), optionally signed with an ASCII minus; nothing else.
std::optional<int> ReadInteger(std::string_view word);

}  // namespace kv::calc
