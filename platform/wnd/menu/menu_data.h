// Menus behind HMENU: lists of items.
#pragma once

#include <string>
#include <vector>

#include "platform/wnd/user.h"

namespace kv::wnd {

struct MenuItem {
    UINT flags = 0;  // MF_STRING, MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED
    UINT_PTR id = 0;
    std::string text;  // UTF-8, "&" marks the access key, "\t" starts the shortcut text
    HMENU popup = nullptr;
};

struct Menu {
    std::vector<MenuItem> items;
    bool isPopup = false;
};

Menu* MenuFromHandle(HMENU menu);
// Where item names an item by position or by command (searching submenus);
// the menu that holds it comes back in owner.
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags, Menu** owner = nullptr);
bool IsEnabledItem(const MenuItem& item);
// The access key: the lower-case letter after "&", or 0.
char AccessKey(const MenuItem& item);

}  // namespace kv::wnd
