/*
 * Builds the text of a launcher from its fields, or gives nullopt if one of them cannot be
 * written. Every field goes through the string escaping; the program path is first quoted as an
 * Exec argument, so it carries two layers that a reader takes off in reverse order.
 */
#include "platform/shell/desktop_entry.h"

#include "platform/win/utf8.h"

namespace kv::shell {
std::optional<std::string> EscapeStringValue(std::string_view text) {
    if (!kv::win::IsValidUtf8(text)) {
        return std::nullopt;
    }
    const size_t firstKept = text.find_first_not_of(' ');
    const size_t lastKept = text.find_last_not_of(' ');
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Spaces inside the text stay as they are: "  a b " becomes \s\sa b\s. In a text of spaces
        // alone both searches give npos, and every space is escaped.
        const bool edgeSpace =
            c == ' ' && (firstKept == std::string_view::npos || i < firstKept || i > lastKept);
        if (edgeSpace) {
            out += "\\s";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            // The cast in this test matters where char is signed: the bytes of a multi-byte UTF-8
            // character would be negative there and be refused as control characters.
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

std::string QuoteExecArgument(std::string_view argument) {
    std::string out = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '%') {
            out += "%%";
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::optional<std::string> FormatDesktopEntry(const LauncherEntry& entry) {
    if (entry.name.empty() || entry.program.empty()) {
        return std::nullopt;
    }
    const auto name = EscapeStringValue(entry.name);
    // Quote first, escape second: a$b becomes "a\$b" and then "a\\$b" in the file, which unescapes
    // to the quoted form again.
    const auto exec = EscapeStringValue(QuoteExecArgument(entry.program));
    const auto path = EscapeStringValue(entry.workingDir);
    const auto icon = EscapeStringValue(entry.icon);
    if (!name || !exec || !path || !icon) {
        return std::nullopt;
    }
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Version=1.0\n";
    text += "Name=" + *name + "\n";
    text += "Exec=" + *exec + "\n";
    if (!path->empty()) {
        text += "Path=" + *path + "\n";
    }
    if (!icon->empty()) {
        text += "Icon=" + *icon + "\n";
    }
    text += "Terminal=false\n";
    return text;
}

}  // namespace kv::shell
