/*
 * Reads the words the inline ReadInteger passes on, turning full-width digits into ASCII so that
 * one from_chars call judges the whole word.
 */
#include "engine/number_text.h"

#include <charconv>
#include <string>

namespace kv::engine {
namespace {

// U+FF10 to U+FF19 in UTF-8: EF BC 90 to EF BC 99.
constexpr std::string_view kFullWidthLead = "\xEF\xBC";
constexpr unsigned char kFullWidthZero = 0x90;

bool ReadAsciiInteger(std::string_view word, int& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // "12a" stops from_chars early and fails the end check, though `value` is then already 12.
    return error == std::errc{} && end == word.data() + word.size() && !word.empty();
}

}  // namespace

bool ReadLongerInteger(std::string_view word, int& value) {
    if (word.find(kFullWidthLead[0]) == std::string_view::npos) {
        return ReadAsciiInteger(word, value);
    }
    std::string ascii;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // With fewer than three bytes left this is 0, which fails the range test below.
        const auto third = i + 2 < word.size() ? static_cast<unsigned char>(word[i + 2]) : 0;
        if (word.substr(i, 2) == kFullWidthLead && third >= kFullWidthZero &&
            third <= kFullWidthZero + 9) {
            // EF BC 93 gives '0' + 3; the loop's own step passes the third byte.
            ascii += static_cast<char>('0' + (third - kFullWidthZero));
            i += 2;
        } else {
            ascii += word[i];
        }
    }
    return ReadAsciiInteger(ascii, value);
}

}  // namespace kv::engine
