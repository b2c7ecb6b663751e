// Moving between the controls of a dialog: tab stops and groups. Controls
// are visited in z-order (template order), entering child windows that are
// control parents.
#include <vector>

#include "platform/wnd/core/state.h"
#include "platform/wnd/dialog/dialog_data.h"

namespace kv::wnd {

namespace {

// Flattens the window tree depth first, each window ahead of its own children, so the order of out
// is the tab order. A hidden control parent is listed but not entered, which keeps the controls on
// a hidden page out of the list.
void Collect(Window* parent, std::vector<Window*>& out) {
    for (Window* c : parent->children) {
        out.push_back(c);
        if ((c->exStyle & WS_EX_CONTROLPARENT) && (c->style & WS_VISIBLE)) {
            Collect(c, out);
        }
    }
}

// The control itself must be visible and enabled; a dialog that is not
// shown yet (during WM_INITDIALOG) still has its tab stops.
bool Usable(Window* w, Window* dlg) {
    // The walk ends at dlg without testing it. A hidden or disabled page between the control and
    // the dialog still rules the control out.
    for (Window* a = w; a && a != dlg; a = a->parent) {
        if (!(a->style & WS_VISIBLE) || (a->style & WS_DISABLED)) {
            return false;
        }
    }
    return true;
}

// A control-parent child dialog (a page) is part of the dialog it sits in:
// its keys are the dialog keys of the outermost such dialog.
HWND RootDialog(HWND dlg) {
    // Climbs one level per pass while the window is a control-parent child and its parent has
    // dialog data. A page in a dialog thus answers the dialog, and a plain top-level dialog
    // answers itself.
    for (Window* w = FromHandle(dlg); w && w->parent;) {
        const bool part = (w->style & WS_CHILD) && (w->exStyle & WS_EX_CONTROLPARENT);
        if (!part || !DialogDataOf(w->parent->hwnd)) {
            break;
        }
        w = w->parent;
        dlg = w->hwnd;
    }
    return dlg;
}

}  // namespace

}  // namespace kv::wnd

using namespace kv::wnd;

