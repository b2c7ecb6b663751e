// The window menu: made on first use with the items that fit the window's
// styles, opened from the caption (right click) and with Alt+Space.
#include "platform/wnd/core/state.h"
#include "platform/wnd/menu/menu_data.h"
#include "platform/wnd/menu/menu_window.h"

namespace kv::wnd {

namespace {

// Builds a window's system menu, keeps it in w->sysMenu and turns a choice into WM_SYSCOMMAND.
// OpenSystemMenu gets the menu from GetSystemMenu, which builds it when none is kept, then sets
// the item states for the current window state and runs TrackMenu. The set of items follows the
// styles at build time and stays until DestroySystemMenu drops the menu.
HMENU MakeDefaultSystemMenu(const Window* w) {
    HMENU m = CreatePopupMenu();
    bool boxes = (w->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
    if (boxes) {
        AppendMenu(m, MF_STRING, SC_RESTORE, "还原(&R)");
    }
    AppendMenu(m, MF_STRING, SC_MOVE, "移动(&M)");
    if (w->style & WS_THICKFRAME) {
        AppendMenu(m, MF_STRING, SC_SIZE, "大小(&S)");
    }
    if (w->style & WS_MINIMIZEBOX) {
        AppendMenu(m, MF_STRING, SC_MINIMIZE, "最小化(&N)");
    }
    if (w->style & WS_MAXIMIZEBOX) {
        AppendMenu(m, MF_STRING, SC_MAXIMIZE, "最大化(&X)");
    }
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m, MF_STRING, SC_CLOSE, "关闭(&C)\tAlt+F4");
    return m;
}

// Runs at each opening because the menu outlives changes of state. For a maximized window Restore
// is enabled, Move, Size and Maximize are grayed, and Minimize stays enabled.
void UpdateStates(const Window* w, HMENU m) {
    bool minimized = (w->style & WS_MINIMIZE) != 0;
    bool maximized = (w->style & WS_MAXIMIZE) != 0;
    EnableMenuItem(m, SC_RESTORE, MF_BYCOMMAND | ((minimized || maximized) ? 0 : MF_GRAYED));
    EnableMenuItem(m, SC_MOVE, MF_BYCOMMAND | ((minimized || maximized) ? MF_GRAYED : 0));
    EnableMenuItem(m, SC_SIZE, MF_BYCOMMAND | ((minimized || maximized) ? MF_GRAYED : 0));
    EnableMenuItem(m, SC_MINIMIZE, MF_BYCOMMAND | (minimized ? MF_GRAYED : 0));
    EnableMenuItem(m, SC_MAXIMIZE, MF_BYCOMMAND | (maximized ? MF_GRAYED : 0));
}

}  // namespace

void DestroySystemMenu(Window* w) {
    if (w->sysMenu) {
        DestroyMenu(w->sysMenu);
        w->sysMenu = nullptr;
    }
}

void OpenSystemMenu(Window* w, POINT screen, bool fromKeyboard) {
    if (!w || !w->alive || !(w->style & WS_SYSMENU) || TrackedMenuWindow()) {
        return;
    }
    HMENU m = GetSystemMenu(w->hwnd, FALSE);
    if (!m) {
        return;
    }
    UpdateStates(w, m);
    TrackOptions options;
    options.fromKeyboard = fromKeyboard;
    options.systemMenu = true;
    // Copied because the menu's loop dispatches messages that may destroy the window; after it,
    // only the handle is tested and w is not touched.
    HWND hwnd = w->hwnd;
    UINT_PTR id = TrackMenu(m, screen.x, screen.y, hwnd, options);
    if (id && IsWindow(hwnd)) {
        PostMessage(hwnd, WM_SYSCOMMAND, id,
                    fromKeyboard ? 0 : MAKEPOINTLPARAM(screen.x, screen.y));
    }
}

}  // namespace kv::wnd

using namespace kv::wnd;

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return nullptr;
    }
    // Handled before the style check, so a kept menu is freed even when WS_SYSMENU has since been
    // removed.
    if (revert) {
        DestroySystemMenu(w);
        return nullptr;
    }
    if (!(w->style & WS_SYSMENU)) {
        return nullptr;
    }
    if (!w->sysMenu) {
        w->sysMenu = MakeDefaultSystemMenu(w);
    }
    return w->sysMenu;
}
