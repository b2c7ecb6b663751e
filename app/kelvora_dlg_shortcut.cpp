#include "app/desktop_shortcut.h"
#include "app/kelvora_dlg.h"
#include "platform/shell/desktop_folder.h"

BOOL CKelvoraDlg::CreateDesktopShortcut(LPCTSTR name, LPCTSTR target) {
    if (name == nullptr || target == nullptr) {
        return FALSE;
    }
    return kv::app::WriteDesktopShortcut(kv::shell::DesktopFolder(), name, target) ? TRUE : FALSE;
}
