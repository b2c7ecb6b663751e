// The user's desktop folder.
#pragma once

#include <filesystem>

namespace kv::shell {

// The folder that holds the user's desktop items, as the XDG user directories
// name it (XDG_DESKTOP_DIR in user-dirs.dirs, else ~/Desktop). Empty when
// there is no home to find it in. The folder itself may not exist.
std::filesystem::path DesktopFolder();

}  // namespace kv::shell
