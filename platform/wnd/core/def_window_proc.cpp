// The default window procedure.
#include "platform/draw/gdi.h"
#include "platform/win/utf8.h"
#include "platform/win/window_flags.h"
#include "platform/wnd/core/keyboard_move.h"
#include "platform/wnd/core/nonclient.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

// The result goes by ok, not by the image: an icon without pixels leaves ok false and the image as
// first made, so a caller must test ok before using it.
kv::host::Image ImageOf(HICON icon, bool& ok) {
    kv::host::Image img;
    ok = false;
    if (const kv::draw::IconPixels* px = kv::draw::IconImage(icon)) {
        img.width = px->width;
        img.height = px->height;
        img.pixels = px->argb;
        ok = true;
    }
    return img;
}

// Run after each WM_SETICON. A window without a native host window just keeps its icon handles and
// nothing is drawn from here.
void UpdateNativeIcon(Window* w) {
    if (!w->top || !w->top->native) {
        return;
    }
    // The large icon wins whichever of the two was just set, so a new small icon shows only while
    // no large one is set. With neither, the native icon is taken away by passing null.
    HICON icon = w->iconBig ? w->iconBig : w->iconSmall;
    bool ok = false;
    kv::host::Image img = ImageOf(icon, ok);
    w->top->native->SetIcon(ok ? &img : nullptr);
}

// What WM_CONTEXTMENU carries for its point when the keyboard asked for the menu: the
// window with the keys places it, as no pointer says where.
constexpr LPARAM kContextMenuFromKeyboard = MAKEPOINTLPARAM(-1, -1);

// Shift+F10 and the menu key ask the window with the keys for its context menu; one that
// has none passes the request to its parent.
void KeyboardContextMenu(HWND hwnd) {
    // wParam names the window that had the keys and stays the same as the request climbs, so a
    // parent that answers can tell which child asked.
    SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), kContextMenuFromKeyboard);
}

// WM_CLOSE goes to the window that got the command, while minimizing, maximizing, restoring,
// moving and the system menu act on its top-level window.
LRESULT OnSysCommand(Window* w, WPARAM wParam, LPARAM lParam) {
    Window* top = TopLevelOf(w);
    // The low four bits carry a hit code and are masked off to find the command: SC_MOVE +
    // HTCAPTION is 0xF012, which gives 0xF010, SC_MOVE. The SC_MOVE case reads the low bits again.
    switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            Send(w, WM_CLOSE, 0, 0);
            return 0;
        case SC_MINIMIZE:
            ShowWindowInternal(top, SW_MINIMIZE, false);
            return 0;
        case SC_MAXIMIZE:
            ShowWindowInternal(top, SW_SHOWMAXIMIZED, false);
            return 0;
        case SC_RESTORE:
            ShowWindowInternal(top, SW_RESTORE, false);
            return 0;
        case SC_MOVE:
            // The menu's 移动 moves by keyboard; a press in the caption drags.
            if ((wParam & 0x000F) != HTCAPTION) {
                RunKeyboardMove(top->hwnd);
            } else if (top->top && top->top->native) {
                // The drag starts from where the pointer is now, as GetCursorPos asks the host,
                // and not from the point in lParam. From here on the host moves the window.
                POINT pt;
                GetCursorPos(&pt);
                top->top->native->BeginMoveDrag(pt, kv::host::MouseButton::Left, Now());
            }
            return 0;
        case SC_KEYMENU:
            // lParam is the character typed with Alt. Space opens the menu at the window's top
            // left corner; other characters do nothing here.
            if (lParam == ' ') {
                OpenSystemMenu(top, POINT{top->rect.left, top->rect.top}, true);
            }
            return 0;
        case SC_MOUSEMENU: {
            // The coordinates are read as signed 16-bit values, as screens left of or above the
            // main one have negative positions.
            POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            OpenSystemMenu(top, pt, false);
            return 0;
        }
        default:
            return 0;
    }
}

