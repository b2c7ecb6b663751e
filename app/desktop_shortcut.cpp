#include "app/desktop_shortcut.h"

#include "platform/shell/desktop_launcher.h"

namespace kelvora {

bool WriteDesktopShortcut(const std::filesystem::path& desktop, const std::string& name,
                          const std::filesystem::path& target) {
    if (desktop.empty() || name.empty() || target.empty()) {
        return false;
    }
    // No icon: the launcher format cannot take the program's own icon from
    // the executable, and the program writes no file but the launcher.
    const kv::shell::LauncherEntry entry{name, target.string(), target.parent_path().string(), ""};
    return kv::shell::WriteDesktopLauncher(desktop / (name + ".desktop"), entry);
}

}  // namespace kelvora
