// Menu handles and items.
#include "platform/wnd/menu/menu_data.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/win/utf8.h"

namespace kv::wnd {

namespace {

// Keeps every live menu in one table that maps an HMENU to the Menu it owns, and builds the menu
// calls on lookups in it. Handles are counter values rather than pointers, so one that was
// destroyed or never issued just fails the lookup. Calls that act on an existing item go through
// FindMenuItem or index the item list directly. A parent refers to its submenus by handle, and
// destroying the parent destroys them too.
struct MenuTable {
    std::unordered_map<HMENU, std::unique_ptr<Menu>> live;
    UINT_PTR next = 0x20000;
};

MenuTable& Table() {
    static MenuTable table;
    return table;
}

HMENU NewMenu(bool popup) {
    auto& t = Table();
    // Advances before use, so the first handle is 0x20004 and the next 0x20008. Destroying a menu
    // does not make its handle available again.
    t.next += 4;
    HMENU h = reinterpret_cast<HMENU>(t.next);
    auto m = std::make_unique<Menu>();
    m->isPopup = popup;
    t.live[h] = std::move(m);
    return h;
}

MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    MenuItem item;
    // MF_BYPOSITION says how the caller's position is to be read; it is not a property of the
    // item, so it is not stored.
    item.flags = flags & ~MF_BYPOSITION;
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    } else {
        item.id = idOrPopup;
    }
    if (!(flags & MF_SEPARATOR) && text) {
        item.text = text;
    }
    return item;
}

}  // namespace

Menu* MenuFromHandle(HMENU menu) {
    auto& t = Table();
    auto it = t.live.find(menu);
    return it == t.live.end() ? nullptr : it->second.get();
}

// By position, only the given menu is searched. By command, its own items come first and then the
// submenus depth first, so an id at this level wins over the same id deeper down. The owner is set
// only on success and may be a submenu. The result points into the item list, so inserting or
// erasing items invalidates it.
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags, Menu** owner) {
    Menu* m = MenuFromHandle(menu);
    if (!m) {
        return nullptr;
    }
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) {
            return nullptr;
        }
        if (owner) {
            *owner = m;
        }
        return &m->items[item];
    }
    for (MenuItem& i : m->items) {
        if (!(i.flags & MF_POPUP) && !(i.flags & MF_SEPARATOR) && i.id == item) {
            if (owner) {
                *owner = m;
            }
            return &i;
        }
    }
    for (MenuItem& i : m->items) {
        if (i.flags & MF_POPUP) {
            if (MenuItem* found = FindMenuItem(i.popup, item, flags, owner)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool IsEnabledItem(const MenuItem& item) {
    return !(item.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR));
}

// A doubled ampersand is a literal one and is skipped as a pair, so "Save && E&xit" gives 'x'. An
// ampersand at the very end marks nothing.
char AccessKey(const MenuItem& item) {
    const std::string& t = item.text;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == '&') {
            if (t[i + 1] == '&') {
                ++i;
                continue;
            }
            unsigned char c = static_cast<unsigned char>(t[i + 1]);
            // A byte of 0x80 or more is not ASCII and yields no key.
            return c < 0x80 ? static_cast<char>(std::tolower(c)) : 0;
        }
    }
    return 0;
}

}  // namespace kv::wnd

using namespace kv::wnd;

HMENU CreateMenu() {
    return NewMenu(false);
}

HMENU CreatePopupMenu() {
    return NewMenu(true);
}

