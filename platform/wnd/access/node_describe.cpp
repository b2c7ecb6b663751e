/*
 * Answers what a node is right now by turning its id into a filled AccessibleInfo. DescribeNode
 * finds the window behind the id, clears the result and hands over to one helper by the kind of
 * part. Nothing is cached: the helpers ask the controls, the tooltips and the tracked menu anew on
 * every call. An index is therefore a position in the current list, and a helper returns false
 * when that position no longer exists. Roles, states and names come from the window_kinds and
 * window_names functions, so a part and its window follow the same rules.
 */
#include "platform/wnd/access/node_describe.h"

#include "platform/draw/rect_ops.h"
#include "platform/wnd/access/node_parts.h"
#include "platform/wnd/access/window_kinds.h"
#include "platform/wnd/access/window_names.h"
#include "platform/wnd/access/window_tree.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/menu/menu_data.h"
#include "platform/wnd/menu/menu_window.h"

namespace kv::wnd::access {

namespace {

using kv::host::AccessibleId;
using kv::host::AccessibleInfo;
using kv::host::AccessibleRole;
using Part = AccessibleId::Part;

// A rectangle in the window's client coordinates, on the screen.
RECT ClientToScreenRect(Window* w, RECT rect) {
    // The rectangle is a copy, so the caller's stays in client coordinates. With the client origin
    // at (100, 200), {10, 5, 30, 25} becomes {110, 205, 130, 225}.
    const POINT o = ClientOriginOnScreen(w);
    OffsetRect(&rect, o.x, o.y);
    return rect;
}

// Two roles are in play. The control's own role, which its parts answer may replace, picks the
// name; the role reported to the reader picks the states and actions. For a page tab they differ,
// and StatesOf given PageTab sends no button messages.
void DescribeWindow(Window* w, AccessibleInfo& info) {
    AccessibleRole own = RoleOf(w);
    if (kv::wnd::AccessibleParts parts; QueryParts(w, parts)) {
        own = parts.role;
    }
    info.role = IsPageTab(w) ? AccessibleRole::PageTab : own;
    info.name = NameOf(w, own);
    // NameOf may already have fallen back on the tooltip; the comparison keeps the same words from
    // being read twice, as name and as description.
    if (std::string tip = w->parent ? TipOf(w) : std::string{}; tip != info.name) {
        info.description = tip;
    }
    info.states = StatesOf(w, info.role);
    // A top-level window's rect is already in screen coordinates; a child's has to be placed
    // through its origin.
    info.screen = w->parent ? ScreenRectOf(w) : w->rect;
    info.actions = ActionsOf(info.role);
    if (info.role == AccessibleRole::PageTab) {
        // The tab of the page on show is the chosen one; the layer keeps
        // it disabled only so that it takes no click.
        Window* page = PageOfTab(w);
        info.states |= kv::host::kStateSelectable | kv::host::kStateFocusable;
        if (page->style & WS_VISIBLE) {
            info.states |= kv::host::kStateSelected | kv::host::kStateEnabled;
        }
    }
    if (info.role == AccessibleRole::Label || info.role == AccessibleRole::Text ||
        info.role == AccessibleRole::Link) {
        info.hasText = true;
        info.text = TextOf(w);
        if (info.role == AccessibleRole::Text) {
            DWORD start = 0, end = 0;
            // EM_GETSEL writes both ends of the selection through the pointers. The end is
            // reported as the caret, so a selection from 2 to 5 gives 5.
            SendMessage(w->hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                        reinterpret_cast<LPARAM>(&end));
            info.caret = static_cast<int>(end);
        }
    }
    if (info.role == AccessibleRole::ComboBox) {
        info.chooses = true;
        info.chosen = Chosen(w->hwnd);
        // CB_GETCURSEL answers -1 when nothing is chosen, and no item text is asked for then.
        info.valueText = info.chosen >= 0 ? ItemText(w->hwnd, info.chosen) : std::string{};
    }
}

// The list is a node of its own under the combo box, but its id carries the combo's handle. It is
// described even while closed: then it has a name and a chosen item, but is neither visible nor
// placed on the screen.
bool DescribeDropList(Window* combo, AccessibleInfo& info) {
    if (RoleOf(combo) != AccessibleRole::ComboBox) {
        return false;
    }
    kv::wnd::controls::ComboBox* c = nullptr;
    Window* list = OpenListOf(combo->hwnd, &c);
    info.role = AccessibleRole::List;
    info.name = NameOf(combo, AccessibleRole::ComboBox);
    info.states = kv::host::kStateEnabled;
    if (list) {
        info.states |= kv::host::kStateVisible | kv::host::kStateShowing;
        info.screen = list->rect;
    }
    info.chooses = true;
    info.chosen = Chosen(combo->hwnd);
    info.valueText = info.chosen >= 0 ? ItemText(combo->hwnd, info.chosen) : std::string{};
    return true;
}

bool DescribeItem(Window* combo, int index, AccessibleInfo& info) {
    // The count is asked anew, because items may have been removed since the id was handed out.
    if (RoleOf(combo) != AccessibleRole::ComboBox || index < 0 || index >= ItemCount(combo->hwnd)) {
        return false;
    }
    kv::wnd::controls::ComboBox* c = nullptr;
    Window* list = OpenListOf(combo->hwnd, &c);
    info.role = AccessibleRole::ListItem;
    info.name = ItemText(combo->hwnd, index);
    info.states = kv::host::kStateEnabled | kv::host::kStateSelectable;
    info.screen = ItemRect(combo->hwnd, index);
    // The combo's state is read only inside this branch: an open list guarantees that OpenListOf
    // found it, while a closed one does not.
    if (list) {
        info.states |= kv::host::kStateVisible;
        // ItemRect is empty for a row scrolled out of view. With top 3 and 5 rows, items 3 to 7
        // are showing, while item 8 is only visible.
        if (!IsRectEmpty(&info.screen)) {
            info.states |= kv::host::kStateShowing;
        }
        // The hot row stands for the focus and the combo's current selection for the selected
        // state; they are read from different places and may be two different items.
        if (c->hot == index) {
            info.states |= kv::host::kStateFocused;
        }
    }
    if (Chosen(combo->hwnd) == index) {
        info.states |= kv::host::kStateSelected;
    }
    info.actions = ActionsOf(info.role);
    return true;
}

// The index counts through DrawnButtonsOf in the same order that WindowChildren used to number the
// tools, so both must keep using that one function.
bool DescribeTool(Window* w, int index, AccessibleInfo& info) {
    std::vector<kv::wnd::controls::ToolView> tools = DrawnButtonsOf(w);
    if (index < 0 || index >= static_cast<int>(tools.size())) {
        return false;
    }
    const kv::wnd::controls::ToolView& tool = tools[static_cast<std::size_t>(index)];
    info.role = AccessibleRole::PushButton;
    info.name = tool.text;
    // Unknown asks for the common states only, so the window is not sent messages meant for a push
    // button. Focus is removed because it belongs to the window, and otherwise each of its tools
    // would claim it.
    info.states = StatesOf(w, AccessibleRole::Unknown) & ~kv::host::kStateFocused;
    info.screen = ClientToScreenRect(w, tool.rect);
    info.actions = ActionsOf(info.role);
    return true;
}

bool DescribeDrawn(Window* w, int index, AccessibleInfo& info) {
    kv::wnd::AccessibleParts parts;
    if (!QueryParts(w, parts) || index < 0 || index >= static_cast<int>(parts.parts.size())) {
        return false;
    }
    const kv::wnd::AccessiblePart& part = parts.parts[static_cast<std::size_t>(index)];
    info.role = part.role;
    info.name = part.name;
    // Only these three states pass from the window to its part. Whether the part can be focused,
    // checked or selected is for the control to say in the part's own states.
    const unsigned inherited =
        kv::host::kStateEnabled | kv::host::kStateVisible | kv::host::kStateShowing;
    info.states = part.states | (StatesOf(w, AccessibleRole::Unknown) & inherited);
    // A part has the keys only while its control has them.
    if (S().focus != w->hwnd) {
        info.states &= ~kv::host::kStateFocused;
    }
    info.screen = ClientToScreenRect(w, part.rect);
    info.actions = ActionsOf(info.role);
    return true;
}

bool DescribeMenuItem(Window* popup, int index, AccessibleInfo& info) {
    TrackedMenuView view;
    Menu* menu = ViewTrackedMenu(popup->hwnd, view) ? MenuFromHandle(view.menu) : nullptr;
    // The index is used on both lists, the menu's items and the popup's rectangles, so it must fit
    // in both.
    if (!menu || index < 0 || index >= static_cast<int>(menu->items.size()) ||
        index >= static_cast<int>(view.itemRects.size())) {
        return false;
    }
    const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
    const bool separator = (item.flags & MF_SEPARATOR) != 0;
    info.role = separator ? AccessibleRole::Separator : AccessibleRole::MenuItem;
    // "关于 Kelvora(&A)...\tCtrl+A" reads without its mark and shortcut.
    std::string label = item.text.substr(0, item.text.find('\t'));
    // The search goes on one place after the erased mark, so the second of a doubled mark
    // survives: "A&&B" becomes "A&B", and "&Open" becomes "Open".
    for (std::size_t at = label.find('&'); at != std::string::npos; at = label.find('&', at + 1)) {
        label.erase(at, 1);
    }
    info.name = separator ? std::string{} : label;
    info.states = kv::host::kStateVisible | kv::host::kStateShowing;
    // A separator stays without actions and without selectable, focusable or enabled states, so it
    // reads as a plain divider.
    if (!separator) {
        info.states |= kv::host::kStateSelectable | kv::host::kStateFocusable;
        if (IsEnabledItem(item)) {
            info.states |= kv::host::kStateEnabled;
        }
        if (view.selected == index) {
            info.states |= kv::host::kStateSelected | kv::host::kStateFocused;
        }
        if (item.flags & MF_CHECKED) {
            info.states |= kv::host::kStateCheckable | kv::host::kStateChecked;
        }
        info.actions = ActionsOf(info.role);
    }
    info.screen = ClientToScreenRect(popup, view.itemRects[static_cast<std::size_t>(index)]);
    return true;
}

// The id carries the first tab of the row, and the states come from the parent window that holds
// it. TabRow is empty without a parent, so the parent can be used after the check.
bool DescribeTabList(Window* first, AccessibleInfo& info) {
    std::vector<Window*> row = TabRow(first);
    if (row.empty()) {
        return false;
    }
    info.role = AccessibleRole::PageTabList;
    info.states = StatesOf(first->parent, AccessibleRole::Panel) & ~kv::host::kStateFocused;
    info.chooses = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        RECT rc = ScreenRectOf(row[i]);
        // The list has no window of its own, so its place is the smallest rectangle around its
        // tabs. UnionRect ignores an empty operand, which lets the sum start from the cleared
        // rectangle.
        UnionRect(&info.screen, &info.screen, &rc);
        // TabRow returns only buttons that have a page, so the page is not null here. The chosen
        // index counts the tabs in the tree, as the list's children do.
        if (PageOfTab(row[i])->style & WS_VISIBLE) {
            info.chosen = static_cast<int>(i);
            info.valueText = NameOf(row[i], AccessibleRole::PushButton);
        }
    }
    return true;
}

}  // namespace

bool DescribeNode(const AccessibleId& node, AccessibleInfo& info) {
    Window* w = FromHandle(node.window);
    if (!w || !w->alive) {
        return false;
    }
    // Clearing comes first because the helpers add to fields and leave out those that don't apply;
    // a reused info would keep old values. If the window is gone, the caller's info is left
    // untouched.
    info = AccessibleInfo{};
    switch (node.part) {
        case Part::Window:
            DescribeWindow(w, info);
            return true;
        case Part::DropList:
            return DescribeDropList(w, info);
        case Part::ListItem:
            return DescribeItem(w, node.index, info);
        case Part::Tool:
            return DescribeTool(w, node.index, info);
        case Part::TabList:
            return DescribeTabList(w, info);
        case Part::MenuItem:
            return DescribeMenuItem(w, node.index, info);
        case Part::Drawn:
            return DescribeDrawn(w, node.index, info);
        default:
            return false;
    }
}

}  // namespace kv::wnd::access
