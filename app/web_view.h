// A web strip of the main window. Until the browser component is in, no
// strip can be made: Create always fails, and the main window goes on
// without it as it does when a real view cannot be created.
#pragma once

#include <string>

#include "platform/afx.h"

class CWebView : public CWnd {
public:
    CWebView();
    ~CWebView() override;

    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* pParent,
                UINT nID);
    void OnInitialUpdate();
    void Navigate2(const std::string& address);
};
