/*
 * Turns method calls into TTM_ messages to a tooltip window, whose procedure keeps the tools,
 * delays and visible state. Create has to come first, because the messages go to m_hWnd. Methods
 * that address a tool build its identity with ToolInfoFor, so a tool is found again only with the
 * same wnd and toolId it was added with.
 */
#include "platform/wnd/controls/tool_tip_ctrl.h"

CToolTipCtrl::~CToolTipCtrl() = default;

// Created with no size and no position; the procedure gives it both each time a tip is shown.
BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, 0,
                    0, 0, 0, parent != nullptr ? parent->GetSafeHwnd() : nullptr, nullptr);
}

// Builds the pair of hwnd and uId that identifies a tool. With toolId 0 it is the parent and the
// window's own handle; with toolId 5 it is the window and 5.
TOOLINFO CToolTipCtrl::ToolInfoFor(CWnd* wnd, UINT_PTR toolId) const {
    TOOLINFO ti;
    HWND hwnd = wnd != nullptr ? wnd->GetSafeHwnd() : nullptr;
    if (toolId == 0) {
        // The window is the tool; its parent owns it, as the framework files it.
        ti.hwnd = ::GetParent(hwnd);
        // Tells the procedure that uId is a window handle, whose client area is then used in place
        // of rect.
        ti.uFlags = TTF_IDISHWND;
        ti.uId = reinterpret_cast<UINT_PTR>(hwnd);
    } else {
        ti.hwnd = hwnd;
        ti.uId = toolId;
    }
    return ti;
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect, UINT_PTR toolId) {
    TOOLINFO ti = ToolInfoFor(wnd, toolId);
    if (rect != nullptr) {
        ti.rect = *rect;
    }
    // The cast only suits the structure's field: the procedure copies the text, so the caller's
    // string need not outlive the call.
    ti.lpszText = const_cast<LPTSTR>(text);
    return static_cast<BOOL>(::SendMessage(m_hWnd, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT textId, LPCRECT rect, UINT_PTR toolId) {
    TOOLINFO ti = ToolInfoFor(wnd, toolId);
    if (rect != nullptr) {
        ti.rect = *rect;
    }
    // The string's number travels in the pointer itself; the procedure recognises it and loads the
    // string when the tool is added.
    ti.lpszText = const_cast<LPTSTR>(MAKEINTRESOURCE(textId));
    return static_cast<BOOL>(::SendMessage(m_hWnd, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId) {
    TOOLINFO ti = ToolInfoFor(wnd, toolId);
    ::SendMessage(m_hWnd, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR toolId, LPCRECT rect) {
    TOOLINFO ti = ToolInfoFor(wnd, toolId);
    if (rect != nullptr) {
        ti.rect = *rect;
    }
    ::SendMessage(m_hWnd, TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&ti));
}

// If this tool's tip is showing, the procedure shows it again with the new text.
void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR toolId) {
    TOOLINFO ti = ToolInfoFor(wnd, toolId);
    ti.lpszText = const_cast<LPTSTR>(text);
    ::SendMessage(m_hWnd, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, TTM_GETTOOLCOUNT, 0, 0));
}

void CToolTipCtrl::SetDelayTime(UINT delay) {
    ::SendMessage(m_hWnd, TTM_SETDELAYTIME, TTDT_AUTOMATIC,
                  MAKELPARAM(static_cast<WORD>(delay), 0));
}

// The time travels in 16 bits and is read back as signed, so -1 arrives as -1 and restores the
// default.
void CToolTipCtrl::SetDelayTime(DWORD which, int milliseconds) {
    ::SendMessage(m_hWnd, TTM_SETDELAYTIME, which, MAKELPARAM(static_cast<WORD>(milliseconds), 0));
}

// The control relies on these relayed messages to notice the pointer over a tool; without them no
// tip comes up.
void CToolTipCtrl::RelayEvent(LPMSG msg) {
    ::SendMessage(m_hWnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}

void CToolTipCtrl::Activate(BOOL activate) {
    ::SendMessage(m_hWnd, TTM_ACTIVATE, static_cast<WPARAM>(activate), 0);
}

void CToolTipCtrl::Pop() {
    ::SendMessage(m_hWnd, TTM_POP, 0, 0);
}
