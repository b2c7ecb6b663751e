/*
 * Presents the windows as a tree of nodes and adds levels the windows do not have: a combo box
 * holds its list, and a tab row holds tabs that hold their pages. Children and Parent must mirror
 * each other, because a reader walks both ways; a change to one needs the matching change to the
 * other. The tree stores nothing: each call looks up the handle in the id again. PageOfTab,
 * TabOfPage and FirstTabOf work out the tab structure from sibling order and shared name ids.
 */
#include "platform/wnd/access/window_tree.h"

#include <algorithm>

#include "platform/wnd/access/node_actions.h"
#include "platform/wnd/access/node_describe.h"
#include "platform/wnd/access/node_parts.h"
#include "platform/wnd/access/window_kinds.h"
#include "platform/wnd/access/window_names.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/menu/menu_window.h"

namespace kv::wnd::access {

namespace {

using kv::host::AccessibleInfo;
using kv::host::AccessibleRole;
using Part = AccessibleId::Part;

// The cases exclude one another and their order counts: a page tab, a combo box, a control that
// reports parts, a popup menu, and last an ordinary window. Only the last lists its child windows
// and its tooltip tools.
void WindowChildren(Window* w, std::vector<AccessibleId>& out) {
    if (IsPageTab(w)) {
        Window* page = PageOfTab(w);
        // A tab has a child only while its page is visible, so hidden pages cannot be reached
        // through their tabs.
        if (InTree(page)) {
            out.push_back({page->hwnd, Part::Window, -1});
        }
        return;
    }
    if (RoleOf(w) == AccessibleRole::ComboBox) {
        // The list node is there whether the list is open or closed; DescribeDropList tells the
        // two apart.
        out.push_back({w->hwnd, Part::DropList, -1});
        return;
    }
    if (kv::wnd::AccessibleParts parts; QueryParts(w, parts)) {
        for (std::size_t i = 0; i < parts.parts.size(); ++i) {
            out.push_back({w->hwnd, Part::Drawn, static_cast<int>(i)});
        }
        return;
    }
    if (TrackedMenuView menu; ViewTrackedMenu(w->hwnd, menu)) {
        for (std::size_t i = 0; i < menu.itemRects.size(); ++i) {
            out.push_back({w->hwnd, Part::MenuItem, static_cast<int>(i)});
        }
        return;
    }
    for (Window* c : w->children) {
        // A page is listed under its tab, so listing it here as well would give it two parents.
        if (!InTree(c) || TabOfPage(c)) {
            continue;
        }
        if (IsPageTab(c)) {
            // The whole row becomes one node, carried by its first tab. Children Tab1, Tab2,
            // Page1, Page2, OK give two nodes: the tab list and OK.
            if (FirstTabOf(c) == c) {
                out.push_back({c->hwnd, Part::TabList, -1});
            }
            continue;
        }
        out.push_back({c->hwnd, Part::Window, -1});
    }
    const int tools = static_cast<int>(DrawnButtonsOf(w).size());
    for (int i = 0; i < tools; ++i) {
        out.push_back({w->hwnd, Part::Tool, i});
    }
}

class Tree final : public kv::host::AccessibleTree {
public:
    std::vector<AccessibleId> Children(const AccessibleId& node) override {
        std::vector<AccessibleId> out;
        Window* w = FromHandle(node.window);
        if (!w) {
            return out;
        }
        switch (node.part) {
            case Part::Window:
                WindowChildren(w, out);
                break;
            case Part::DropList:
                for (int i = 0; i < ItemCount(w->hwnd); ++i) {
                    out.push_back({w->hwnd, Part::ListItem, i});
                }
                break;
            case Part::TabList:
                for (Window* tab : TabRow(w)) {
                    out.push_back({tab->hwnd, Part::Window, -1});
                }
                break;
            // Items, tools, menu entries and drawn parts are leaves.
            default:
                break;
        }
        return out;
    }

