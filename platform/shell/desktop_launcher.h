// Writes a desktop launcher (a freedesktop .desktop file) for a program.
#pragma once

#include <filesystem>

#include "platform/shell/desktop_entry.h"

namespace kv::shell {

// Writes the launcher to `file`, replacing any file of that name, and makes it
// executable (0755) so that desktops offer to run it. The file is written
// whole or not at all: the text goes to a temporary file in the same folder,
// which is then renamed over `file`. Answers false, silently, when the entry
// cannot be formatted or any step fails; an earlier launcher is then left as
// it was.
bool WriteDesktopLauncher(const std::filesystem::path& file, const LauncherEntry& entry);

}  // namespace kv::shell
