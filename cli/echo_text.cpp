/*
 * Copies user text one character at a time, putting '?' for what must not be echoed.
 * SequenceLength decodes and validates the character at the front, and AppendSafe loops over it,
 * so limits count characters, not bytes. EchoText and Quoted differ in the limit they pass and in
 * whether a tab survives.
 */
#include "cli/echo_text.h"

#include <cstdint>

namespace kv::cli {
namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t SequenceLength(std::string_view text, char32_t& codePoint) {
    // Byte 0 is read before the size is checked, so text must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000, codePoint = lead & 0x07;
    } else {
        // This leaves continuation bytes, 0xC0 and 0xC1, which could start only overlong forms,
        // and 0xF5 upwards, which would pass 0x10FFFF.
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lowest || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Appends at most `longest` characters of text; false when some were left out.
bool AppendSafe(std::string& out, std::string_view text, std::size_t longest, bool keepTabs) {
    std::size_t characters = 0;
    while (!text.empty()) {
        // Tested only while text remains, so a word of exactly `longest` characters counts as
        // whole.
        if (characters == longest) {
            return false;
        }
        char32_t codePoint = 0;
        const std::size_t length = SequenceLength(text, codePoint);
        // A malformed byte is dropped alone so that a good character after it survives: E4 41
        // gives "?A". A two-byte control such as C2 85 becomes a single '?'.
        if (length == 0 || (IsControl(codePoint) && !(keepTabs && codePoint == '\t'))) {
            out += '?';
            text.remove_prefix(length == 0 ? 1 : length);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
        ++characters;
    }
    return true;
}

}  // namespace

std::string EchoText(std::string_view text) {
    std::string out;
    AppendSafe(out, text, std::string_view::npos, true);
    return out;
}

std::string Quoted(std::string_view word, std::size_t longest) {
    std::string text = "'";
    if (!AppendSafe(text, word, longest, false)) {
        text += "...";
    }
    return text + "'";
}

}  // namespace kv::cli
