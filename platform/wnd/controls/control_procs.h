// The window procedures of the built-in control classes.
#pragma once

#include "platform/win/types.h"

namespace kv::wnd::controls {

// Declares the message handlers behind the button, edit, static, combo box, combo list and tooltip
// windows; all share the standard signature and return the result of the message they handle.
LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kv::wnd::controls
