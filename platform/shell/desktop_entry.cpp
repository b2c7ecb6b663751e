#include "platform/shell/desktop_entry.h"

namespace kv::shell {
namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > s.size()) {
            return false;
        }
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += len;
    }
    return true;
}

}  // namespace

std::optional<std::string> EscapeStringValue(std::string_view text) {
    if (!IsValidUtf8(text)) {
        return std::nullopt;
    }
    const size_t firstKept = text.find_first_not_of(' ');
    const size_t lastKept = text.find_last_not_of(' ');
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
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