    std::optional<AccessibleId> Parent(const AccessibleId& node) override {
        Window* w = FromHandle(node.window);
        if (!w) {
            return std::nullopt;
        }
        switch (node.part) {
            case Part::Window:
                return ParentNodeOf(w);
            case Part::DropList:
            case Part::Tool:
                return AccessibleId{w->hwnd, Part::Window, -1};
            case Part::ListItem:
                return AccessibleId{w->hwnd, Part::DropList, -1};
            case Part::MenuItem:
            case Part::Drawn:
                return AccessibleId{w->hwnd, Part::Window, -1};
            case Part::TabList:
                // The id holds the first tab's handle, but that tab lies inside the list. The
                // parent is therefore the window around the tab.
                if (w->parent) {
                    return AccessibleId{w->parent->hwnd, Part::Window, -1};
                }
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }

    bool Describe(const AccessibleId& node, AccessibleInfo& info) override {
        return DescribeNode(node, info);
    }
    bool Perform(const AccessibleId& node, int action) override {
        return PerformNode(node, action);
    }
    bool Choose(const AccessibleId& chooser, int child) override {
        return ChooseNode(chooser, child);
    }
    bool Focus(const AccessibleId& node) override { return FocusNode(node); }
};

}  // namespace

// The control fills parts through the pointer in the message and answers nonzero if it did.
// SendMessage returns only after the handler has finished, so a caller's local variable will do;
// the handler must not keep the pointer.
bool QueryParts(const Window* w, kv::wnd::AccessibleParts& parts) {
    return w && w->alive &&
           SendMessage(w->hwnd, WM_GETOBJECT, reinterpret_cast<WPARAM>(&parts),
                       kv::wnd::kObjectParts) != 0;
}

// The result is the index used in Drawn ids. It is empty both for a control without parts and for
// one where no part has the focus.
std::optional<int> FocusedPart(Window* w) {
    kv::wnd::AccessibleParts parts;
    if (!QueryParts(w, parts)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < parts.parts.size(); ++i) {
        if (parts.parts[i].states & kv::host::kStateFocused) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

int PartCount(Window* w) {
    kv::wnd::AccessibleParts parts;
    return QueryParts(w, parts) ? static_cast<int>(parts.parts.size()) : 0;
}

Window* PageOfTab(const Window* tab) {
    // A tab and its page are sibling windows with the same name id. Id 0 means no name, and
    // without this check unnamed buttons would pair with unnamed dialogs.
    if (!tab || !tab->parent || !tab->nameId || !ClassIs(tab, "Button")) {
        return nullptr;
    }
    for (Window* s : tab->parent->children) {
        if (IsChildDialog(s) && s->nameId == tab->nameId) {
            return s;
        }
    }
    return nullptr;
}

// The reverse of PageOfTab, by the same pairing rule. IsChildDialog also guarantees the parent
// used below.
Window* TabOfPage(const Window* page) {
    if (!IsChildDialog(page) || !page->nameId) {
        return nullptr;
    }
    for (Window* s : page->parent->children) {
        if (s != page && ClassIs(s, "Button") && s->nameId == page->nameId) {
            return s;
        }
    }
    return nullptr;
}

Window* FirstTabOf(Window* tab) {
    const auto& list = tab->parent->children;
    auto it = std::find(list.begin(), list.end(), tab);
    // Hidden tabs are stepped over as well, so the start of the row does not depend on what is
    // shown. For OK, T1, T2, T3 the walk from T3 stops at T1. The tab must have a parent.
    while (it != list.begin() && IsPageTab(*(it - 1))) {
        --it;
    }
    return *it;
}

bool InTree(Window* w) {
    if (!w || !w->alive || !(w->style & WS_VISIBLE)) {
        return false;
    }
    // A child of unknown kind is kept if it has children, since it may hold useful controls. Only
    // the window's own visible bit was tested above, not its ancestors'.
    if (w->parent && RoleOf(w) == AccessibleRole::Unknown && w->children.empty()) {
        return false;
    }
    return !ReadWithSibling(w);
}

std::optional<AccessibleId> ParentNodeOf(Window* w) {
    if (!w->parent) {
        return std::nullopt;
    }
    // The added levels are undone here one at a time: a page's parent is its tab, the tab's is the
    // tab list, and Parent leads from there to the real parent window.
    if (Window* tab = TabOfPage(w)) {
        return AccessibleId{tab->hwnd, Part::Window, -1};
    }
    if (IsPageTab(w)) {
        return AccessibleId{FirstTabOf(w)->hwnd, Part::TabList, -1};
    }
    return AccessibleId{w->parent->hwnd, Part::Window, -1};
}

}  // namespace kv::wnd::access

namespace kv::wnd {

kv::host::AccessibleTree& AccessibleWindows() {
    // The one tree is made on the first call and lives until the program ends, so the reference
    // can be kept.
    static access::Tree tree;
    return tree;
}

void SetAccessibleRole(HWND hwnd, kv::host::AccessibleRole role) {
    if (Window* w = FromHandle(hwnd)) {
        // RoleOf looks at this value before the class, so it takes effect with the next query. An
        // unknown handle is ignored.
        w->accessibleRole = static_cast<int>(role);
    }
}

}  // namespace kv::wnd
