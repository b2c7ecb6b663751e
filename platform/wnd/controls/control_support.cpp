/*
 * Wraps the window-manager calls that controls have in common: reading style and text, reporting
 * to the parent, choosing fonts and brushes, and finding screen geometry. The functions keep no
 * state between calls and ask the window manager afresh, so a result may be stale once messages
 * have run. Where a font, brush or work area is missing, a system default takes its place.
 */
#include "platform/wnd/controls/control_support.h"

#include <vector>

namespace kv::wnd::controls {

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

std::string WindowTextOf(HWND hwnd) {
    int length = GetWindowTextLength(hwnd);
    if (length <= 0) {
        return {};
    }
    // GetWindowText counts the terminating null in its size argument but not in its result, hence
    // the extra byte.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    int copied = GetWindowText(hwnd, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (parent == nullptr) {
        return;
    }
    auto id = static_cast<WORD>(GetDlgCtrlID(control));
    // The send is synchronous: the parent's handler runs before this returns and may destroy the
    // control.
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

HFONT FontOrDefault(HFONT font) {
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void RepaintNow(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

HBRUSH ParentColors(HWND control, HDC dc, UINT ctlColorMessage) {
    const bool listKind =
        ctlColorMessage == WM_CTLCOLORLISTBOX || ctlColorMessage == WM_CTLCOLOREDIT;
    const int background = listKind ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    HWND parent = GetParent(control);
    HBRUSH brush = nullptr;
    if (parent != nullptr) {
        brush = reinterpret_cast<HBRUSH>(SendMessage(parent, ctlColorMessage,
                                                     reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(control)));
    }
    return brush != nullptr ? brush : GetSysColorBrush(background);
}

POINT MousePoint(LPARAM lParam) {
    // The macros sign-extend, so a captured mouse one pixel left of the client area gives x -1 and
    // not 65535.
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

RECT WorkArea() {
    RECT area{};
    // An empty rectangle counts as a failure too; the full primary screen then stands in.
    if (!SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0) || IsRectEmpty(&area)) {
        SetRect(&area, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    return area;
}

HWND TopLevelOf(HWND hwnd) {
    HWND root = GetAncestor(hwnd, GA_ROOT);
    return root != nullptr ? root : hwnd;
}

}  // namespace kv::wnd::controls
