// The in-memory host for tests: a fixed screen and desktop font, windows
// whose presented pixels can be read back, synthetic input that goes
// through the same routing as real input, and a virtual clock.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace kv::draw {
class Surface;
}

namespace kv::headless {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// What shows where no window is.
constexpr COLORREF kDesktopColor = RGB(58, 110, 165);

// Makes the in-memory host the layer's host (once per process).
void Install();
// Back to a clean desktop between tests: every window destroyed, the queue
// drained, the pointer at (0, 0) with no button down, no pending steps.
void Reset();

// What the host knows of one native window.
struct NativeWindow {
    kv::host::TopLevelParams params;
    RECT bounds{};
    bool shown = false;
    kv::host::WindowState state = kv::host::WindowState::Normal;
    kv::host::WindowFunctions functions;  // as last set
    std::string title;
    bool hasIcon = false;
    bool shaped = false;
    std::vector<RECT> shape;  // window pixels
    int moveDrags = 0;        // BeginMoveDrag calls
    POINT lastMoveDragPoint{};
    int presents = 0;
    RECT lastPresent{};
    kv::host::CursorShape cursor;
};
// Null for a window that has no native window (a child, or an unknown handle).
const NativeWindow* NativeOf(HWND topLevel);

// What is on the screen: presented pixels of the topmost window there, or the desktop.
COLORREF ReadScreenPixel(int x, int y);
// x, y relative to the window's top-left corner (GetWindowRect).
COLORREF ReadPixel(HWND hwnd, int x, int y);
// x, y in the window's client coordinates.
COLORREF ReadClientPixel(HWND hwnd, int x, int y);
// The presented pixels of a top-level window, as large as the window.
std::unique_ptr<kv::draw::Surface> Screenshot(HWND topLevel);

// Synthetic input, in screen coordinates.
void MoveMouse(int x, int y);
void MouseDown(kv::host::MouseButton button = kv::host::MouseButton::Left);
void MouseUp(kv::host::MouseButton button = kv::host::MouseButton::Left);
void Click(int x, int y, kv::host::MouseButton button = kv::host::MouseButton::Left);
void KeyDown(UINT virtualKey, bool alt = false, bool shift = false);
void KeyUp(UINT virtualKey, bool alt = false, bool shift = false);
void KeyPress(UINT virtualKey, bool alt = false, bool shift = false);
// Types one character (UTF-8), as a key press that carries it.
void TypeChar(const std::string& utf8);

// The window manager's side: the close button of a native frame, a state
// change made from outside (taskbar), a move made by the user, and a resize
// (which a window manager may make whatever the window's functions say).
void CloseFromFrame(HWND topLevel);
void ChangeStateFromDesktop(HWND topLevel, kv::host::WindowState state);
void MoveFromDesktop(HWND topLevel, int x, int y);
void ResizeFromDesktop(HWND topLevel, int width, int height);

// Handles everything queued, paints and presents. False when WM_QUIT was met.
bool PumpMessages();
// Moves the virtual clock on, firing the timers that come due on the way.
void AdvanceTime(DWORD ms);
DWORD Now();

// A loop of the program (a modal dialog, a menu) that finds its queue empty
// runs the next step; a loop that waits with no step left ends the test
// program with a message, since no input could ever come.
void WhenIdle(std::function<void()> step);
size_t PendingSteps();

// Whether the pointer is grabbed, the number of beeps, and the desktop font
// (which a test can make unreadable).
bool PointerGrabbed();
int BeepCount();
void SetDesktopFontAvailable(bool available);
LOGFONT DesktopFont();

}  // namespace kv::headless
