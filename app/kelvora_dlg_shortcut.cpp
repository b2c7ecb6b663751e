/*
 * Writes the desktop launcher on a background thread, or directly when no thread can be started,
 * and joins that thread before a new start or the window's end.
 */
#include <system_error>

#include "app/desktop_shortcut.h"
#include "app/kelvora_dlg.h"
#include "platform/shell/desktop_folder.h"

BOOL CKelvoraDlg::CreateDesktopShortcut(LPCTSTR name, LPCTSTR target) {
    if (name == nullptr || target == nullptr) {
        return FALSE;
    }
    return kv::app::WriteDesktopShortcut(kv::shell::DesktopFolder(), name, target) ? TRUE : FALSE;
}

void CKelvoraDlg::StartDesktopShortcut(const std::string& program) {
    FinishDesktopShortcut();
    try {
        // The path is captured by value because the caller's string may be gone before the thread
        // reads it.
        m_shortcutWriter =
            std::thread([this, program] { CreateDesktopShortcut("Kelvora", program.c_str()); });
    } catch (const std::system_error&) {
        CreateDesktopShortcut("Kelvora", program.c_str());  // no thread to be had: now, then
    }
}

void CKelvoraDlg::FinishDesktopShortcut() {
    if (m_shortcutWriter.joinable()) {
        m_shortcutWriter.join();
    }
}
