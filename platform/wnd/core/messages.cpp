// Sending, posting and the message queue. Posted messages come first, then
// input (routed when it is taken, so capture and focus changes made by
// earlier messages count), then the quit request, then painting, then timers.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/win/utf8.h"
#include "platform/wnd/access/access_events.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/pump.h"

namespace kv::wnd {

State& S() {
    static State state;
    return state;
}

// Milliseconds from the host's clock or, without a host, from a steady clock that starts at the
// first call. The count is 32 bits wide, so the fallback wraps to 0 after 4,294,967,296 ms, about
// 49.7 days.
DWORD Now() {
    if (kv::host::Host* h = Host()) {
        return h->Now();
    }
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

namespace {

// How each message that a window procedure is handling now arrived, innermost
// last: true when DispatchMessage delivered it from the queue.
std::vector<bool> g_deliveries;
// Set by DispatchMessage just before it calls Send, which takes and clears it.
bool g_nextFromQueue = false;

}  // namespace

LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    const bool fromQueue = std::exchange(g_nextFromQueue, false);
    if (!w || !w->alive || !w->proc) {
        return 0;
    }
    g_deliveries.push_back(fromQueue);
    LRESULT r = w->proc(w->hwnd, msg, wParam, lParam);
    g_deliveries.pop_back();
    access::AfterMessage(w, msg, wParam, lParam);
    return r;
}

// Looks at the innermost procedure call only: when a dispatched handler sends another message,
// this is false inside that one and true again once it returns.
bool HandlingPostedMessage() {
    return !g_deliveries.empty() && g_deliveries.back();
}

namespace {

void Remember(const QueuedMessage& q) {
    State& s = S();
    s.lastPos = static_cast<DWORD>(MAKEPOINTLPARAM(q.msg.pt.x, q.msg.pt.y));
    s.lastTime = static_cast<LONG>(q.msg.time);
    s.lastText = q.text;
    s.lastMsg = q.msg;
    s.lastWheelFallback = q.wheelFallback;
}

bool TakeFrom(MessageQueue& queue, MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    std::optional<QueuedMessage> q = queue.Take(filter, min, max, remove);
    if (!q) {
        return false;
    }
    *out = q->msg;
    Remember(*q);
    return true;
}

// One pass over everything that can produce a message; false when nothing did.
bool Retrieve(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    State& s = S();
    if (kv::host::Host* h = Host()) {
        h->DispatchPending();
    }
    s.posted.DropGoneWindows();
    for (;;) {
        if (TakeFrom(s.posted, out, filter, min, max, remove)) {
            return true;
        }
        if (TakeFrom(s.routedInput, out, filter, min, max, remove)) {
            return true;
        }
        // Routing may post (WM_MOUSELEAVE) or send and post; look again.
        if (!RouteNextInput()) {
            break;
        }
    }
    if (s.quitPosted) {
        *out = MSG{};
        out->message = WM_QUIT;
        out->wParam = static_cast<WPARAM>(s.quitCode);
        out->time = Now();
        out->pt = s.cursor;
        if (remove) {
            s.quitPosted = false;
        }
        return true;
    }
    if ((min == 0 && max == 0) || (WM_PAINT >= min && WM_PAINT <= max)) {
        if (Window* w = FindWindowNeedingPaint(filter)) {
            *out = MSG{};
            out->hwnd = w->hwnd;
            out->message = WM_PAINT;
            out->time = Now();
            out->pt = s.cursor;
            return true;
        }
    }
    if ((min == 0 && max == 0) || (WM_TIMER >= min && WM_TIMER <= max)) {
        if (NextTimerMessage(out, filter, remove)) {
            return true;
        }
    }
    return false;
}

// Returns only with a message. Finished drawing is presented before the wait, or it would stay
// unseen while the loop sleeps.
bool GetOrWait(MSG* out, HWND filter, UINT min, UINT max) {
    for (;;) {
        if (Retrieve(out, filter, min, max, true)) {
            return true;
        }
        PresentAll();
        kv::host::Host* h = Host();
        if (!h) {
            std::fprintf(stderr, "kelvora: the message loop waits but no host is set\n");
            std::abort();
        }
        DWORD timeout = kv::host::kInfinite;
        // A timer due at 1500 with the clock at 1200 gives a wait of 300. An overdue one gives 0,
        // as the unsigned subtraction would otherwise wrap to a huge timeout.
        if (auto due = NextTimerDue()) {
            DWORD now = Now();
            timeout = *due > now ? *due - now : 0;
        }
        h->WaitForEvents(timeout);
    }
}

}  // namespace

}  // namespace kv::wnd