// Parents are asked first, and a parent that also ends up here asks its own, so the outermost
// window has the first say. A TRUE from any of them stops the search before this window's class
// cursor is looked at.
LRESULT OnSetCursor(Window* w, WPARAM wParam, LPARAM lParam) {
    if (w->parent) {
        if (Send(w->parent, WM_SETCURSOR, wParam, lParam)) {
            return TRUE;
        }
    }
    WORD hit = LOWORD(static_cast<DWORD_PTR>(lParam));
    // HTERROR is negative (-2) and arrives in an unsigned word as 0xFFFE; without the cast to
    // SHORT the comparison would not match.
    if (static_cast<SHORT>(hit) == HTERROR) {
        // The high word is the mouse message behind the request. Presses beep, while plain moves
        // over such a place stay silent.
        WORD msg = HIWORD(static_cast<DWORD_PTR>(lParam));
        if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN) {
            MessageBeep(0);
        }
        return FALSE;
    }
    if (hit == HTCLIENT) {
        if (w->cls->cursor) {
            SetCursor(w->cls->cursor);
            return TRUE;
        }
        // A class without a cursor leaves the present shape alone, so a window can choose its own
        // cursor as the mouse moves.
        return FALSE;
    }
    // Over a frame the arrow is set by the outermost window alone; a child has already reached it
    // through the calls to the parents above.
    if (!w->parent) {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    return FALSE;
}

// The text background set in the DC and the brush returned have the same colour for edits, list
// boxes, buttons, dialogs and static text, so the text's own background blends into the control.
// The brushes are the system's, and callers must not delete them.
LRESULT CtlColor(UINT msg, WPARAM wParam) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    bool windowColour = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
    int bk = windowColour ? COLOR_WINDOW : COLOR_BTNFACE;
    if (dc) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(bk));
    }
    // A scroll bar gets its own brush, though the DC was given the button face colour above.
    if (msg == WM_CTLCOLORSCROLLBAR) {
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_SCROLLBAR));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(bk));
}

}  // namespace

}  // namespace kv::wnd

using namespace kv::wnd;

