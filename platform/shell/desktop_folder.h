// The user's desktop folder.
#pragma once

#include <filesystem>

namespace kv::shell {

// The folder that holds the user's desktop items, as the XDG user directories
// name it (XDG_DESKTOP_DIR in user-dirs.dirs, else ~/Desktop). Empty when
// there is no home to find it in, and when the desktop is turned off: named
// as the home folder itself. The folder itself may not exist.
std::filesystem::path DesktopFolder();

// Whether `folder` is `home` itself, however it is spelt (a trailing slash,
// "." or ".." parts, a symbolic link on the way).
bool IsHomeFolder(const std::filesystem::path& folder, const std::filesystem::path& home);

}  // namespace kv::shell
