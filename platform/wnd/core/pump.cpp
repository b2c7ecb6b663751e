/*
 * Takes queued messages out one at a time and offers each to the installed filter, which can claim
 * it before translation and dispatch.
 */
#include "platform/wnd/pump.h"

#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {
MessageFilter g_filter = nullptr;
}  // namespace

void SetMessageFilter(MessageFilter filter) {
    g_filter = filter;
}

void ProcessMessage(MSG& msg) {
    if (g_filter && g_filter(&msg)) {
        return;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

BOOL PumpPending() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PeekMessage has already removed the quit, so it is posted again for an outer loop to
            // see with the same exit code.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return FALSE;
        }
        ProcessMessage(msg);
    }
    return TRUE;
}

std::optional<DWORD> NextTimerDueTime() {
    return NextTimerDue();
}

void DestroyAllWindows() {
    std::vector<Window*> tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        // Destroying one window may take others in this snapshot with it.
        if ((*it)->alive) {
            DestroyWindow((*it)->hwnd);
        }
    }
}

kv::host::TopLevel* NativeWindowOf(HWND topLevel) {
    Window* w = FromHandle(topLevel);
    return w && !w->parent && w->top ? w->top->native.get() : nullptr;
}

}  // namespace kv::wnd
