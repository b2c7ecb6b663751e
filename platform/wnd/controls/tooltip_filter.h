// The framework's tooltips for windows that turn them on with
// CWnd::EnableToolTips: one tooltip control per thread, fed from the
// pre-translate step, asking the window under the pointer for its tool with
// CWnd::OnToolHitTest.
#pragma once

#include "platform/win/types.h"

class CWnd;

namespace kv::wnd::controls {

// Puts this machinery behind CWnd::EnableToolTips and the pre-translate
// walk (kv::wnd::SetToolTipHooks).
void InstallFrameworkToolTips();

// Turns the framework's tooltips on or off for wnd's window.
BOOL EnableToolTipsFor(CWnd* wnd, BOOL enable);

// A queued message in the pre-translate walk of wnd, a window with tooltips
// on; each message is looked at once, for the first such window of the walk.
void FilterToolTipMessage(CWnd* wnd, MSG* msg);

// wnd's window is going away: its tool goes with it.
void ToolTipWindowDestroyed(CWnd* wnd);

// The thread's tooltip window, once one has been needed (tests look at it).
HWND FrameworkToolTipWindow();

}  // namespace kv::wnd::controls
