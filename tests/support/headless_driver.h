// Driving the in-memory host from tests by window handle: what a window
// looks like on the screen, what its native window knows, the desktop's own
// actions, and running the queue and the virtual clock.
#pragma once

#include <memory>
#include <string>

#include "platform/host/headless/headless_host.h"
#include "platform/wnd/user.h"

namespace kv::draw {
class Surface;
}

namespace kv::host::headless {

// Makes the in-memory host the layer's host (once per process).
void Install();
// Back to a clean desktop between tests: every window destroyed, the queue
// drained, the pointer at (0, 0) with no button down, no pending steps.
void Reset();

// Null for a window that has no native window (a child, or an unknown handle).
const NativeWindow* NativeOf(HWND topLevel);

// x, y relative to the window's top-left corner (GetWindowRect).
COLORREF ReadPixel(HWND hwnd, int x, int y);
// x, y in the window's client coordinates.
COLORREF ReadClientPixel(HWND hwnd, int x, int y);
// The presented pixels of a top-level window, as large as the window.
std::unique_ptr<kv::draw::Surface> Screenshot(HWND topLevel);

void CloseFromFrame(HWND topLevel);
void ChangeStateFromDesktop(HWND topLevel, kv::host::WindowState state);
void MoveFromDesktop(HWND topLevel, int x, int y);
void ResizeFromDesktop(HWND topLevel, int width, int height);

// The topmost window a loop of the program showed when it came to wait (a menu).
struct ShownOnTop {
    std::string className;
    RECT rect{};
};
// When the next loop of the program waits, notes its topmost window in `seen` and presses
// `key`; `seen` must live until then.
void AnswerNextLoop(UINT key, ShownOnTop& seen);

// Handles everything queued, paints and presents. False when WM_QUIT was met.
bool PumpMessages();
// Moves the virtual clock on, firing the timers that come due on the way.
void AdvanceTime(DWORD ms);

}  // namespace kv::host::headless