// Follow-up messages are mostly sent back to the window and not handled on the spot, so its own
// procedure sees WM_SYSCOMMAND, WM_CONTEXTMENU, WM_MOVE or WM_SIZE before the default does. An
// unknown handle gives 0.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return 0;
    }
    switch (msg) {
        case WM_NCCREATE:
            // Zero here would refuse the creation of the window.
            return TRUE;
        case WM_NCCALCSIZE: {
            // In both forms of this message lParam can be read as a RECT, since NCCALCSIZE_PARAMS
            // begins with the window rectangle.
            RECT* r = reinterpret_cast<RECT*>(lParam);
            if (!r) {
                return 0;
            }
            RECT in = DefaultFrameInsets(w);
            r->left += in.left;
            r->top += in.top;
            r->right -= in.right;
            r->bottom -= in.bottom;
            // A window smaller than its frame gets an empty client area, not an inverted one: from
            // 0 to 5 with insets of 4, left becomes 4 and right 1, so right is set to 4.
            if (r->right < r->left) {
                r->right = r->left;
            }
            if (r->bottom < r->top) {
                r->bottom = r->top;
            }
            return 0;
        }
        case WM_NCHITTEST:
            return DefaultNcHitTest(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        case WM_NCPAINT:
            DefaultNcPaint(w);
            return 0;
        case WM_NCACTIVATE:
            return TRUE;
        case WM_ERASEBKGND: {
            HBRUSH brush = w->cls->background;
            HDC dc = reinterpret_cast<HDC>(wParam);
            // Zero tells the caller that the background has not been erased.
            if (!brush || !dc) {
                return 0;
            }
            // w->client is relative to the window, but the DC's origin is the client corner, so
            // just its size is used.
            RECT r{0, 0, Width(w->client), Height(w->client)};
            FillRect(dc, &r, brush);
            return 1;
        }
        case WM_ICONERASEBKGND: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            if (dc) {
                RECT r{0, 0, Width(w->client), Height(w->client)};
                FillRect(dc, &r, GetSysColorBrush(COLOR_BACKGROUND));
            }
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint and EndPaint mark the area as painted even though nothing is drawn;
            // otherwise WM_PAINT would keep coming back.
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            w->text = text ? text : "";
            if (w->top && w->top->native) {
                w->top->native->SetTitle(w->text);
            }
            return TRUE;
        }
        case WM_GETTEXT:
            return kv::win::CopyToBuffer(w->text, reinterpret_cast<LPTSTR>(lParam),
                                         static_cast<int>(wParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            return OnSysCommand(w, wParam, lParam);
        case WM_SYSCHAR:
            if (wParam == ' ' && (lParam & KF_ALTDOWN_LPARAM)) {
                SendMessage(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, ' ');
            }
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_F4 && (lParam & KF_ALTDOWN_LPARAM)) {
                // Posted, not sent, so the window is not closed while this key message is still
                // being handled.
                PostMessage(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
            } else if (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) {
                // GetKeyState is negative while the key is held, as its top bit is then set.
                KeyboardContextMenu(hwnd);
            }
            return 0;
        case WM_KEYUP:
            // The menu key acts when released, Shift+F10 when pressed.
            if (wParam == VK_APPS) {
                KeyboardContextMenu(hwnd);
            }
            return 0;
        case WM_NCLBUTTONDOWN:
            if (!w->parent && wParam == static_cast<WPARAM>(HTCAPTION)) {
                // The hit code in the low bits makes OnSysCommand start a mouse drag; plain
                // SC_MOVE would start the keyboard move.
                SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
            } else if (!w->parent && wParam == static_cast<WPARAM>(HTSYSMENU)) {
                SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lParam);
            }
            return 0;
        case WM_NCRBUTTONUP:
        case WM_RBUTTONUP: {
            POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (msg == WM_RBUTTONUP) {
                // WM_NCRBUTTONUP already carries a screen point; WM_RBUTTONUP carries a client
                // point and needs converting, as WM_CONTEXTMENU expects screen coordinates.
                ClientToScreen(hwnd, &pt);
            }
            SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                        MAKEPOINTLPARAM(pt.x, pt.y));
            return 0;
        }
        case WM_CONTEXTMENU: {
            if (w->parent) {
                return SendMessage(w->parent->hwnd, WM_CONTEXTMENU, wParam, lParam);
            }
            // The keyboard's (-1, -1) is a marker and not a place, so it must not reach the hit
            // test below.
            if (lParam == kContextMenuFromKeyboard) {
                return 0;
            }
            LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, lParam);
            if (hit == HTCAPTION || hit == HTSYSMENU) {
                SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
            }
            return 0;
        }
        case WM_SETCURSOR:
            return OnSetCursor(w, wParam, lParam);
        case WM_MOUSEACTIVATE:
            if (w->parent) {
                // Any nonzero answer from a parent stands, so a dialog can keep a click in one of
                // its controls from activating it.
                LRESULT r = SendMessage(w->parent->hwnd, WM_MOUSEACTIVATE, wParam, lParam);
                if (r) {
                    return r;
                }
            }
            return MA_ACTIVATE;
        case WM_ACTIVATE:
            // The high word is set for a minimized window, which does not get the focus. The
            // window is already the active one by now, so SetFocus does not activate it a second
            // time.
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
                SetFocus(hwnd);
            }
            return 0;
        // WM_MOVE and WM_SIZE come from here, so a procedure that keeps this message to itself
        // gets neither from the default handling.
        case WM_WINDOWPOSCHANGED: {
            const WINDOWPOS* wp = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!wp) {
                return 0;
            }
            if (!(wp->flags & SWP_NOCLIENTMOVE)) {
                POINT org{w->rect.left + w->client.left, w->rect.top + w->client.top};
                SendMessage(hwnd, WM_MOVE, 0, MAKEPOINTLPARAM(org.x, org.y));
            }
            // The WM_MOVE handler may have destroyed the window, so the handle is looked up again
            // before w is used.
            if (!(wp->flags & SWP_NOCLIENTSIZE) && FromHandle(hwnd)) {
                // Minimized is tested first: a window with both style bits reports SIZE_MINIMIZED.
                UINT type = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                            : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED;
                SendMessage(hwnd, WM_SIZE, type, MAKELPARAM(Width(w->client), Height(w->client)));
            }
            return 0;
        }
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            return CtlColor(msg, wParam);
        case WM_SETICON: {
            HICON icon = reinterpret_cast<HICON>(lParam);
            HICON old;
            // Any wParam other than ICON_BIG sets the small icon. The old handle is returned and
            // not destroyed, so it stays the caller's to deal with.
            if (wParam == ICON_BIG) {
                old = w->iconBig;
                w->iconBig = icon;
            } else {
                old = w->iconSmall;
                w->iconSmall = icon;
            }
            UpdateNativeIcon(w);
            return reinterpret_cast<LRESULT>(old);
        }
        case WM_GETICON:
            return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? w->iconBig : w->iconSmall);
        case WM_QUERYDRAGICON:
            return reinterpret_cast<LRESULT>(w->cls->icon);
        case WM_QUERYOPEN:
            return TRUE;
        case WM_CANCELMODE:
            // A window must not drop a capture held by another. EnableWindow sends this message
            // before it disables a window.
            if (S().capture == hwnd) {
                ReleaseCapture();
            }
            return 0;
        case WM_MOUSEWHEEL:
            // Up the parents until a window takes it.
            if (IsChildStyle(w) && w->parent) {
                return SendMessage(w->parent->hwnd, msg, wParam, lParam);
            }
            // A window that handled the wheel may return 0 too, so this flag, not the result,
            // tells that nobody on the way up took it.
            S().wheelUnclaimed = true;
            return 0;
        default:
            return 0;
    }
}
