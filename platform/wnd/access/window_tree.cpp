#include "platform/wnd/access/window_tree.h"

#include <algorithm>
#include <cstring>

#include "platform/draw/rect_ops.h"

#include "platform/wnd/access/window_kinds.h"
#include "platform/wnd/access/window_names.h"
#include "platform/wnd/accessible.h"
#include "platform/wnd/controls/combo_box_state.h"
#include "platform/wnd/controls/tool_tip_tools.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/menu/menu_data.h"
#include "platform/wnd/menu/menu_window.h"

namespace kv::wnd::access {

namespace {

using kv::host::AccessibleInfo;
using kv::host::AccessibleRole;
using Part = AccessibleId::Part;

bool IsPageTab(const Window* w) {
    return PageOfTab(w) != nullptr;
}

std::vector<Window*> TabRow(Window* first) {
    std::vector<Window*> row;
    if (!first || !first->parent) {
        return row;
    }
    const auto& list = first->parent->children;
    for (auto it = std::find(list.begin(), list.end(), first); it != list.end() && IsPageTab(*it);
         ++it) {
        if (InTree(*it)) {
            row.push_back(*it);
        }
    }
    return row;
}

// The tools with a rectangle of their own that tooltips know in the window.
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
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

int ItemCount(HWND combo) {
    return std::max(0, static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0)));
}

int Chosen(HWND combo) {
    return static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0));
}

Window* OpenListOf(HWND combo, kv::wnd::controls::ComboBox** state) {
    std::shared_ptr<kv::wnd::controls::ComboBox> c = kv::wnd::controls::ComboBoxes().Find(combo);
    *state = c.get();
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
    const int y = o.y + (index - c->top) * height;
    return {o.x, y, o.x + Width(list->client), y + height};
}

void Defer(std::function<void()> action) {
    RawInput r;
    r.kind = RawInput::Kind::Action;
    r.action = std::move(action);
    EnqueueRawInput(std::move(r));
}

// A press and release at a point of the window's client area, as a click
// of the user's would send.
void ClickAt(HWND hwnd, POINT client) {
    const LPARAM at = MAKELPARAM(client.x, client.y);
    SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    if (IsWindow(hwnd)) {
        SendMessage(hwnd, WM_LBUTTONUP, 0, at);
    }
}

// Moves the pointer to a point of the screen and clicks there, through the
// routing of real input, once the window takes input.
void ClickOnScreen(HWND hwnd, POINT screen) {
    Window* w = FromHandle(hwnd);
    Window* top = w ? TopLevelOf(w) : nullptr;
    kv::host::TopLevel* native = top && top->top ? top->top->native.get() : nullptr;
    if (!native || !IsWindowEnabled(top->hwnd)) {
        return;
    }
    using Type = kv::host::PointerEvent::Type;
    for (Type type : {Type::Move, Type::Down, Type::Up}) {
        RawInput r;
        r.kind = RawInput::Kind::Pointer;
        r.window = native;
        r.pointer.type = type;
        r.pointer.screen = screen;
        r.pointer.time = Now();
        if (type != Type::Move) {
            r.pointer.button = kv::host::MouseButton::Left;
        }
        r.pointer.keys = type == Type::Down ? MK_LBUTTON : 0;
        EnqueueRawInput(std::move(r));
    }
}

void ChooseItem(HWND combo, int item) {
    if (!IsWindowEnabled(combo) || item < 0 || item >= ItemCount(combo)) {
        return;
    }
    if (SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) {
        SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    }
    if (Chosen(combo) == item || !IsWindow(combo)) {
        return;
    }
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    if (IsWindow(combo)) {
        const int id = static_cast<int>(GetWindowLongPtr(combo, GWLP_ID));
        SendMessage(GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(combo));
    }
}

void ClickWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w || !IsWindowEnabled(hwnd)) {
        return;
    }
    if (ClassIs(w, "Button")) {
        SendMessage(hwnd, BM_CLICK, 0, 0);
        return;
    }
    ClickAt(hwnd, {Width(w->client) / 2, Height(w->client) / 2});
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
                if (w->parent) {
                    return AccessibleId{w->parent->hwnd, Part::Window, -1};
                }
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }

    bool Describe(const AccessibleId& node, AccessibleInfo& info) override {
        Window* w = FromHandle(node.window);
        if (!w || !w->alive) {
            return false;
        }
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

    bool Perform(const AccessibleId& node, int action) override {
        Window* w = FromHandle(node.window);
        if (!w || action != 0) {
            return false;
        }
        HWND hwnd = w->hwnd;
        switch (node.part) {
            case Part::Window: {
                const AccessibleRole role = WindowRole(w);
                if (ActionsOf(role).empty()) {
                    return false;
                }
                if (role == AccessibleRole::ComboBox) {
                    Defer([hwnd] {
                        if (IsWindowEnabled(hwnd)) {
                            SetFocus(hwnd);
                            const bool open = SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
                            SendMessage(hwnd, CB_SHOWDROPDOWN, open ? FALSE : TRUE, 0);
                        }
                    });
                } else {
                    Defer([hwnd] { ClickWindow(hwnd); });
                }
                return true;
            }
            case Part::ListItem: {
                const int item = node.index;
                Defer([hwnd, item] { ChooseItem(hwnd, item); });
                return true;
            }
            case Part::MenuItem: {
                const int item = node.index;
                Defer([hwnd, item] { ChooseTrackedItem(hwnd, item); });
                return true;
            }
            case Part::Drawn: {
                kv::wnd::AccessibleParts parts;
                if (!QueryParts(w, parts) || node.index < 0 ||
                    node.index >= static_cast<int>(parts.parts.size())) {
                    return false;
                }
                const RECT rc = parts.parts[static_cast<std::size_t>(node.index)].rect;
                const POINT origin = ClientOriginOnScreen(w);
                const POINT centre{origin.x + (rc.left + rc.right) / 2,
                                   origin.y + (rc.top + rc.bottom) / 2};
                Defer([hwnd, centre] { ClickOnScreen(hwnd, centre); });
                return true;
            }
            case Part::Tool: {
                std::vector<kv::wnd::controls::ToolView> tools = DrawnButtonsOf(w);
                if (node.index < 0 || node.index >= static_cast<int>(tools.size())) {
                    return false;
                }
                // A window that draws its own buttons follows the pointer
                // itself, so the press comes as the user's would.
                const RECT rc = tools[static_cast<std::size_t>(node.index)].rect;
                const POINT origin = ClientOriginOnScreen(w);
                const POINT centre{origin.x + (rc.left + rc.right) / 2,
                                   origin.y + (rc.top + rc.bottom) / 2};
                Defer([hwnd, centre] { ClickOnScreen(hwnd, centre); });
                return true;
            }
            default:
                return false;
        }
    }

    bool Choose(const AccessibleId& chooser, int child) override {
        Window* w = FromHandle(chooser.window);
        if (!w) {
            return false;
        }
        HWND hwnd = w->hwnd;
        if (chooser.part == Part::TabList) {
            std::vector<Window*> row = TabRow(w);
            if (child < 0 || child >= static_cast<int>(row.size())) {
                return false;
            }
            HWND tab = row[static_cast<std::size_t>(child)]->hwnd;
            Defer([tab] { ClickWindow(tab); });
            return true;
        }
        const bool combo =
            (chooser.part == Part::Window && WindowRole(w) == AccessibleRole::ComboBox) ||
            chooser.part == Part::DropList;
        if (!combo || child < 0 || child >= ItemCount(hwnd)) {
            return false;
        }
        Defer([hwnd, child] { ChooseItem(hwnd, child); });
        return true;
    }

    bool Focus(const AccessibleId& node) override {
        Window* w = FromHandle(node.window);
        if (!w || node.part != Part::Window) {
            return false;
        }
        HWND hwnd = w->hwnd;
        Defer([hwnd] {
            if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
                SetFocus(hwnd);
            }
        });
        return true;
    }

