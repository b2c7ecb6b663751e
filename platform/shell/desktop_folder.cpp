#include "platform/shell/desktop_folder.h"

#include <glib.h>

namespace kv::shell {

std::filesystem::path DesktopFolder() {
    const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP);
    if (dir == nullptr || dir[0] == '\0') {
        return {};
    }
    return std::filesystem::path(dir);
}

}  // namespace kv::shell
