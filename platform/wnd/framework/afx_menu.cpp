/*
 * Wraps menu handles in CMenu objects and finds the wrapper for a handle through two maps. Attach
 * enters an owning wrapper in the permanent map, and Detach takes it out. FromHandle looks there
 * first and otherwise makes a temporary wrapper, which its map owns and which does not destroy the
 * menu. The remaining methods pass the held handle to the menu function of the same name.
 */
#include "platform/wnd/framework/afx_menu.h"

#include <memory>
#include <unordered_map>

#include "platform/wnd/framework/afx_wnd.h"

namespace {

std::unordered_map<HMENU, CMenu*>& Permanent() {
    static std::unordered_map<HMENU, CMenu*> map;
    return map;
}

std::unordered_map<HMENU, std::unique_ptr<CMenu>>& Temporary() {
    static std::unordered_map<HMENU, std::unique_ptr<CMenu>> map;
    return map;
}

}  // namespace

CMenu::~CMenu() {
    if (m_hMenu) {
        DestroyMenu();
    }
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu) {
        return nullptr;
    }
    auto p = Permanent().find(menu);
    if (p != Permanent().end()) {
        return p->second;
    }
    auto& t = Temporary();
    auto it = t.find(menu);
    // A handle that is no longer a menu answers null even if a temporary wrapper for it still
    // exists.
    if (!::IsMenu(menu)) {
        return nullptr;
    }
    if (it != t.end()) {
        return it->second.get();
    }
    // Clears out the wrappers of dead menus before a new one is added. A pointer from FromHandle
    // is therefore good only while its menu exists.
    std::erase_if(t, [](auto& e) {
        if (::IsMenu(e.first)) {
            return false;
        }
        // Cleared so that the destructor does not call DestroyMenu, which would search this map in
        // the middle of the erase.
        e.second->m_hMenu = nullptr;
        return true;
    });
    auto m = std::make_unique<CMenu>();
    m->m_hMenu = menu;
    CMenu* raw = m.get();
    t[menu] = std::move(m);
    return raw;
}

BOOL CMenu::Attach(HMENU menu) {
    // The null test also makes CreateMenu and CreatePopupMenu answer FALSE when no menu could be
    // made.
    if (!menu || m_hMenu) {
        return FALSE;
    }
    m_hMenu = menu;
    Permanent()[menu] = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU m = m_hMenu;
    if (m) {
        auto it = Permanent().find(m);
        // Another wrapper may have attached the same handle since, and its entry must stay.
        if (it != Permanent().end() && it->second == this) {
            Permanent().erase(it);
        }
    }
    m_hMenu = nullptr;
    return m;
}

BOOL CMenu::CreateMenu() {
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) {
        return FALSE;
    }
    // A temporary wrapper (as for the system menu) leaves the menu alone.
    auto t = Temporary().find(m_hMenu);
    if (t != Temporary().end() && t->second.get() == this) {
        return FALSE;
    }
    // Detach runs first, so the map entry is gone before the handle dies and a reused handle value
    // cannot find this wrapper.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    return ::AppendMenu(m_hMenu, flags, idOrPopup, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    return ::InsertMenu(m_hMenu, position, flags, idOrPopup, text);
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    return ::DeleteMenu(m_hMenu, position, flags);
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    return ::RemoveMenu(m_hMenu, position, flags);
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    return ::EnableMenuItem(m_hMenu, item, enable);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, item, check));
}

UINT CMenu::GetMenuItemCount() const {
    // A count of -1, the usual failure answer, would come back as 4294967295, so do not use it
    // unchecked as a loop limit.
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int position) const {
    return ::GetMenuItemID(m_hMenu, position);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    return ::GetMenuState(m_hMenu, item, flags);
}

int CMenu::GetMenuString(UINT item, LPTSTR buffer, int maxCount, UINT flags) const {
    return ::GetMenuString(m_hMenu, item, buffer, maxCount, flags);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    // The first call, without a buffer, asks for the length. The second passes n + 1 to leave room
    // for the terminator: 5 characters need 6.
    int n = ::GetMenuString(m_hMenu, item, nullptr, 0, flags);
    LPTSTR buf = text.GetBufferSetLength(n);
    ::GetMenuString(m_hMenu, item, buf, n + 1, flags);
    text.ReleaseBuffer();
    return text.GetLength();
}

// The answer is usually a temporary wrapper that the caller must not delete, or null when the
// position has no submenu.
CMenu* CMenu::GetSubMenu(int position) const {
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT rect) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, wnd ? wnd->m_hWnd : nullptr, rect);
}
