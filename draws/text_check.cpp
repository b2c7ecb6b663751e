/*
 * Checks raw bytes before a parser sees them. One pass moves on by a single ASCII byte or by a
 * whole UTF-8 sequence, and the first fault ends it with the line reached so far. A UTF-8
 * byte-order mark is itself a well-formed sequence, so it passes the check and can be removed
 * afterwards.
 */
#include "draws/text_check.h"

#include <cstdint>

namespace kv::draws {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at text[i], or 0 (overlong forms, surrogates
// and values past U+10FFFF are not well formed).
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range is narrowed for certain leads. E0 9F BF would spell U+07FF,
        // which fits in two bytes, and ED A0 80 would be the surrogate U+D800; both are refused
        // here.
        lo = lead == 0xE0 ? 0xA0 : 0x80;
        hi = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lo = lead == 0xF0 ? 0x90 : 0x80;
        hi = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the bytes after the lead are read, as a sequence may be cut off by the end
    // of the text.
    if (i + length > text.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < lo || second > hi) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::optional<DrawProblem> CheckText(std::string_view text) {
    // Tested first because FF and FE never occur in UTF-8: the loop would report such a file as
    // NotUtf8, which tells the user less.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return DrawProblem{DrawFault::Utf16, 1, {}};
    }
    std::int32_t line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') {
                return DrawProblem{DrawFault::Binary, line, {}};
            }
            // Counting in the ASCII branch is enough, since no byte of a longer UTF-8 sequence
            // equals a line break.
            line += byte == '\n' ? 1 : 0;
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            return DrawProblem{DrawFault::NotUtf8, line, {}};
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace kv::draws
