// The in-memory host for tests: a fixed screen and desktop font, native
// windows whose presented pixels can be read back, synthetic input, and a
// virtual clock. It knows windows only as host top-levels; the test driver
// (tests/support/headless_driver.h) finds them from window handles.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace kv::host::headless {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// What shows where no window is.
constexpr COLORREF kDesktopColor = RGB(58, 110, 165);

// Makes the in-memory host the layer's host (once per process).
void InstallBackend();
// Forgets queued steps, undelivered events and the input state: the pointer
// at (0, 0) with no button down, no grab, no beeps, the desktop font readable.
void DropSteps();
void DropPendingEvents();
void ResetInput();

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
const NativeWindow& StateOf(const kv::host::TopLevel& window);
// A presented pixel, x, y in window pixels; the desktop colour outside.
COLORREF PresentedPixel(const kv::host::TopLevel& window, int x, int y);

// What is on the screen: presented pixels of the topmost window there, or the desktop.
COLORREF ReadScreenPixel(int x, int y);

// Synthetic input, in screen coordinates.
void MoveMouse(int x, int y);
void MouseDown(kv::host::MouseButton button = kv::host::MouseButton::Left);
void MouseUp(kv::host::MouseButton button = kv::host::MouseButton::Left);
void Click(int x, int y, kv::host::MouseButton button = kv::host::MouseButton::Left);
// Turns the wheel where the pointer is: WHEEL_DELTA for each notch, positive
// away from the user.
void Wheel(int delta);
void KeyDown(UINT virtualKey, bool alt = false, bool shift = false, bool control = false);
void KeyUp(UINT virtualKey, bool alt = false, bool shift = false, bool control = false);
void KeyPress(UINT virtualKey, bool alt = false, bool shift = false, bool control = false);
// Types one character (UTF-8), as a key press that carries it.
void TypeChar(const std::string& utf8);
// Types a text, one character after the other.
void TypeText(const std::string& utf8);

// The window manager's side: the close button of a native frame, a state
// change made from outside (taskbar), a move made by the user, and a resize
// (which a window manager may make whatever the window's functions say).
void RequestClose(kv::host::TopLevel& window);
void ChangeState(kv::host::TopLevel& window, kv::host::WindowState state);
void MoveTo(kv::host::TopLevel& window, int x, int y);
void Resize(kv::host::TopLevel& window, int width, int height);

// The virtual clock. While a loop of the program runs a step, it takes the
// timers itself.
DWORD Now();
void SetClock(DWORD now);
bool InsideStep();

// A loop of the program (a modal dialog, a menu) that finds its queue empty
// runs the next step; a loop that waits with no step left ends the test
// program with a message, since no input could ever come.
void WhenIdle(std::function<void()> step);
size_t PendingSteps();

// Whether the pointer is grabbed, the number of beeps, and the desktop font
// (which a test can make unreadable).
bool PointerGrabbed();

// Assistive technology: the tree windowing gave the host, and the events it
// told, recorded from the call on until the next ResetInput.
kv::host::AccessibleTree* AccessibleTree();
struct AccessibleNote {
    kv::host::AccessibleId node;
    kv::host::AccessibleEvent event;
    bool operator==(const AccessibleNote&) const = default;
};
void RecordAccessibleEvents();
std::vector<AccessibleNote> TakeAccessibleEvents();

int BeepCount();
// The desktop's clipboard, as another program would read or fill it.
std::optional<std::string> ClipboardText();
void SetClipboardText(const std::string& utf8);
void SetDesktopFontAvailable(bool available);
LOGFONT DesktopFont();

// The desktop's file chooser: answers each request as the person would, while the layer
// waits for it (until ResetInput; without one every chooser is cancelled).
using FileChooserAnswer =
    std::function<std::optional<std::string>(const kv::host::OpenFileRequest&)>;
void AnswerFileChoosers(FileChooserAnswer answer);
// Drops files from the desktop at a point of the screen, on the window there.
void DropFiles(POINT screen, std::vector<std::string> paths);

}  // namespace kv::host::headless
