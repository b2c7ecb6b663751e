// Menu popups: drawn by the layer, driven by mouse and keyboard in a loop of
// their own (arrows, Enter, Escape, an item's access letter).
#include "platform/wnd/menu/menu_window.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/menu/menu_data.h"

namespace kv::wnd {

namespace {

// Shows one menu at a time and blocks the caller until an item is chosen or the menu is dismissed.
// TrackMenu keeps its state in a Tracker on the stack; Layout measures the items into itemRects,
// and painting and hit testing both read those rectangles, so the row drawn is the row hit. The
// loop gives mouse and key messages to the handlers, which move the selection or set done, and
// dispatches the rest. MenuWindowProc reaches the same state through g_tracker.
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 8;
constexpr int kTextIndent = 22;
constexpr int kShortcutGap = 24;
constexpr int kRightPadding = 18;

struct Tracker {
    HMENU menu = nullptr;
    int selected = -1;
    // Holds one entry per item, separators included, so an index into it is also an index into the
    // menu's items.
    std::vector<RECT> itemRects;  // client coordinates
    bool done = false;
    UINT_PTR chosen = 0;
};

// Points at a local of TrackMenu, so it is valid only while that call runs. While it is set, a
// second TrackMenu answers 0.
Tracker* g_tracker = nullptr;
HWND g_menuWindow = nullptr;

HFONT MenuFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Cuts at the first tab: "关闭(&C)\tAlt+F4" gives "关闭(&C)" and "Alt+F4". Without a tab, substr takes
// the whole text and the shortcut is empty.
void SplitText(const std::string& text, std::string& label, std::string& shortcut) {
    auto tab = text.find('\t');
    label = text.substr(0, tab);
    shortcut = tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

// Works in two passes, since each row needs the final width: the first finds the widest label and
// shortcut, the second stacks the rows. A label 40 wide and a shortcut 36 wide give 22 + 40 + 24 +
// 36 + 18 = 140. An item, a separator and an item take rows 2-22, 22-30 and 30-50, so the height
// is 52.
SIZE Layout(Tracker& t) {
    Menu* m = MenuFromHandle(t.menu);
    t.itemRects.clear();
    HDC dc = GetDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, MenuFont());
    int labelWidth = 0, shortcutWidth = 0;
    for (const MenuItem& i : m->items) {
        if (i.flags & MF_SEPARATOR) {
            continue;
        }
        std::string label, shortcut;
        SplitText(i.text, label, shortcut);
        RECT r{0, 0, 0, 0};
        DrawText(dc, label.c_str(), -1, &r, DT_SINGLELINE | DT_CALCRECT);
        labelWidth = std::max<int>(labelWidth, r.right);
        if (!shortcut.empty()) {
            RECT s{0, 0, 0, 0};
            DrawText(dc, shortcut.c_str(), -1, &s, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
            shortcutWidth = std::max<int>(shortcutWidth, s.right);
        }
    }
    SelectObject(dc, oldFont);
    ReleaseDC(nullptr, dc);
    int width = kTextIndent + labelWidth + (shortcutWidth ? kShortcutGap + shortcutWidth : 0) +
                kRightPadding;
    int y = 2;
    for (const MenuItem& i : m->items) {
        int h = (i.flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
        t.itemRects.push_back(RECT{2, y, width - 2, y + h});
        y += h;
    }
    return SIZE{width, y + 2};
}

int ItemAt(const Tracker& t, POINT client) {
    for (size_t i = 0; i < t.itemRects.size(); ++i) {
        if (PtInRect(&t.itemRects[i], client)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Select(HWND popup, Tracker& t, int index) {
    if (t.selected == index) {
        return;
    }
    t.selected = index;
    InvalidateRect(popup, nullptr, FALSE);
    // The highlighted item is where a screen reader's focus is.
    kv::host::Host* host = Host();
    if (host && index >= 0 && host->AccessibleInUse()) {
        host->NotifyAccessible({popup, kv::host::AccessibleId::Part::MenuItem, index},
                               kv::host::AccessibleEvent::Focus);
    }
}

// Walks past separators and wraps at both ends: with 3 items, up from 0 gives (0 - 1 + 3) % 3 = 2.
// With nothing selected, down starts at the first item and up at the last. Disabled items are
// stops too. The limit of n tries ends the walk when the menu holds only separators.
void Step(HWND popup, Tracker& t, int direction) {
    Menu* m = MenuFromHandle(t.menu);
    int n = static_cast<int>(m->items.size());
    if (n == 0) {
        return;
    }
    int i = t.selected;
    for (int tries = 0; tries < n; ++tries) {
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (!(m->items[static_cast<size_t>(i)].flags & MF_SEPARATOR)) {
            Select(popup, t, i);
            return;
        }
    }
}

// Ends the loop only for an enabled item without MF_POPUP; otherwise the menu stays open. An index
// of -1, from a miss in ItemAt or from Enter with nothing selected, is ignored.
void Choose(Tracker& t, int index) {
    Menu* m = MenuFromHandle(t.menu);
    if (index < 0 || static_cast<size_t>(index) >= m->items.size()) {
        return;
    }
    const MenuItem& item = m->items[static_cast<size_t>(index)];
    if (!IsEnabledItem(item) || (item.flags & MF_POPUP)) {
        return;
    }
    t.chosen = item.id;
    t.done = true;
}

void Paint(HWND hwnd, Tracker& t) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    HGDIOBJ oldFont = SelectObject(dc, MenuFont());
    SetBkMode(dc, TRANSPARENT);
    Menu* m = MenuFromHandle(t.menu);
    for (size_t i = 0; m && i < m->items.size() && i < t.itemRects.size(); ++i) {
        const MenuItem& item = m->items[i];
        RECT r = t.itemRects[i];
        if (item.flags & MF_SEPARATOR) {
            RECT line{r.left + 1, r.top + 3, r.right - 1, r.top + 5};
            DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
            continue;
        }
        bool selected = static_cast<int>(i) == t.selected;
        bool enabled = IsEnabledItem(item);
        if (selected) {
            FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        COLORREF text = !enabled   ? GetSysColor(COLOR_GRAYTEXT)
                        : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                   : GetSysColor(COLOR_MENUTEXT);
        SetTextColor(dc, text);
        std::string label, shortcut;
        SplitText(item.text, label, shortcut);
        // Matches the margins of Layout: rows start at 2, so the text starts at 2 + 22 - 2 = 22
        // and ends kRightPadding short of the full width.
        RECT tr{r.left + kTextIndent - 2, r.top, r.right - kRightPadding + 2, r.bottom};
        DrawText(dc, label.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        if (!shortcut.empty()) {
            DrawText(dc, shortcut.c_str(), -1, &tr,
                     DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        }
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

bool IsMouseMessage(UINT m) {
    return (m >= WM_MOUSEMOVE && m <= WM_MBUTTONUP) || (m >= WM_NCMOUSEMOVE && m <= 0x00A9);
}

bool IsKeyMessage(UINT m) {
    return m >= WM_KEYDOWN && m <= WM_SYSDEADCHAR;
}

void HandleMouse(HWND popup, Tracker& t, const MSG& m) {
    // The screen position is used because the origin of lParam depends on the target window and on
    // whether the message is a client or non-client one.
    POINT client = m.pt;
    ScreenToClient(popup, &client);
    RECT rc;
    GetClientRect(popup, &rc);
    bool inside = PtInRect(&rc, client);
    int item = inside ? ItemAt(t, client) : -1;
    switch (m.message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
            if (inside) {
                Select(popup, t, item);
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (!inside) {
                t.done = true;
            }
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_NCLBUTTONUP:
        case WM_NCRBUTTONUP:
            // Choosing waits for the release, and a release outside does nothing, so the button
            // that opened the menu can come up elsewhere without closing it.
            if (inside) {
                Choose(t, item);
            }
            break;
        default:
            break;
    }
}

void HandleKey(HWND popup, Tracker& t, const MSG& m) {
    switch (m.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            switch (m.wParam) {
                case VK_UP:
                    Step(popup, t, -1);
                    break;
                case VK_DOWN:
                    Step(popup, t, +1);
                    break;
                case VK_RETURN:
                    Choose(t, t.selected);
                    break;
                case VK_ESCAPE:
                case VK_MENU:
                case VK_F10:
                    t.done = true;
                    break;
                default:
                    TranslateMessage(&m);
                    break;
            }
            break;
        case WM_CHAR:
        case WM_SYSCHAR: {
            if (m.wParam >= 0x80) {
                break;
            }
            char c = static_cast<char>(std::tolower(static_cast<int>(m.wParam)));
            Menu* menu = MenuFromHandle(t.menu);
            if (!menu || c == 0) {
                break;
            }
            // One item with the key is chosen at once; when several share it, each
            // press highlights the next of them and Enter chooses, as the platform's
            // menus do.
            std::vector<int> matches;
            for (size_t i = 0; i < menu->items.size(); ++i) {
                if (AccessKey(menu->items[i]) == c) {
                    matches.push_back(static_cast<int>(i));
                }
            }
            if (matches.size() == 1) {
                Select(popup, t, matches.front());
                Choose(t, matches.front());
            } else if (!matches.empty()) {
                auto next = std::upper_bound(matches.begin(), matches.end(), t.selected);
                Select(popup, t, next == matches.end() ? matches.front() : *next);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

LRESULT MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            if (g_tracker && hwnd == g_menuWindow) {
                Paint(hwnd, *g_tracker);
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            // Paint fills the whole client area itself, so erasing first would only add flicker.
            return 1;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_CAPTURECHANGED:
            if (g_tracker && hwnd == g_menuWindow && reinterpret_cast<HWND>(lParam) != hwnd) {
                g_tracker->done = true;
            }
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

bool ViewTrackedMenu(HWND popup, TrackedMenuView& view) {
    if (!g_tracker || !popup || popup != g_menuWindow) {
        return false;
    }
    view.menu = g_tracker->menu;
    view.selected = g_tracker->selected;
    view.itemRects = g_tracker->itemRects;
    return true;
}

void ChooseTrackedItem(HWND popup, int index) {
    if (g_tracker && popup && popup == g_menuWindow) {
        Choose(*g_tracker, index);
        // The loop looks at its state again once a message comes.
        PostMessage(popup, WM_NULL, 0, 0);
    }
}

HWND TrackedMenuWindow() {
    return g_menuWindow;
}

UINT_PTR TrackMenu(HMENU menu, int x, int y, HWND owner, const TrackOptions& options) {
    Menu* m = MenuFromHandle(menu);
    if (!m || m->items.empty() || g_tracker || !IsWindow(owner)) {
        return 0;
    }
    Tracker t;
    t.menu = menu;
    SendMessage(owner, WM_ENTERMENULOOP, options.systemMenu ? TRUE : FALSE, 0);
    // Comes before Layout, so the owner can still change the items that are about to be measured.
    SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                MAKELPARAM(0, options.systemMenu ? 1 : 0));
    SIZE size = Layout(t);
    if (options.flags & TPM_RIGHTALIGN) {
        x -= size.cx;
    } else if (options.flags & TPM_CENTERALIGN) {
        x -= size.cx / 2;
    }
    if (options.flags & TPM_BOTTOMALIGN) {
        y -= size.cy;
    } else if (options.flags & TPM_VCENTERALIGN) {
        y -= size.cy / 2;
    }
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // std::clamp needs low <= high, hence the inner max: a menu wider than the screen starts at 0.
    // On a screen 800 wide, a menu 120 wide asked for at 750 moves to 680.
    x = std::clamp<int>(x, 0, std::max<int>(0, sw - size.cx));
    y = std::clamp<int>(y, 0, std::max<int>(0, sh - size.cy));

    g_tracker = &t;
    HWND popup =
        CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "#32768", "", WS_POPUP | WS_BORDER, x, y,
                       size.cx, size.cy, owner, nullptr, nullptr, nullptr);
    if (!popup) {
        g_tracker = nullptr;
        return 0;
    }
    g_menuWindow = popup;
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    SetCapture(popup);
    if (options.fromKeyboard) {
        Step(popup, t, +1);
    }
    UpdateWindow(popup);
    while (!t.done) {
        MSG msg;
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // GetMessage has taken WM_QUIT off the queue; posting it again lets the outer loop end
            // too, with the same exit code.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsWindow(popup) || !IsWindow(owner)) {
            break;
        }
        if (IsMouseMessage(msg.message)) {
            HandleMouse(popup, t, msg);
        } else if (IsKeyMessage(msg.message)) {
            HandleKey(popup, t, msg);
        } else {
            DispatchMessage(&msg);
        }
    }
    // Cleared before ReleaseCapture, so the WM_CAPTURECHANGED it causes finds no tracker.
    g_tracker = nullptr;
    g_menuWindow = nullptr;
    if (GetCapture() == popup) {
        ReleaseCapture();
    }
    DestroyWindow(popup);
    if (IsWindow(owner)) {
        SendMessage(owner, WM_EXITMENULOOP, options.systemMenu ? TRUE : FALSE, 0);
    }
    return t.chosen;
}

}  // namespace kv::wnd

using namespace kv::wnd;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    TrackOptions options;
    options.flags = flags;
    UINT_PTR id = TrackMenu(menu, x, y, owner, options);
    if (flags & TPM_RETURNCMD) {
        return static_cast<BOOL>(id);
    }
    if (id && !(flags & TPM_NONOTIFY)) {
        // Posted rather than sent, so the handler runs after the menu's loop has ended and can
        // open another menu.
        PostMessage(owner, WM_COMMAND, id, 0);
    }
    return id ? TRUE : FALSE;
}
