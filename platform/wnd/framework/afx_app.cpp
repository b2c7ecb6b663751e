/*
 * Keeps the program's application object in one file-wide pointer, which the constructor sets and
 * the accessors read. Run pumps messages until AfxPumpMessage answers FALSE, then returns
 * ExitInstance's code. The virtual methods are plain defaults for a derived application to
 * override.
 */
#include "platform/wnd/framework/afx_app.h"

#include "platform/draw/gdi.h"

namespace {
CWinApp* g_app = nullptr;
}  // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_hInstance(GetModuleHandle(nullptr)), m_pszAppName(appName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    // Only the registered object clears the pointer, so destroying an earlier one does not
    // unregister a later one.
    if (g_app == this) {
        g_app = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    while (AfxPumpMessage()) {
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

BOOL CWinApp::PreTranslateMessage(MSG*) {
    return FALSE;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return ::LoadIcon(m_hInstance, MAKEINTRESOURCE(id));
}

HCURSOR CWinApp::LoadCursor(UINT id) const {
    return ::LoadCursor(m_hInstance, MAKEINTRESOURCE(id));
}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    // Null before an application object exists.
    return g_app ? g_app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandle(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return GetModuleHandle(nullptr);
}