private:
    static AccessibleRole WindowRole(const Window* w) {
        if (IsPageTab(w)) {
            return AccessibleRole::PageTab;
        }
        return RoleOf(w);
    }

    static void WindowChildren(Window* w, std::vector<AccessibleId>& out) {
        if (IsPageTab(w)) {
            Window* page = PageOfTab(w);
            if (InTree(page)) {
                out.push_back({page->hwnd, Part::Window, -1});
            }
            return;
        }
        if (RoleOf(w) == AccessibleRole::ComboBox) {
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
            if (!InTree(c) || TabOfPage(c)) {
                continue;
            }
            if (IsPageTab(c)) {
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

    static void DescribeWindow(Window* w, AccessibleInfo& info) {
        AccessibleRole own = RoleOf(w);
        if (kv::wnd::AccessibleParts parts; QueryParts(w, parts)) {
            own = parts.role;
        }
        info.role = IsPageTab(w) ? AccessibleRole::PageTab : own;
        info.name = NameOf(w, own);
        if (std::string tip = w->parent ? TipOf(w) : std::string{}; tip != info.name) {
            info.description = tip;
        }
        info.states = StatesOf(w, info.role);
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
                SendMessage(w->hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                            reinterpret_cast<LPARAM>(&end));
                info.caret = static_cast<int>(end);
            }
        }
        if (info.role == AccessibleRole::ComboBox) {
            info.chooses = true;
            info.chosen = Chosen(w->hwnd);
            info.valueText = info.chosen >= 0 ? ItemText(w->hwnd, info.chosen) : std::string{};
        }
    }

    static bool DescribeDropList(Window* combo, AccessibleInfo& info) {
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

    static bool DescribeItem(Window* combo, int index, AccessibleInfo& info) {
        if (RoleOf(combo) != AccessibleRole::ComboBox || index < 0 ||
            index >= ItemCount(combo->hwnd)) {
            return false;
        }
        kv::wnd::controls::ComboBox* c = nullptr;
        Window* list = OpenListOf(combo->hwnd, &c);
        info.role = AccessibleRole::ListItem;
        info.name = ItemText(combo->hwnd, index);
        info.states = kv::host::kStateEnabled | kv::host::kStateSelectable;
        info.screen = ItemRect(combo->hwnd, index);
        if (list) {
            info.states |= kv::host::kStateVisible;
            if (!IsRectEmpty(&info.screen)) {
                info.states |= kv::host::kStateShowing;
            }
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

    static bool DescribeTool(Window* w, int index, AccessibleInfo& info) {
        std::vector<kv::wnd::controls::ToolView> tools = DrawnButtonsOf(w);
        if (index < 0 || index >= static_cast<int>(tools.size())) {
            return false;
        }
        const kv::wnd::controls::ToolView& tool = tools[static_cast<std::size_t>(index)];
        info.role = AccessibleRole::PushButton;
        info.name = tool.text;
        info.states = StatesOf(w, AccessibleRole::Unknown) & ~kv::host::kStateFocused;
        const POINT o = ClientOriginOnScreen(w);
        info.screen = tool.rect;
        OffsetRect(&info.screen, o.x, o.y);
        info.actions = ActionsOf(info.role);
        return true;
    }

    static bool DescribeDrawn(Window* w, int index, AccessibleInfo& info) {
        kv::wnd::AccessibleParts parts;
        if (!QueryParts(w, parts) || index < 0 || index >= static_cast<int>(parts.parts.size())) {
            return false;
        }
        const kv::wnd::AccessiblePart& part = parts.parts[static_cast<std::size_t>(index)];
        info.role = part.role;
        info.name = part.name;
        const unsigned inherited =
            kv::host::kStateEnabled | kv::host::kStateVisible | kv::host::kStateShowing;
        info.states = part.states | (StatesOf(w, AccessibleRole::Unknown) & inherited);
        // A part has the keys only while its control has them.
        if (S().focus != w->hwnd) {
            info.states &= ~kv::host::kStateFocused;
        }
        const POINT o = ClientOriginOnScreen(w);
        info.screen = part.rect;
        OffsetRect(&info.screen, o.x, o.y);
        info.actions = ActionsOf(info.role);
        return true;
    }

    static bool DescribeMenuItem(Window* popup, int index, AccessibleInfo& info) {
        TrackedMenuView view;
        Menu* menu = ViewTrackedMenu(popup->hwnd, view) ? MenuFromHandle(view.menu) : nullptr;
        if (!menu || index < 0 || index >= static_cast<int>(menu->items.size()) ||
            index >= static_cast<int>(view.itemRects.size())) {
            return false;
        }
        const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
        const bool separator = (item.flags & MF_SEPARATOR) != 0;
        info.role = separator ? AccessibleRole::Separator : AccessibleRole::MenuItem;
        // "关于 Kelvora(&A)...\tCtrl+A" reads without its mark and shortcut.
        std::string label = item.text.substr(0, item.text.find('\t'));
        for (std::size_t at = label.find('&'); at != std::string::npos;
             at = label.find('&', at + 1)) {
            label.erase(at, 1);
        }
        info.name = separator ? std::string{} : label;
        info.states = kv::host::kStateVisible | kv::host::kStateShowing;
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
        info.screen = view.itemRects[static_cast<std::size_t>(index)];
        const POINT o = ClientOriginOnScreen(popup);
        OffsetRect(&info.screen, o.x, o.y);
        return true;
    }

    static bool DescribeTabList(Window* first, AccessibleInfo& info) {
        std::vector<Window*> row = TabRow(first);
        if (row.empty()) {
            return false;
        }
        info.role = AccessibleRole::PageTabList;
        info.states = StatesOf(first->parent, AccessibleRole::Panel) & ~kv::host::kStateFocused;
        info.chooses = true;
        for (std::size_t i = 0; i < row.size(); ++i) {
            RECT rc = ScreenRectOf(row[i]);
            UnionRect(&info.screen, &info.screen, &rc);
            if (PageOfTab(row[i])->style & WS_VISIBLE) {
                info.chosen = static_cast<int>(i);
                info.valueText = NameOf(row[i], AccessibleRole::PushButton);
            }
        }
        return true;
    }
};

}  // namespace

bool QueryParts(const Window* w, kv::wnd::AccessibleParts& parts) {
    return w && w->alive &&
           SendMessage(w->hwnd, WM_GETOBJECT, reinterpret_cast<WPARAM>(&parts),
                       kv::wnd::kObjectParts) != 0;
}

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
    while (it != list.begin() && IsPageTab(*(it - 1))) {
        --it;
    }
    return *it;
}

bool InTree(Window* w) {
    if (!w || !w->alive || !(w->style & WS_VISIBLE)) {
        return false;
    }
    if (w->parent && RoleOf(w) == AccessibleRole::Unknown && w->children.empty()) {
        return false;
    }
    return !ReadWithSibling(w);
}

std::optional<AccessibleId> ParentNodeOf(Window* w) {
    if (!w->parent) {
        return std::nullopt;
    }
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
    static access::Tree tree;
    return tree;
}

void SetAccessibleRole(HWND hwnd, kv::host::AccessibleRole role) {
    if (Window* w = FromHandle(hwnd)) {
        w->accessibleRole = static_cast<int>(role);
    }
}

}  // namespace kv::wnd
