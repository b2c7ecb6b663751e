// Building the dialog templates of test resource modules.
#pragma once

#include "platform/res/resource_module.h"
#include "platform/win/window_styles.h"

namespace kv::tests {

// A visible child control at (x, y), cx by cy dialog units.
inline kv::res::DialogItemTemplate DialogItem(int id, const char* className, const char* text,
                                              DWORD style, short x, short y, short cx, short cy) {
    kv::res::DialogItemTemplate item;
    item.id = id;
    item.className = className;
    item.text = text;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

}  // namespace kv::tests
