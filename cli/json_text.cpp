/*
 * Writes a JSON string literal in one pass, escaping quotes, backslashes and control characters
 * below 0x20. Other bytes are copied unchanged, so the text should already be valid UTF-8.
 */
#include "cli/json_text.h"

#include <cstddef>
#include <cstdio>

namespace kv::calc {
namespace {

bool NeedsEscape(unsigned char c) {
    return c == '"' || c == '\\' || c < 0x20;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    const char* const data = text.data();
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned matters here: where char is signed, UTF-8 bytes from 0x80 up would be negative
        // and be taken for control characters.
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (!NeedsEscape(c)) {
            continue;
        }
        // Runs of plain characters go in whole; batch runs write many of these strings.
        out.append(data + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    // The tail after the last escape, or the whole text when nothing was escaped.
    out.append(data + plainFrom, text.size() - plainFrom);
    out += '"';
}

}  // namespace kv::calc
