// The framework's message boxes: the application's name as the caption.
#include <string>

#include "platform/wnd/controls/message_box.h"
#include "platform/wnd/framework/afx_app.h"
#include "platform/wnd/framework/afx_wnd.h"

namespace {

// Prefers the active window, so a box raised from a dialog belongs to that dialog and not to the
// main window behind it. Answers null when neither exists.
HWND BoxOwner() {
    if (HWND active = ::GetActiveWindow()) {
        return active;
    }
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

// Null when there is no application object, leaving the caption to MessageBox.
LPCTSTR AppName() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pszAppName : nullptr;
}

}  // namespace

// The unnamed last argument is accepted and ignored.
int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    return ::MessageBox(BoxOwner(), text, AppName(), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT) {
    CString text;
    text.LoadString(promptId);
    return ::MessageBox(BoxOwner(), text, AppName(), type);
}
