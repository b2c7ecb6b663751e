// What the dialog manager keeps for each dialog window beyond its extra
// bytes (DWLP_MSGRESULT, DWLP_DLGPROC, DWLP_USER).
#pragma once

#include "platform/wnd/user.h"

namespace kv::wnd {

struct DialogData {
    HFONT font = nullptr;  // the template's font, owned
    int baseX = 8;         // dialog base units, pixels
    int baseY = 16;
    HWND savedFocus = nullptr;
    int defaultId = 0;  // DM_SETDEFID; 0: the template's default push button
    bool ended = false;
    INT_PTR result = 0;
    bool modal = false;
    HWND disabledOwner = nullptr;  // re-enabled when a modal dialog ends
};

// Null for windows that are not dialogs.
DialogData* DialogDataOf(HWND hwnd);
DialogData* AttachDialogData(HWND hwnd);

// Marks a dialog as modal: ending it re-enables owner (when not null) and
// hands the activation back.
void BeginModal(HWND dlg, HWND disabledOwner);

// Creates the dialog from its template; null on failure.
HWND CreateDialogFromTemplate(const kv::res::DialogTemplate& tmpl, HWND parent, DLGPROC proc,
                              LPARAM initParam);

// Gives a control the focus as the dialog keys do: an edit that comes into
// focus this way has all its text selected, so typing replaces it.
void SetDialogFocus(HWND control);

// Dialog units of the template's font in pixels.
void MeasureBaseUnits(HFONT font, int& baseX, int& baseY);
HFONT CreateTemplateFont(const kv::res::DialogTemplate& tmpl);

}  // namespace kv::wnd
