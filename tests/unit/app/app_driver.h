// Driving the program on the headless display: pumping, the synthetic mouse
// and keyboard, and reading pixels back.
#pragma once

#include <functional>

#include "platform/afx.h"

namespace kv::app::tests {

// Sets up the headless display once for the test program.
void StartHeadlessDisplay();
// Runs every queued message and pending paint.
void Pump();
// A left click at a point of the window's client area, through the same
// routing as real input; what it causes runs at the next Pump or idle loop.
void ClickClient(HWND window, POINT client);
// A left press and release at a point of the screen, each pumped.
void PressLeft(POINT screen);
void ReleaseLeft(POINT screen);
// A key pressed and released on the window with the focus.
void PressKey(UINT virtualKey);
// The colour shown at a point of the window's client area.
COLORREF ClientPixel(HWND window, int x, int y);
// How many times the window manager was asked to move a top-level window
// with the pointer.
int MoveDrags(HWND topLevel);
// Makes the desktop's icon-title font unreadable, or readable again.
void SetDesktopFontReadable(bool readable);
// The next time a loop of the program (a modal dialog) finds nothing to do,
// it runs step: the way a test acts inside a modal loop.
void WhenIdle(std::function<void()> step);

}  // namespace kv::app::tests
