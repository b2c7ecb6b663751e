// Whole numbers as people type them, for the parsers of tickets, draws and commands.
#pragma once

#include <optional>
#include <string_view>

namespace kv::engine {

// A whole word of decimal digits, ASCII or full-width (０-９, as Chinese input methods
// type them), optionally signed with an ASCII minus; nothing else.
std::optional<int> ReadInteger(std::string_view word);

}  // namespace kv::engine