BOOL DestroyMenu(HMENU menu) {
    auto& t = Table();
    auto it = t.live.find(menu);
    if (it == t.live.end()) {
        return FALSE;
    }
    // The handles are copied first because the item list dies with the menu. Erasing the menu
    // before the recursion also ends it if a submenu leads back here, as the handle is no longer
    // found.
    std::vector<HMENU> subs;
    for (const MenuItem& i : it->second->items) {
        if (i.flags & MF_POPUP) {
            subs.push_back(i.popup);
        }
    }
    t.live.erase(it);
    for (HMENU s : subs) {
        DestroyMenu(s);
    }
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return MenuFromHandle(menu) ? TRUE : FALSE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    Menu* m = MenuFromHandle(menu);
    if (!m) {
        return FALSE;
    }
    m->items.push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    Menu* m = MenuFromHandle(menu);
    if (!m) {
        return FALSE;
    }
    if (!(flags & MF_BYPOSITION)) {
        Menu* owner = nullptr;
        MenuItem* at = FindMenuItem(menu, position, MF_BYCOMMAND, &owner);
        if (!at) {
            m->items.push_back(MakeItem(flags, idOrPopup, text));
            return TRUE;
        }
        // The new item goes in front of the one found, in the menu that holds it, which may be a
        // submenu. With no match it is appended to the given menu.
        auto idx = at - owner->items.data();
        owner->items.insert(owner->items.begin() + idx, MakeItem(flags, idOrPopup, text));
        return TRUE;
    }
    // Positions past the end append: with three items, position 0xFFFFFFFF becomes index 3.
    size_t idx = position >= m->items.size() ? m->items.size() : position;
    m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(idx),
                    MakeItem(flags, idOrPopup, text));
    return TRUE;
}

namespace {
BOOL RemoveItem(HMENU menu, UINT position, UINT flags, bool destroy) {
    Menu* owner = nullptr;
    MenuItem* item = FindMenuItem(menu, position, flags, &owner);
    if (!item) {
        return FALSE;
    }
    // Read before the erase, after which item no longer refers to the removed entry.
    HMENU sub = (item->flags & MF_POPUP) ? item->popup : nullptr;
    owner->items.erase(owner->items.begin() + (item - owner->items.data()));
    // When not destroyed, the submenu stays in the table and its handle remains valid for the
    // caller to reuse or destroy.
    if (destroy && sub) {
        DestroyMenu(sub);
    }
    return TRUE;
}
}  // namespace

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return RemoveItem(menu, position, flags, true);
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return RemoveItem(menu, position, flags, false);
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    // The enable argument also carries the lookup flag, MF_BYPOSITION or by command. MF_ENABLED is
    // zero, so passing it clears both state bits.
    MenuItem* i = FindMenuItem(menu, item, enable);
    if (!i) {
        return static_cast<UINT>(-1);
    }
    UINT old = i->flags & (MF_GRAYED | MF_DISABLED);
    i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    MenuItem* i = FindMenuItem(menu, item, check);
    if (!i) {
        return static_cast<DWORD>(-1);
    }
    DWORD old = i->flags & MF_CHECKED;
    i->flags = (i->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

int GetMenuItemCount(HMENU menu) {
    Menu* m = MenuFromHandle(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    Menu* m = MenuFromHandle(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) {
        return static_cast<UINT>(-1);
    }
    const MenuItem& i = m->items[static_cast<size_t>(position)];
    // A popup item has no command id, so it reports the same value as a bad position.
    if (i.flags & MF_POPUP) {
        return static_cast<UINT>(-1);
    }
    return static_cast<UINT>(i.id);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* i = FindMenuItem(menu, item, flags);
    if (!i) {
        return static_cast<UINT>(-1);
    }
    UINT state = i->flags & ~MF_POPUP;
    if (i->flags & MF_POPUP) {
        // The submenu's item count goes above the low eight bits: a popup with three items and no
        // other flags gives 0x310. Only a lookup by position gets here, since a search by command
        // passes over popup items.
        state |= MF_POPUP | (static_cast<UINT>(GetMenuItemCount(i->popup)) << 8);
    }
    return state;
}

int GetMenuString(HMENU menu, UINT item, LPTSTR buffer, int maxCount, UINT flags) {
    MenuItem* i = FindMenuItem(menu, item, flags);
    if (!i) {
        return 0;
    }
    if (!buffer || maxCount <= 0) {
        return static_cast<int>(i->text.size());
    }
    return kv::win::CopyToBuffer(i->text, buffer, maxCount);
}

HMENU GetSubMenu(HMENU menu, int position) {
    Menu* m = MenuFromHandle(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) {
        return nullptr;
    }
    const MenuItem& i = m->items[static_cast<size_t>(position)];
    // The popup field is meaningful only when MF_POPUP is set; an ordinary item gives null.
    return (i.flags & MF_POPUP) ? i.popup : nullptr;
}
