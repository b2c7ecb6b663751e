// Modal dialogs: the owner is disabled while the dialog runs its own loop;
// EndDialog ends the loop, gives the owner back its input and activation.
#include "platform/wnd/core/state.h"
#include "platform/wnd/dialog/dialog_data.h"

using namespace kv::wnd;

INT_PTR DialogBoxIndirectParam(HINSTANCE, const kv::res::DialogTemplate* tmpl, HWND parent,
                               DLGPROC proc, LPARAM initParam) {
    if (!tmpl) {
        return -1;
    }
    // The parent may be a control or a page, so the top-level window above it is the one disabled.
    HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    // Records only an owner that this call disabled. One already disabled, as by an outer dialog,
    // is left that way.
    HWND disabled = nullptr;
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        disabled = owner;
    }
    HWND dlg = CreateDialogFromTemplate(*tmpl, parent, proc, initParam);
    if (!dlg) {
        if (disabled) {
            EnableWindow(disabled, TRUE);
        }
        return -1;
    }
    BeginModal(dlg, disabled);
    DialogData* d = DialogDataOf(dlg);
    // A dialog that was ended while being created is not shown, and the loop below does not run.
    if (d && !d->ended && !IsWindowVisible(dlg)) {
        ShowWindow(dlg, SW_SHOWNORMAL);
    }
    // Looked up again on each turn because a handler may have destroyed the dialog, in which case
    // the result is -1.
    while ((d = DialogDataOf(dlg)) && !d->ended) {
        MSG msg;
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // WM_QUIT was taken by this loop, so it is posted again for the loop outside.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsDialogMessage(dlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // Read before the EndDialog call below, which overwrites the stored result with 0.
    INT_PTR result = d ? d->result : -1;
    if (d && !d->ended) {
        EndDialog(dlg, 0);
    }
    DestroyWindow(dlg);
    return result;
}

// A repeated call replaces the result but does not undo the modal state a second time.
BOOL EndDialog(HWND dlg, INT_PTR result) {
    DialogData* d = DialogDataOf(dlg);
    if (!d) {
        return FALSE;
    }
    d->result = result;
    if (d->ended) {
        return TRUE;
    }
    d->ended = true;
    if (!d->modal) {
        return TRUE;
    }
    HWND owner = d->disabledOwner;
    d->disabledOwner = nullptr;
    // The owner is enabled before the dialog is hidden, so that it can take activation.
    if (owner && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
    }
    if (IsChild(dlg, GetFocus())) {
        SetFocus(dlg);
    }
    SetWindowPos(dlg, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    // Wakes a loop waiting in GetMessage, so that it sees the ended flag.
    PostMessage(dlg, WM_NULL, 0, 0);
    return TRUE;
}
