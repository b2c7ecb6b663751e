// Driving the program on the headless display: pumping, the synthetic mouse
// and keyboard, and reading pixels back.
#pragma once

#include "platform/afx.h"

namespace app_test {

// Runs every queued message and pending paint.
void Pump();
// A left click at a point of the window's client area, through the same
// routing as real input.
void ClickClient(HWND window, POINT client);
// A left press and release at a point of the screen.
void PressLeft(POINT screen);
void ReleaseLeft(POINT screen);
void MovePointer(POINT screen);
// A key pressed and released on the window with the focus.
void PressKey(UINT virtualKey);
// The colour shown at a point of the window's client area.
COLORREF ClientPixel(HWND window, int x, int y);
// Whether the last press started the window manager's move of a window.
bool MoveDragStarted();
void ForgetMoveDrag();
// Makes the desktop's icon-title font unreadable, or readable again.
void SetDesktopFontReadable(bool readable);
// Sets up the headless display once for the test program.
void StartHeadlessDisplay();

}  // namespace app_test