HWND GetNextDlgTabItem(HWND dlg, HWND control, BOOL previous) {
    Window* d = FromHandle(dlg);
    if (!d) {
        return nullptr;
    }
    std::vector<Window*> all;
    Collect(d, all);
    if (all.empty()) {
        return nullptr;
    }
    int n = static_cast<int>(all.size());
    // Stays -1 when control is null or not in the list; the search then begins at one end.
    int start = -1;
    Window* c = FromHandle(control);
    for (int i = 0; c && i < n; ++i) {
        if (all[static_cast<size_t>(i)] == c) {
            start = i;
        }
    }
    int step = previous ? -1 : 1;
    int i = start;
    // With a known start, the n-th step lands on the start again, so a lone tab stop answers
    // itself.
    for (int k = 0; k < n; ++k) {
        // Adding n keeps the left operand of % from going negative. With n = 5, forward from 4
        // gives (4 + 1 + 5) % 5 = 0, and back from 0 gives (0 - 1 + 5) % 5 = 4.
        i = i < 0 ? (previous ? n - 1 : 0) : (i + step + n) % n;
        Window* w = all[static_cast<size_t>(i)];
        // Control parents are passed over because the controls inside them stand in the list
        // themselves.
        if ((w->style & WS_TABSTOP) && Usable(w, d) && !(w->exStyle & WS_EX_CONTROLPARENT)) {
            return w->hwnd;
        }
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dlg, HWND control, BOOL previous) {
    Window* d = FromHandle(dlg);
    Window* c = FromHandle(control);
    if (!d || !c || !c->parent) {
        return control;
    }
    // The group is looked for among the control's own siblings, so it works inside a page as well
    // as directly in the dialog.
    std::vector<Window*>& sibs = c->parent->children;
    int n = static_cast<int>(sibs.size());
    int at = 0;
    while (at < n && sibs[static_cast<size_t>(at)] != c) {
        ++at;
    }
    // The group runs from the last WS_GROUP at or before the control to the next one.
    int first = at;
    // Without any WS_GROUP the group begins at the first sibling.
    while (first > 0 && !(sibs[static_cast<size_t>(first)]->style & WS_GROUP)) {
        --first;
    }
    // Starts past the control so that its own WS_GROUP does not end the group at once.
    int last = at + 1;
    while (last < n && !(sibs[static_cast<size_t>(last)]->style & WS_GROUP)) {
        ++last;
    }
    int size = last - first;
    int i = at - first;
    for (int k = 1; k < size; ++k) {
        // k stays below size, so the sum is positive before %. In a group of 3, back from 0 gives
        // (0 - 1 + 6) % 3 = 2, the last member.
        int j = (i + (previous ? -k : k) + size * 2) % size;
        Window* w = sibs[static_cast<size_t>(first + j)];
        if (Usable(w, d)) {
            return w->hwnd;
        }
    }
    return control;
}

// TRUE means the message is finished, either used as a dialog key or dispatched at the end, so the
// caller must not dispatch it again. FALSE leaves it to the caller: a null argument, or a target
// outside the dialog.
BOOL IsDialogMessage(HWND dlg, LPMSG msg) {
    Window* d = FromHandle(dlg);
    if (!d || !msg) {
        return FALSE;
    }
    Window* target = FromHandle(msg->hwnd);
    if (!target || !IsDescendant(d, target)) {
        return FALSE;
    }
    dlg = RootDialog(dlg);
    if (msg->message == WM_KEYDOWN) {
        LRESULT code =
            SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
        if (!(code & DLGC_WANTMESSAGE)) {
            switch (msg->wParam) {
                case VK_TAB:
                    if (!(code & DLGC_WANTTAB)) {
                        // Tab moves on from the focus, not from the message's target. A focus
                        // outside the dialog becomes null, so the search enters from the first or
                        // last control.
                        HWND from = GetFocus();
                        if (!from || !IsChild(dlg, from)) {
                            from = nullptr;
                        }
                        HWND next = GetNextDlgTabItem(dlg, from, GetKeyState(VK_SHIFT) < 0);
                        if (next) {
                            SetDialogFocus(next);
                        }
                        return TRUE;
                    }
                    // The control wants the key itself, so it goes on to be translated and
                    // dispatched below.
                    break;
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN:
                    if (!(code & DLGC_WANTARROWS)) {
                        bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                        HWND next = GetNextDlgGroupItem(dlg, msg->hwnd, back);
                        if (next && next != msg->hwnd) {
                            SetFocus(next);
                        }
                        return TRUE;
                    }
                    break;
                case VK_RETURN: {
                    HWND focus = GetFocus();
                    // Here the focused window is asked, which need not be the one the key was sent
                    // to.
                    LRESULT fcode =
                        focus && IsChild(dlg, focus) ? SendMessage(focus, WM_GETDLGCODE, 0, 0) : 0;
                    int id;
                    HWND ctl;
                    HWND to = dlg;
                    // A focused push button that is enabled takes Enter ahead of the dialog's
                    // default button.
                    if ((fcode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) &&
                        IsWindowEnabled(focus)) {
                        // Pressed as a click would press it: a button on a
                        // page tells the page.
                        id = GetDlgCtrlID(focus);
                        ctl = focus;
                        to = GetParent(focus);
                    } else {
                        DWORD def = static_cast<DWORD>(SendMessage(dlg, DM_GETDEFID, 0, 0));
                        // The high word tells whether the low word holds an id. If not, IDOK is
                        // used, and the command is sent even when no such control exists (ctl is
                        // null).
                        id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
                        ctl = GetDlgItem(dlg, id);
                        if (ctl && !IsWindowEnabled(ctl)) {
                            MessageBeep(0);
                            return TRUE;
                        }
                    }
                    SendMessage(to, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                                reinterpret_cast<LPARAM>(ctl));
                    return TRUE;
                }
                // Escape sends IDCANCEL whether or not there is such a button; only a disabled one
                // swallows the key.
                case VK_ESCAPE: {
                    HWND cancel = GetDlgItem(dlg, IDCANCEL);
                    if (cancel && !IsWindowEnabled(cancel)) {
                        return TRUE;
                    }
                    SendMessage(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                reinterpret_cast<LPARAM>(cancel));
                    return TRUE;
                }
                default:
                    break;
            }
        }
    } else if (msg->message == WM_CHAR) {
        LRESULT code =
            SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
        // These characters belong to dialog keys, so they are dropped unless the control asks for
        // characters or for this message.
        if (!(code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) &&
            (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == '\x1b')) {
            return TRUE;
        }
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
