// Whether the desktop finds an icon by name in its icon themes.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace kv::shell {

// The folders the desktop looks in for icons, in its order: ~/.icons, icons/
// under the user's and then each of the system's data folders, and
// /usr/share/pixmaps.
std::vector<std::filesystem::path> IconFolders();

// Whether one of `folders` holds an icon called `name` (PNG, SVG or XPM),
// either in the theme every other theme falls back to (hicolor, any size and
// context) or directly in the folder. A name that is not a plain file name
// is never found.
bool HasThemeIcon(std::string_view name, std::span<const std::filesystem::path> folders);

// The same in the desktop's own folders.
bool HasThemeIcon(std::string_view name);

}  // namespace kv::shell
