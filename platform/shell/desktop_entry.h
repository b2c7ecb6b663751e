// Text of a freedesktop desktop entry (the launcher format of the Linux
// desktops), with the escaping its values need.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv::shell {

// What a launcher for a program holds. Icon may be empty (no Icon key).
struct LauncherEntry {
    std::string name;
    std::string program;     // full path of the executable
    std::string workingDir;  // empty: no Path key
    std::string icon;        // icon name or absolute file path
};

// A value of type string: backslash, newline, tab and carriage return become
// escape sequences, and leading or trailing spaces become \s so that readers
// that trim values keep them. nullopt when the text cannot be a value at all
// (other control characters, or text that is not UTF-8).
std::optional<std::string> EscapeStringValue(std::string_view text);

// One argument of an Exec line, quoted so that the launcher runs it as one
// word, literally: inside double quotes ", `, $ and \ take a backslash, and %
// is doubled so that it never reads as a field code. The result still needs
// EscapeStringValue before it goes into the file.
std::string QuoteExecArgument(std::string_view argument);

// The whole [Desktop Entry] group for the entry: Type, Version, Name, Exec,
// Path, Icon, Terminal. nullopt when a field cannot be written (see
// EscapeStringValue) or the name or program is empty.
std::optional<std::string> FormatDesktopEntry(const LauncherEntry& entry);

}  // namespace kv::shell
