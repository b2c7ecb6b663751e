/*
 * Builds a small dialog template in memory and runs it modally, logging when it opens and with
 * what result it closes. The value the dialog procedure gives EndDialog comes back through
 * DialogBoxIndirectParam to the caller of RunPlainDialog.
 */
#include "tests/e2e/demo/demo_dialog.h"

#include "platform/wnd/user.h"
#include "tests/e2e/demo/demo_log.h"

namespace kv::demo {
namespace {

kv::res::DialogTemplate PlainTemplate() {
    kv::res::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
    t.cx = 180;
    t.cy = 70;
    t.caption = "普通对话框";
    t.fontFace = "宋体";
    t.pointSize = 9;
    kv::res::DialogItemTemplate text;
    text.className = "Static";
    text.text = "这是一个普通对话框。";
    text.style = WS_CHILD | WS_VISIBLE | SS_LEFT;
    text.x = 10;
    text.y = 10;
    text.cx = 160;
    text.cy = 12;
    kv::res::DialogItemTemplate ok;
    ok.id = IDOK;
    ok.className = "Button";
    ok.text = "确定";
    ok.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    // Centred in dialog units: (180 - 50) / 2 = 65.
    ok.x = 65;
    ok.y = 44;
    ok.cx = 50;
    ok.cy = 14;
    t.items = {text, ok};
    return t;
}

INT_PTR PlainDialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            KV_DEMO_LOG("dialog opened");
            // TRUE leaves the choice of the first focused control to the dialog manager.
            return TRUE;
        case WM_COMMAND:
            // The template has no cancel button; IDCANCEL comes from Esc or the close box.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dlg, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

INT_PTR RunPlainDialog(HWND owner) {
    // Built on the first call and reused by later ones.
    static const kv::res::DialogTemplate plain = PlainTemplate();
    const INT_PTR result = DialogBoxIndirectParam(nullptr, &plain, owner, PlainDialogProc, 0);
    KV_DEMO_LOG("dialog closed %d", static_cast<int>(result));
    return result;
}

}  // namespace kv::demo
