/*
 * Keeps one DialogData record per dialog window in a map keyed by handle, made on the first attach
 * and freed together with its font. Other code reaches a record through DialogDataOf, which also
 * demands that the handle still resolves to a window, while FreeDialogData searches the map
 * itself.
 */
#include "platform/wnd/dialog/dialog_data.h"

#include <map>
#include <memory>

#include "platform/draw/gdi.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {
std::map<HWND, std::unique_ptr<DialogData>>& Dialogs() {
    static std::map<HWND, std::unique_ptr<DialogData>> dialogs;
    return dialogs;
}
}  // namespace

DialogData* DialogDataOf(HWND hwnd) {
    auto& d = Dialogs();
    auto it = d.find(hwnd);
    return it == d.end() || !FromHandle(hwnd) ? nullptr : it->second.get();
}

DialogData* AttachDialogData(HWND hwnd) {
    auto& slot = Dialogs()[hwnd];
    if (!slot) {
        slot = std::make_unique<DialogData>();
    }
    return slot.get();
}

void FreeDialogData(Window* w) {
    auto& d = Dialogs();
    auto it = d.find(w->hwnd);
    if (it == d.end()) {
        return;
    }
    // DialogData has no destructor for the font, so it is deleted before erase drops the record
    // and its handle.
    if (it->second->font) {
        DeleteObject(it->second->font);
    }
    d.erase(it);
}

void BeginModal(HWND dlg, HWND disabledOwner) {
    if (DialogData* d = DialogDataOf(dlg)) {
        d->modal = true;
        d->disabledOwner = disabledOwner;
    }
}

void SetDialogFocus(HWND control) {
    SetFocus(control);
    // Handlers run by SetFocus may destroy the control or move the focus on, so both are checked
    // before selecting.
    if (IsWindow(control) && GetFocus() == control &&
        (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
        SendMessage(control, EM_SETSEL, 0, static_cast<LPARAM>(-1));
    }
}

}  // namespace kv::wnd
