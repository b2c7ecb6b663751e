/*
 * Gathers the raw material for nodes that have no window of their own, for the code that lists
 * children and the code that describes them. Combo box facts come partly through messages and
 * partly from the control's stored state; drawn buttons come from the tooltip windows. The order
 * of the returned lists matters, since callers use positions in them as node indices.
 */
#include "platform/wnd/access/node_parts.h"

#include <algorithm>
#include <cstring>

#include "platform/draw/rect_ops.h"
#include "platform/wnd/access/window_kinds.h"
#include "platform/wnd/access/window_tree.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd::access {

bool IsPageTab(const Window* w) {
    return PageOfTab(w) != nullptr;
}

std::vector<Window*> TabRow(Window* first) {
    std::vector<Window*> row;
    if (!first || !first->parent) {
        return row;
    }
    const auto& list = first->parent->children;
    // The row ends at the first sibling that is not a page tab. A hidden tab is left out but does
    // not end it: tab A, hidden tab B, tab C, label gives A and C.
    for (auto it = std::find(list.begin(), list.end(), first); it != list.end() && IsPageTab(*it);
         ++it) {
        if (InTree(*it)) {
            row.push_back(*it);
        }
    }
    return row;
}

std::vector<kv::wnd::controls::ToolView> DrawnButtonsOf(const Window* w) {
    std::vector<kv::wnd::controls::ToolView> tools;
    for (Window* t : TopLevelWindows()) {
        if (!t->alive || !ClassIs(t, "tooltips_class32")) {
            continue;
        }
        for (const kv::wnd::controls::ToolView& tool : kv::wnd::controls::ToolsOf(t->hwnd)) {
            // A tool over the whole window is the window's own tip.
            const RECT client{0, 0, Width(w->client), Height(w->client)};
            RECT common{};
            IntersectRect(&common, &tool.rect, &client);
            // Clipping first lets an oversized tool count as whole: {-5, -5, 300, 200} over a 200
            // by 100 client clips to exactly the client. TipOf handles those.
            const bool whole = tool.wholeWindow || EqualRect(&common, &client);
            if (!whole && tool.window == w->hwnd && !IsRectEmpty(&tool.rect)) {
                tools.push_back(tool);
            }
        }
    }
    return tools;
}

std::string ItemText(HWND combo, int index) {
    const LRESULT length = SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // CB_ERR is negative, so a bad index ends here along with an empty item.
    if (length <= 0) {
        return {};
    }
    // One more byte leaves room for the terminator that CB_GETLBTEXT writes; the resize below cuts
    // it off again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

int ItemCount(HWND combo) {
    // CB_ERR becomes 0, so callers can loop and check ranges without a case for failure.
    return std::max(0, static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0)));
}

int Chosen(HWND combo) {
    return static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0));
}

Window* OpenListOf(HWND combo, kv::wnd::controls::ComboBox** state) {
    std::shared_ptr<kv::wnd::controls::ComboBox> c = kv::wnd::controls::ComboBoxes().Find(combo);
    *state = c.get();
    // The state is handed back even when the list is closed, and is null for an unknown combo. The
    // raw pointer does not keep it alive.
    return c && c->dropped ? FromHandle(c->list) : nullptr;
}

RECT ItemRect(HWND combo, int index) {
    kv::wnd::controls::ComboBox* c = nullptr;
    Window* list = OpenListOf(combo, &c);
    if (!list || index < c->top || index >= c->top + c->rows) {
        return {};
    }
    const int height = kv::wnd::controls::ListItemHeight(combo, *c);
    const POINT o = ClientOriginOnScreen(list);
    // Rows count from the top one shown: with top 2 and a height of 18, item 4 starts 36 below the
    // list's client origin.
    const int y = o.y + (index - c->top) * height;
    return {o.x, y, o.x + Width(list->client), y + height};
}

}  // namespace kv::wnd::access
