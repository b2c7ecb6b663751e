#include "app/desktop_shortcut.h"

#include "platform/shell/desktop_launcher.h"
#include "platform/shell/icon_theme.h"

namespace kv::app {
namespace {

// The installation names the program's icon in the icon theme after the
// application's id, as the menu entry does.
constexpr const char* kIconName = KELVORA_APP_ID;

}  // namespace

bool WriteDesktopShortcut(const std::filesystem::path& desktop, const std::string& name,
                          const std::filesystem::path& target) {
    if (desktop.empty() || name.empty() || target.empty()) {
        return false;
    }
    // The launcher format cannot take the icon from the executable, and the
    // program writes no file but the launcher: it names the installed icon,
    // or none, since a name the desktop cannot find shows as a broken image.
    const std::string icon = kv::shell::HasThemeIcon(kIconName) ? kIconName : "";
    const kv::shell::LauncherEntry entry{name, target.string(), target.parent_path().string(),
                                         icon};
    return kv::shell::WriteDesktopLauncher(desktop / (name + ".desktop"), entry);
}

}  // namespace kv::app