using namespace kv::wnd;

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc) {
        return 0;
    }
    return proc(hwnd, msg, wParam, lParam);
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Send(FromHandle(hwnd), msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !FromHandle(hwnd)) {
        return FALSE;
    }
    S().posted.Push(hwnd, msg, wParam, lParam, S().cursor, Now());
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    S().quitPosted = true;
    S().quitCode = exitCode;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) {
        return FALSE;
    }
    GetOrWait(msg, hwnd, filterMin, filterMax);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) {
        return FALSE;
    }
    if (Retrieve(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0)) {
        return TRUE;
    }
    PresentAll();
    return FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    State& s = S();
    if (s.lastMsg.hwnd != msg->hwnd || s.lastMsg.message != msg->message ||
        s.lastMsg.wParam != msg->wParam || s.lastText.empty()) {
        return FALSE;
    }
    UINT charMsg = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    QueuedMessage q;
    q.msg = *msg;
    q.msg.message = charMsg;
    q.msg.wParam = kv::win::DecodeFirstCodePoint(s.lastText);
    s.posted.PushFront(q);
    s.lastText.clear();
    return TRUE;
}

namespace {

// The wheel goes to the window under the pointer; when neither it nor any of
// its parents takes it, to the window that had the focus when it turned.
LRESULT DispatchWheel(Window* w, const MSG& msg) {
    State& s = S();
    const MSG& last = s.lastMsg;
    const bool fromRouting = last.hwnd == msg.hwnd && last.message == msg.message &&
                             last.wParam == msg.wParam && last.lParam == msg.lParam;
    HWND fallback = fromRouting ? s.lastWheelFallback : nullptr;
    s.wheelUnclaimed = false;
    g_nextFromQueue = true;
    LRESULT r = Send(w, msg.message, msg.wParam, msg.lParam);
    const bool unclaimed = std::exchange(s.wheelUnclaimed, false);
    if (unclaimed && fallback) {
        Window* f = FromHandle(fallback);
        bool enabled = f != nullptr;
        for (Window* a = f; a; a = a->parent) {
            enabled = enabled && !(a->style & WS_DISABLED);
        }
        if (enabled) {
            g_nextFromQueue = true;
            r = Send(f, msg.message, msg.wParam, msg.lParam);
            s.wheelUnclaimed = false;
        }
    }
    return r;
}

}  // namespace

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) {
        return 0;
    }
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    Window* w = FromHandle(msg->hwnd);
    if (!w) {
        return 0;
    }
    State& s = S();
    if (msg->message == WM_MOUSEWHEEL) {
        return DispatchWheel(w, *msg);
    }
    g_nextFromQueue = true;
    if (msg->message != WM_PAINT) {
        return Send(w, msg->message, msg->wParam, msg->lParam);
    }
    ++s.paintDepth;
    LRESULT r = Send(w, WM_PAINT, 0, 0);
    --s.paintDepth;
    // A procedure that neither painted nor validated would be asked forever.
    if (w->alive) {
        ClearPaintState(w);
    }
    return r;
}

DWORD GetMessagePos() {
    return S().lastPos;
}

LONG GetMessageTime() {
    return S().lastTime;
}
