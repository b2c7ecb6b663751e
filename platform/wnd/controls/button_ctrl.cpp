/*
 * Wraps a "Button" window for framework code: the getters and setters become window messages or a
 * style read on m_hWnd, so the control's state lives in the window and none is kept here. m_hWnd
 * must therefore name a live window, as it does after Create. WM_DRAWITEM travels the other way,
 * through OnChildNotify to the virtual DrawItem.
 */
#include "platform/wnd/controls/button_ctrl.h"

CButton::~CButton() = default;

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Button", caption, style, rect, parent, id);
}

UINT CButton::GetState() const {
    return static_cast<UINT>(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0));
}

void CButton::SetState(BOOL highlight) {
    ::SendMessage(m_hWnd, BM_SETSTATE, static_cast<WPARAM>(highlight), 0);
}

int CButton::GetCheck() const {
    return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0));
}

void CButton::SetCheck(int check) {
    ::SendMessage(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

UINT CButton::GetButtonStyle() const {
    return static_cast<UINT>(::GetWindowLong(m_hWnd, GWL_STYLE)) & 0xFFFF;
}

void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    ::SendMessage(m_hWnd, BM_SETSTYLE, style, static_cast<LPARAM>(redraw));
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

// Answers TRUE for WM_DRAWITEM even when DrawItem is the empty base version, so CWnd does not see
// that message.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM) {
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != nullptr) {
        *pResult = TRUE;
    }
    return TRUE;
}
