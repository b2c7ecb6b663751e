// Device contexts of a window: for WM_PAINT, for its client area, for the
// whole window (frame included). Each gives its DC back when it goes.
#pragma once

#include "platform/draw/afx_dc.h"
#include "platform/wnd/framework/afx_wnd.h"

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd = nullptr;
};

class CClientDC : public CDC {
public:
    // Null: the screen.
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd = nullptr;
};
