/*
 * Puts the framework's window object in front of the "Edit" class. Apart from Create, the methods
 * turn their arguments into one message to m_hWnd and keep no copy of text or selection, so they
 * need an existing window.
 */
#include "platform/wnd/controls/edit_ctrl.h"

CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Edit", "", style, rect, parent, id);
}

// A negative position survives the casts: -1 is sign-extended here and EditProc narrows it to int
// again.
void CEdit::SetSel(int start, int end, BOOL) {
    ::SendMessage(m_hWnd, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void CEdit::GetSel(int& start, int& end) const {
    // The positions come back through these two variables because the message's return value has
    // just 16 bits for each.
    DWORD s = 0;
    DWORD e = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) {
    ::SendMessage(m_hWnd, EM_REPLACESEL, static_cast<WPARAM>(canUndo),
                  reinterpret_cast<LPARAM>(text));
}

void CEdit::SetLimitText(UINT max) {
    ::SendMessage(m_hWnd, EM_LIMITTEXT, max, 0);
}

UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0));
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, EM_SETREADONLY, static_cast<WPARAM>(readOnly), 0));
}

void CEdit::Copy() {
    ::SendMessage(m_hWnd, WM_COPY, 0, 0);
}

void CEdit::Cut() {
    ::SendMessage(m_hWnd, WM_CUT, 0, 0);
}

void CEdit::Paste() {
    ::SendMessage(m_hWnd, WM_PASTE, 0, 0);
}
