// The framework's application object and its global accessors.
#pragma once

#include "platform/wnd/framework/afx_wnd.h"

class CWinApp : public CCmdTarget {
public:
    // The one application object registers itself; AfxGetApp answers it.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    // Answers FALSE to end the program at once (ExitInstance), TRUE to run
    // the message loop (Run).
    virtual BOOL InitInstance();
    // The message loop, until WM_QUIT; answers ExitInstance's code.
    virtual int Run();
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG* msg);

    HICON LoadIcon(UINT id) const;
    HCURSOR LoadCursor(UINT id) const;

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPCTSTR m_pszAppName = nullptr;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// ActiveX hosting needs nothing here; web views are native widgets.
inline void AfxEnableControlContainer() {}
