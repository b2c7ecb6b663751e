// Timers on the host's clock. A due timer yields one WM_TIMER when the queue
// has nothing else, as the platform's low-priority timer messages do.
#include <algorithm>
#include <vector>

#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

// Keeps a list of timers and is polled for them; nothing here runs in the background. SetTimer
// adds or rearms an entry, NextTimerMessage turns the most overdue one into a WM_TIMER, and
// NextTimerDue gives the earliest due time. Times are 32-bit ticks that wrap round, so they are
// compared by signed difference.
constexpr UINT kMinimumInterval = 10;

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT interval = 0;
    DWORD due = 0;
    TIMERPROC proc = nullptr;
};

std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    return timers;
}

// This holds across the wrap while the two times lie less than 2^31 ticks apart. With due at 5 and
// now at 0xFFFFFFFB the difference is -10, not yet reached; a plain comparison would say it was.
bool Reached(DWORD now, DWORD due) {
    return static_cast<LONG>(now - due) >= 0;
}

}  // namespace

bool NextTimerMessage(MSG* out, HWND filter, bool remove) {
    DWORD now = Now();
    Window* f = FromHandle(filter);
    Timer* best = nullptr;
    for (Timer& t : Timers()) {
        if (!Reached(now, t.due)) {
            continue;
        }
        // With a window as filter, timers that belong to no window are passed over.
        if (f && (!FromHandle(t.hwnd) || !IsDescendant(f, FromHandle(t.hwnd)))) {
            continue;
        }
        if (!best || static_cast<LONG>(t.due - best->due) < 0) {
            best = &t;
        }
    }
    if (!best) {
        return false;
    }
    *out = MSG{};
    out->hwnd = best->hwnd;
    out->message = WM_TIMER;
    out->wParam = best->id;
    out->lParam = reinterpret_cast<LPARAM>(best->proc);
    out->time = now;
    out->pt = S().cursor;
    if (remove) {
        // Counted from now and not from the old due time, so missed ticks do not pile up. With an
        // interval of 100, a timer due at 1000 and taken at 1350 is next due at 1450. A peek
        // without removal leaves it due.
        best->due = now + best->interval;
    }
    return true;
}

std::optional<DWORD> NextTimerDue() {
    std::optional<DWORD> next;
    for (const Timer& t : Timers()) {
        if (!next || static_cast<LONG>(t.due - *next) < 0) {
            next = t.due;
        }
    }
    return next;
}

void KillTimersOf(HWND hwnd) {
    std::erase_if(Timers(), [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace kv::wnd

using namespace kv::wnd;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (hwnd && !FromHandle(hwnd)) {
        return 0;
    }
    auto& timers = Timers();
    if (!hwnd) {
        static UINT_PTR nextThreadTimer = 0x7F00;
        // Timers without a window get a fresh id, and the caller's id is ignored.
        id = ++nextThreadTimer;
    }
    UINT interval = std::max(elapseMs, kMinimumInterval);
    for (Timer& t : timers) {
        // The same window and id restart the existing timer instead of adding a second one.
        if (t.hwnd == hwnd && t.id == id) {
            t.interval = interval;
            t.due = Now() + interval;
            t.proc = proc;
            return hwnd ? 1 : id;
        }
    }
    timers.push_back(Timer{hwnd, id, interval, Now() + interval, proc});
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = Timers();
    size_t before = timers.size();
    std::erase_if(timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return timers.size() != before ? TRUE : FALSE;
}
