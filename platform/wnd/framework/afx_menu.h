// The framework's menu wrapper.
#pragma once

#include "platform/wnd/framework/afx_string.h"
#include "platform/wnd/user.h"

class CWnd;

// Wraps one menu handle. Because the destructor destroys a menu still held, a handle that must
// outlive the wrapper has to be detached first.
class CMenu {
public:
    CMenu() = default;
    // Destroys the menu it still holds.
    virtual ~CMenu();
    // A copy would hold the same handle, and both destructors would destroy it.
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    // The wrapper bound to the menu, or a temporary one.
    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    // Lends the handle to calls that take an HMENU; the wrapper goes on holding it.
    operator HMENU() const { return m_hMenu; }

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();

    // With MF_POPUP in flags, idOrPopup carries a submenu's handle instead of a command id.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    // The flags decide whether position is an index (MF_BYPOSITION) or a command id.
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL RemoveMenu(UINT position, UINT flags);
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, LPTSTR buffer, int maxCount, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT rect = nullptr);
};
