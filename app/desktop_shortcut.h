// The program's launcher on the user's desktop.
#pragma once

#include <filesystem>
#include <string>

namespace kv::app {

// Writes "<name>.desktop" into desktop, starting target with target's own
// folder as its working directory, and replaces any launcher of that name.
// The launcher shows the program's icon when the icon theme holds it.
// Answers false, leaving the desktop as it was, when desktop or target is
// empty or the file cannot be written.
bool WriteDesktopShortcut(const std::filesystem::path& desktop, const std::string& name,
                          const std::filesystem::path& target);

}  // namespace kv::app
