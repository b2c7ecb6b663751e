// Small services that every built-in control procedure uses.
#pragma once

#include <string>

#include "platform/draw/gdi.h"
#include "platform/wnd/user.h"

namespace kv::wnd::controls {

DWORD StyleOf(HWND hwnd);
std::string WindowTextOf(HWND hwnd);

// Sends WM_COMMAND (control id, code) to the control's parent.
void NotifyParent(HWND control, WORD code);

// The font set with WM_SETFONT, or the system's dialog font when none was.
HFONT FontOrDefault(HFONT font);

// Queues a repaint of the whole client area without erasing and paints it
// at once, so that a state change shows before the next input.
void RepaintNow(HWND hwnd);

// Asks the parent for the brush and the text colours of the control
// (WM_CTLCOLORSTATIC and kin). The DC first gets the platform's defaults;
// a parent that answers nothing leaves them and the default brush.
HBRUSH ParentColors(HWND control, HDC dc, UINT ctlColorMessage);

// The point of a mouse message, in client coordinates of its window.
POINT MousePoint(LPARAM lParam);

// The screen's work area.
RECT WorkArea();

// The window at the top of the control's chain of parents.
HWND TopLevelOf(HWND hwnd);

}  // namespace kv::wnd::controls
