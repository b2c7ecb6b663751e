/*
 * Looks for an icon by trying its name with a few extensions, first directly in a folder and then
 * two levels below its hicolor folder, stopping at the first hit. File system errors count as not
 * found. The folder list and the files are read afresh on each call, so an icon installed
 * meanwhile is seen.
 */
#include "platform/shell/icon_theme.h"

#include <glib.h>

#include <array>
#include <string>

namespace kv::shell {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kIconExtensions{".png", ".svg", ".xpm"};

bool HoldsIconFile(const fs::path& folder, std::string_view name) {
    std::error_code error;
    for (std::string_view extension : kIconExtensions) {
        // The extension is appended as text, so a dotted name such as org.app.Name becomes
        // org.app.Name.png and keeps its last part.
        if (fs::is_regular_file(folder / (std::string(name) + std::string(extension)), error)) {
            return true;
        }
    }
    return false;
}

// Every folder one level below `folder`; nothing when it cannot be read.
std::vector<fs::path> Subfolders(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        // An error on one entry does not end the listing, because a successful increment clears it
        // before the loop tests it.
        if (it->is_directory(error)) {
            found.push_back(it->path());
        }
    }
    return found;
}

// The name is joined to folder paths, where a leading slash would replace the folder and other
// slashes would lead out of it or below it. The length 2 is needed because a view of the bare
// literal would end at the NUL and search for the slash only.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

std::vector<fs::path> IconFolders() {
    std::vector<fs::path> folders;
    if (const char* home = g_get_home_dir(); home != nullptr && home[0] != '\0') {
        folders.push_back(fs::path(home) / ".icons");
    }
    if (const char* data = g_get_user_data_dir(); data != nullptr && data[0] != '\0') {
        folders.push_back(fs::path(data) / "icons");
    }
    for (const char* const* dir = g_get_system_data_dirs(); dir != nullptr && *dir != nullptr;
         ++dir) {
        if ((*dir)[0] != '\0') {
            folders.push_back(fs::path(*dir) / "icons");
        }
    }
    folders.emplace_back("/usr/share/pixmaps");
    return folders;
}

bool HasThemeIcon(std::string_view name, std::span<const fs::path> folders) {
    if (!IsPlainFileName(name)) {
        return false;
    }
    for (const fs::path& folder : folders) {
        if (HoldsIconFile(folder, name)) {
            return true;
        }
        // hicolor/<size>/<context>/name.png
        for (const fs::path& size : Subfolders(folder / "hicolor")) {
            for (const fs::path& context : Subfolders(size)) {
                if (HoldsIconFile(context, name)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool HasThemeIcon(std::string_view name) {
    const std::vector<fs::path> folders = IconFolders();
    return HasThemeIcon(name, folders);
}

}  // namespace kv::shell
