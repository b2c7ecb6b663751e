// Whole numbers as people type them, for the parsers of tickets, draws and commands.
#pragma once

#include <optional>
#include <string_view>

namespace kv::engine {

// ReadInteger's part for every word but one or two ASCII digits.
bool ReadLongerInteger(std::string_view word, int& value);

// A whole word of decimal digits, ASCII or full-width (０-９, as Chinese input methods
// type them), optionally signed with an ASCII minus; nothing else. False when the word is
// no number.
inline bool ReadInteger(std::string_view word, int& value) {
    // Nearly every number read is one or two ASCII digits: a bet's counts and numbers. They
    // are read inline, into a plain int: the batch reads millions, and an optional handed
    // on is stored in two parts and read back whole, which stalls.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (word.size() == 1 && digit(word[0])) {
        value = word[0] - '0';
        return true;
    }
    if (word.size() == 2 && digit(word[0]) && digit(word[1])) {
        value = (word[0] - '0') * 10 + (word[1] - '0');
        return true;
    }
    return ReadLongerInteger(word, value);
}

inline std::optional<int> ReadInteger(std::string_view word) {
    int value = 0;
    return ReadInteger(word, value) ? std::optional(value) : std::nullopt;
}

}  // namespace kv::engine
