// The window manager's own state and the functions its files share.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/host/host.h"
#include "platform/wnd/core/message_queue.h"
#include "platform/wnd/core/window.h"

namespace kv::wnd {

struct RawInput {
    // Action: what an assistive technology asked for, run in its turn
    // among the user's input.
    enum class Kind { Pointer, Key, Action } kind = Kind::Pointer;
    kv::host::TopLevel* window = nullptr;
    kv::host::PointerEvent pointer;
    kv::host::KeyEvent key;
    std::function<void()> action;
};

struct State {
    HWND capture = nullptr;
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND trackLeave = nullptr;  // TrackMouseEvent(TME_LEAVE)
    HWND lastPointerTarget = nullptr;
    POINT cursor;
    HCURSOR cursorShape = nullptr;
    std::array<BYTE, 256> keys{};  // bit 0x80: down

    MessageQueue posted;
    MessageQueue routedInput;
    std::deque<RawInput> rawInput;
    bool quitPosted = false;
    int quitCode = 0;

    // The message last taken from the queue.
    DWORD lastPos = 0;
    LONG lastTime = 0;
    std::string lastText;
    MSG lastMsg;
    HWND lastWheelFallback = nullptr;
    // Set by the default window procedure when a wheel message reached a
    // window with no parent to hand it to.
    bool wheelUnclaimed = false;

    int paintDepth = 0;  // inside a WM_PAINT dispatch

    // Double clicks.
    HWND lastDownWindow = nullptr;
    UINT lastDownMessage = 0;
    DWORD lastDownTime = 0;
    POINT lastDownPoint;
};

State& S();

kv::host::Host* Host();
DWORD Now();

// messages.cpp
LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam);

// input_routing.cpp
void EnqueueRawInput(RawInput input);
// Turns the next raw input event into a message; false when none is left.
bool RouteNextInput();
void ReleaseCaptureTo(HWND gainer);
void SetCursorShape(HCURSOR cursor);
Window* WindowAtScreenPoint(Window* top, POINT screen);
// Files the host says were dropped on the top-level window at a screen point.
void DeliverDroppedFiles(Window* top, POINT screen, const std::vector<std::string>& paths);

// focus_activation.cpp
void ForgetWindowInput(Window* w);  // capture, focus, activation of a window going away
void ActivateTopLevel(Window* w, WORD how, bool tellHost);
void DeactivateAll();

// position.cpp
void SetWindowPosInternal(Window* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
void ShowWindowInternal(Window* w, int cmd, bool fromHost);
void ApplyHostBounds(Window* w, const RECT& bounds);
void ApplyHostState(Window* w, kv::host::WindowState state);
// Sends WM_NCCALCSIZE (TRUE) for a window rectangle in parent coordinates and
// answers the client rectangle in the same coordinates.
RECT CalcClient(Window* w, const RECT& windowRect, const RECT& oldWindowRect,
                const RECT& oldClientInParent);

// paint.cpp
void InvalidateClient(Window* w, HRGN rgnClient, const RECT* rcClient, UINT flags);
// The window's whole area, frame and children included, to be repainted.
void InvalidateWhole(Window* w);
// The part of the parent (and of lower siblings) that the child covers, to be repainted.
void ExposeArea(Window* parent, const RECT& rectInParentClient);
Window* FindWindowNeedingPaint(HWND filter);
void ClearPaintState(Window* w);
void PresentAll();
void PresentTopLevel(Window* top);
// The visible part of the window in surface pixels (null when none): the
// client area or the whole window, children excluded.
HRGN VisibleRegionOnSurface(Window* w, bool clientOnly);
// Frees what VisibleRegionOnSurface kept for the window.
void ForgetVisibleRegions(Window* w);
void ResizeSurface(Window* top);

// top_level.cpp
void CreateNative(Window* w);
void DestroyNative(Window* w);
void SyncNativeBounds(Window* w);
// What the desktop may do to the window, from its styles.
kv::host::WindowFunctions DesktopFunctions(const Window* w);
void SyncNativeFunctions(Window* w);
void ShowNative(Window* w, bool show);
Window* WindowForNative(kv::host::TopLevel* native);
void SetNativeShape(Window* w);
void InstallEventSink();

// timers.cpp
bool NextTimerMessage(MSG* out, HWND filter, bool remove);
std::optional<DWORD> NextTimerDue();
void KillTimersOf(HWND hwnd);

// menus
void DestroySystemMenu(Window* w);
void OpenSystemMenu(Window* w, POINT screen, bool fromKeyboard);

// dialogs
void FreeDialogData(Window* w);

// Bookkeeping.
void RegisterTopLevel(Window* w);

}  // namespace kv::wnd
