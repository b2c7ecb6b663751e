// The dialog class's window procedure: the dialog procedure first, then
// the dialog manager's own handling, then the default window procedure.
#include "platform/draw/gdi.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/dialog/dialog_data.h"

namespace kv::wnd {

namespace {

// Messages whose dialog-procedure answer is the result itself, not DWLP_MSGRESULT.
bool ReturnsDirectly(UINT msg) {
    switch (msg) {
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_COMPAREITEM:
        case WM_QUERYDRAGICON:
        case WM_INITDIALOG:
            return true;
        default:
            return false;
    }
}

void RestoreFocus(HWND dlg, DialogData* d) {
    // The saved control may have been disabled since (a tab disables itself
    // once chosen); the focus on it would take no keys at all.
    HWND target =
        d && d->savedFocus && IsChild(dlg, d->savedFocus) && IsWindowEnabled(d->savedFocus)
            ? d->savedFocus
            : nullptr;
    if (!target) {
        target = GetNextDlgTabItem(dlg, nullptr, FALSE);
    }
    // The dialog itself is refused as a target, since this also runs while the dialog handles its
    // own WM_SETFOCUS.
    if (target && target != dlg) {
        SetFocus(target);
    }
}

// The id set through DM_SETDEFID comes first, with 0 counting as none set; otherwise the topmost
// child that calls itself a default push button. The id goes in the low word and DC_HASDEFID in
// the high word, so a plain 0 means there is no default.
LRESULT DefaultId(HWND dlg, DialogData* d) {
    if (d && d->defaultId) {
        return MAKELONG(static_cast<WORD>(d->defaultId), DC_HASDEFID);
    }
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
            return MAKELONG(static_cast<WORD>(GetDlgCtrlID(c)), DC_HASDEFID);
        }
    }
    return 0;
}

}  // namespace

}  // namespace kv::wnd

using namespace kv::wnd;

LRESULT DefDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FromHandle(dlg);
    if (!w) {
        return 0;
    }
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dlg, DWLP_DLGPROC));
    if (proc) {
        // Cleared before the call, so a procedure that returns nonzero without setting a result
        // answers 0 and not what an earlier message left there.
        SetWindowLongPtr(dlg, DWLP_MSGRESULT, 0);
        INT_PTR r = proc(dlg, msg, wParam, lParam);
        // Once the dialog is gone its extra bytes can no longer be read by handle, so the
        // procedure's own return value has to serve.
        if (!IsWindow(dlg)) {
            return r;
        }
        if (r) {
            return ReturnsDirectly(msg) ? r : GetWindowLongPtr(dlg, DWLP_MSGRESULT);
        }
    }
    // May be null, as the cases below allow: CreateDialogFromTemplate attaches the data only after
    // the window exists.
    DialogData* d = DialogDataOf(dlg);
    switch (msg) {
        case WM_ERASEBKGND: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            // Sent to the dialog itself so that its procedure can choose the brush;
            // ReturnsDirectly lists this message, so the brush comes back as the result.
            auto brush = reinterpret_cast<HBRUSH>(
                SendMessage(dlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dlg)));
            if (!brush || !dc) {
                return 0;
            }
            RECT r;
            GetClientRect(dlg, &r);
            FillRect(dc, &r, brush);
            return 1;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                // Focus outside the dialog is not recorded, so it cannot replace a control saved
                // earlier.
                if (d && GetFocus() && IsChild(dlg, GetFocus())) {
                    d->savedFocus = GetFocus();
                }
            } else if (!HIWORD(wParam)) {
                // A nonzero high word means the window is minimised, and then the focus is left
                // alone.
                RestoreFocus(dlg, d);
            }
            return 0;
        case WM_SETFOCUS:
            RestoreFocus(dlg, d);
            return 0;
        case WM_CLOSE: {
            HWND cancel = GetDlgItem(dlg, IDCANCEL);
            // Closing acts as a click on the cancel button, so a disabled one blocks it, while a
            // dialog without one still gets the command, with a null control. It is posted, so the
            // dialog is not torn down inside WM_CLOSE.
            if (!cancel || IsWindowEnabled(cancel)) {
                PostMessage(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                            reinterpret_cast<LPARAM>(cancel));
            }
            return 0;
        }
        case DM_GETDEFID:
            return DefaultId(dlg, d);
        case DM_SETDEFID:
            if (d) {
                d->defaultId = static_cast<int>(wParam);
            }
            return TRUE;
        case WM_NEXTDLGCTL: {
            // With a nonzero low word in lParam, wParam is the control's handle; otherwise it is a
            // direction, nonzero for the previous tab stop.
            HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                       : GetNextDlgTabItem(dlg, GetFocus(), wParam != 0);
            if (next) {
                SetDialogFocus(next);
            }
            return 0;
        }
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(d ? d->font : nullptr);
        case WM_INITDIALOG:
        case WM_GETDLGCODE:
            // A dialog procedure that returns 0 for WM_INITDIALOG ends up here, and this 0 tells
            // CreateDialogFromTemplate to leave the focus alone.
            return 0;
        default:
            return DefWindowProc(dlg, msg, wParam, lParam);
    }
}
