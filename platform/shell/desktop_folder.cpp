/*
 * Asks GLib for the desktop folder and drops the answer when it is the home folder, compared by
 * file identity first and by resolved spelling after that.
 */
#include "platform/shell/desktop_folder.h"

#include <glib.h>

namespace kv::shell {

namespace fs = std::filesystem;

std::filesystem::path DesktopFolder() {
    const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP);
    if (dir == nullptr || dir[0] == '\0') {
        return {};
    }
    const char* home = g_get_home_dir();
    if (home != nullptr && home[0] != '\0' && IsHomeFolder(dir, home)) {
        return {};
    }
    return fs::path(dir);
}

bool IsHomeFolder(const fs::path& folder, const fs::path& home) {
    if (folder.empty() || home.empty()) {
        return false;
    }
    std::error_code error;
    if (fs::equivalent(folder, home, error)) {
        return true;
    }
    // Folders that do not exist (yet) compare by their spelling.
    const fs::path a = fs::weakly_canonical(folder, error);
    // A failure on the first path skips this call, which would otherwise clear error and hide it.
    const fs::path b = error ? fs::path() : fs::weakly_canonical(home, error);
    if (error) {
        return folder.lexically_normal() / "" == home.lexically_normal() / "";
    }
    // Appending "" gives both sides a trailing slash, so /home/u and /home/u/ compare equal.
    return a / "" == b / "";
}

}  // namespace kv::shell
