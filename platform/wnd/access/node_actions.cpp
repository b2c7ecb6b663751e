/*
 * Carries out what assistive technology asks of a node: perform its action, choose one of its
 * children, or give it the focus. PerformNode, ChooseNode and FocusNode check the request at once,
 * queue the work through Defer and return, so true means accepted, not done. The queued work holds
 * window handles instead of Window pointers, because a window may be destroyed before its turn
 * comes. Standard controls are then driven by messages, while drawn parts and tools get pointer
 * input, which joins the queue in a second step.
 */
#include "platform/wnd/access/node_actions.h"

#include <functional>

#include "platform/wnd/access/node_parts.h"
#include "platform/wnd/access/window_kinds.h"
#include "platform/wnd/access/window_tree.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/menu/menu_window.h"

namespace kv::wnd::access {

namespace {

using kv::host::AccessibleId;
using kv::host::AccessibleRole;
using Part = AccessibleId::Part;

// Puts the action in the same queue as raw input, so it runs in turn with the user's own input and
// not inside the host's call.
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
    // The program's handler for the press may destroy the window, so the release is sent only if
    // it still exists.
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
    // The enabled test is on the top-level window, so a window disabled behind a modal dialog
    // receives no clicks.
    if (!native || !IsWindowEnabled(top->hwnd)) {
        return;
    }
    using Type = kv::host::PointerEvent::Type;
    // The move comes first so that a window tracking the pointer knows what lies under it before
    // the press.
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
        // Keys describe the state after the event: the left button is held at Down and already
        // released at Up.
        r.pointer.keys = type == Type::Down ? MK_LBUTTON : 0;
        EnqueueRawInput(std::move(r));
    }
}

void ChooseItem(HWND combo, int item) {
    // The range is tested when the work runs, since the list may have changed after the request
    // was queued.
    if (!IsWindowEnabled(combo) || item < 0 || item >= ItemCount(combo)) {
        return;
    }
    // The list is closed before the choice is compared, because closing it can run program code
    // that changes the choice or destroys the box.
    if (SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) {
        SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    }
    // Asking for the item already chosen just closes the list; the parent gets no notification.
    if (Chosen(combo) == item || !IsWindow(combo)) {
        return;
    }
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    if (IsWindow(combo)) {
        const int id = static_cast<int>(GetWindowLongPtr(combo, GWLP_ID));
        // CB_SETCURSEL does not notify the parent, so the notification a user's choice would cause
        // is sent by hand. Without it the program would not react to the new selection.
        SendMessage(GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(combo));
    }
}

void ClickWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w || !IsWindowEnabled(hwnd)) {
        return;
    }
    // A button has a click message of its own. Other windows get a press and release at the middle
    // of the client area: 80 by 20 is clicked at (40, 10).
    if (ClassIs(w, "Button")) {
        SendMessage(hwnd, BM_CLICK, 0, 0);
        return;
    }
    ClickAt(hwnd, {Width(w->client) / 2, Height(w->client) / 2});
}

AccessibleRole WindowRole(const Window* w) {
    // Being a page's tab takes precedence over the role RoleOf would give the window.
    return IsPageTab(w) ? AccessibleRole::PageTab : RoleOf(w);
}

}  // namespace

bool PerformNode(const AccessibleId& node, int action) {
    Window* w = FromHandle(node.window);
    // Action 0 is the one action a node accepts.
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
                        // Whether the list is open is read when the work runs, so the toggle
                        // follows the state at that moment.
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
            // The index is not checked here but in ChooseItem, so true does not promise that the
            // item exists.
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
            // The part's rectangle is relative to the client area. With the origin at (100, 50)
            // and a part from (10, 4) to (30, 24), the click lands at (120, 64). The point is
            // fixed now, so a later move of the window does not shift it.
            const POINT centre{origin.x + (rc.left + rc.right) / 2,
                               origin.y + (rc.top + rc.bottom) / 2};
            Defer([hwnd, centre] { ClickOnScreen(hwnd, centre); });
            return true;
        }
        case Part::Tool: {
            std::vector<kv::wnd::controls::ToolView> tools = DrawnButtonsOf(w);
            // The index counts the buttons as drawn at this moment; a stale one is refused.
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

bool ChooseNode(const AccessibleId& chooser, int child) {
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
        // The tab's handle is taken now, so a later change in the row's order cannot redirect the
        // click to another tab.
        HWND tab = row[static_cast<std::size_t>(child)]->hwnd;
        Defer([tab] { ClickWindow(tab); });
        return true;
    }
    // A combo box can be addressed by its window node or its drop list node; child is the item
    // index in both cases.
    const bool combo =
        (chooser.part == Part::Window && WindowRole(w) == AccessibleRole::ComboBox) ||
        chooser.part == Part::DropList;
    if (!combo || child < 0 || child >= ItemCount(hwnd)) {
        return false;
    }
    Defer([hwnd, child] { ChooseItem(hwnd, child); });
    return true;
}

bool FocusNode(const AccessibleId& node) {
    Window* w = FromHandle(node.window);
    if (!w || node.part != Part::Window) {
        return false;
    }
    HWND hwnd = w->hwnd;
    // Visibility and enabled state are tested when the work runs, so a window hidden or disabled
    // in the meantime is left alone although the request was answered with true.
    Defer([hwnd] {
        if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
            SetFocus(hwnd);
        }
    });
    return true;
}

}  // namespace kv::wnd::access
