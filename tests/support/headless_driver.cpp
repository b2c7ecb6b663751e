/*
 * Drives the in-memory host on behalf of tests that hold only window handles. Calls that need a
 * native window go through NativeFor, which installs the host and looks up the handle's root
 * window. Pixel reads instead turn window or client coordinates into screen ones. PumpMessages and
 * AdvanceTime run the queue against the virtual clock, so timers depend on the test and not on
 * real time.
 */
#include "tests/support/headless_driver.h"

#include <algorithm>

#include "platform/draw/surface.h"
#include "platform/wnd/pump.h"

namespace kv::host::headless {

namespace {

// Climbs to the root window first, so a child's handle finds the native window it is drawn in. The
// result can be null, which callers test for.
kv::host::TopLevel* NativeFor(HWND hwnd) {
    Install();
    return kv::wnd::NativeWindowOf(GetAncestor(hwnd, GA_ROOT));
}

}  // namespace

void Install() {
    InstallBackend();
}

void Reset() {
    Install();
    // Steps go first so that none runs during the teardown. Destroying windows can queue more
    // work, hence the pumping afterwards and the second drop of events.
    DropSteps();
    kv::wnd::DestroyAllWindows();
    DropPendingEvents();
    kv::wnd::PumpPending();
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    DropPendingEvents();
    ResetInput();
    ReleaseCapture();
}

const NativeWindow* NativeOf(HWND topLevel) {
    // Without this test a child would yield its root's native window.
    if (!IsWindow(topLevel) || GetAncestor(topLevel, GA_ROOT) != topLevel) {
        return nullptr;
    }
    kv::host::TopLevel* w = NativeFor(topLevel);
    return w ? &StateOf(*w) : nullptr;
}

COLORREF ReadPixel(HWND hwnd, int x, int y) {
    RECT r;
    if (!GetWindowRect(hwnd, &r)) {
        return CLR_INVALID;
    }
    return ReadScreenPixel(r.left + x, r.top + y);
}

COLORREF ReadClientPixel(HWND hwnd, int x, int y) {
    POINT p{x, y};
    if (!ClientToScreen(hwnd, &p)) {
        return CLR_INVALID;
    }
    return ReadScreenPixel(p.x, p.y);
}

std::unique_ptr<kv::draw::Surface> Screenshot(HWND topLevel) {
    kv::host::TopLevel* w = NativeFor(topLevel);
    RECT r;
    GetWindowRect(topLevel, &r);
    auto shot = std::make_unique<kv::draw::Surface>(std::max<int>(r.right - r.left, 1),
                                                    std::max<int>(r.bottom - r.top, 1));
    for (int y = 0; y < shot->Height(); ++y) {
        for (int x = 0; x < shot->Width(); ++x) {
            shot->SetPixel(x, y, w ? PresentedPixel(*w, x, y) : kDesktopColor);
        }
    }
    return shot;
}

void AnswerNextLoop(UINT key, ShownOnTop& seen) {
    WhenIdle([key, &seen] {
        const HWND top = GetTopWindow(nullptr);
        char name[64] = {};
        GetClassName(top, name, sizeof name);
        // Noted before the key press, which may close that window.
        seen.className = name;
        GetWindowRect(top, &seen.rect);
        KeyPress(key);
    });
}

void CloseFromFrame(HWND topLevel) {
    if (kv::host::TopLevel* w = NativeFor(topLevel)) {
        RequestClose(*w);
    }
}

void ChangeStateFromDesktop(HWND topLevel, kv::host::WindowState state) {
    if (kv::host::TopLevel* w = NativeFor(topLevel)) {
        ChangeState(*w, state);
    }
}

void MoveFromDesktop(HWND topLevel, int x, int y) {
    if (kv::host::TopLevel* w = NativeFor(topLevel)) {
        MoveTo(*w, x, y);
    }
}

void ResizeFromDesktop(HWND topLevel, int width, int height) {
    if (kv::host::TopLevel* w = NativeFor(topLevel)) {
        Resize(*w, width, height);
    }
}

bool PumpMessages() {
    Install();
    return kv::wnd::PumpPending() != FALSE;
}

void AdvanceTime(DWORD ms) {
    Install();
    DWORD target = Now() + ms;
    if (InsideStep()) {
        // A loop of the program is waiting; it takes the timers itself.
        SetClock(target);
        return;
    }
    // Step from one due timer to the next, so each fires as often as it would.
    for (;;) {
        auto due = kv::wnd::NextTimerDueTime();
        // The signed difference keeps the order right when the clock wraps: due 0x00000005 against
        // target 0xFFFFFFF0 gives 21, so that timer is still to come.
        if (!due || static_cast<LONG>(*due - target) > 0) {
            break;
        }
        // An overdue timer fires at the present time; the clock isn't set back for it.
        if (static_cast<LONG>(*due - Now()) > 0) {
            SetClock(*due);
        }
        kv::wnd::PumpPending();
        auto next = kv::wnd::NextTimerDueTime();
        // An unchanged due time means pumping did not take the timer, and going on would loop
        // forever.
        if (next && *next == *due) {
            break;
        }
    }
    SetClock(target);
    kv::wnd::PumpPending();
}

}  // namespace kv::host::headless
