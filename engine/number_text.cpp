#include "engine/number_text.h"

#include <charconv>
#include <string>

namespace kv::engine {
namespace {

// U+FF10 to U+FF19 in UTF-8: EF BC 90 to EF BC 99.
constexpr std::string_view kFullWidthLead = "\xEF\xBC";
constexpr unsigned char kFullWidthZero = 0x90;

std::optional<int> ReadAsciiInteger(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || word.empty()) {
        return std::nullopt;
    }
    return value;
}

// Any other word: more digits, a sign, full-width digits or none at all. Kept apart from
// the one- and two-digit numbers, which then need no stack frame: a stack frame stores
// the answer and reads it back at once, which stalls.
[[gnu::noinline]] std::optional<int> ReadLongerInteger(std::string_view word) {
    if (word.find(kFullWidthLead[0]) == std::string_view::npos) {
        return ReadAsciiInteger(word);
    }
    std::string ascii;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto third = i + 2 < word.size() ? static_cast<unsigned char>(word[i + 2]) : 0;
        if (word.substr(i, 2) == kFullWidthLead && third >= kFullWidthZero &&
            third <= kFullWidthZero + 9) {
            ascii += static_cast<char>('0' + (third - kFullWidthZero));
            i += 2;
        } else {
            ascii += word[i];
        }
    }
    return ReadAsciiInteger(ascii);
}

}  // namespace

std::optional<int> ReadInteger(std::string_view word) {
    // Nearly every number read is one or two ASCII digits: a bet's counts and numbers.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (word.size() == 1 && digit(word[0])) {
        return word[0] - '0';
    }
    if (word.size() == 2 && digit(word[0]) && digit(word[1])) {
        return (word[0] - '0') * 10 + (word[1] - '0');
    }
    return ReadLongerInteger(word);
}

}  // namespace kv::engine
