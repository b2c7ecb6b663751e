// Which of a page's requests for a new window reach the desktop's browser: at
// most one for each click or key press the user gave the view, and only a
// few a minute in all, so that no page can flood the desktop with browsers.
#pragma once

#include <chrono>
#include <deque>

namespace kv::web {

class NewWindowGate {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kPerMinute = 4;

    // The user pressed a mouse button or a key in a view.
    void UserGesture() { armed_ = true; }
    // A page asks, in answer to a gesture, for a new window now: true when the
    // browser may be asked. Every request uses up the gesture.
    bool MayOpen(Clock::time_point now);

private:
    bool armed_ = false;
    std::deque<Clock::time_point> opened_;  // within the last minute
};

}  // namespace kv::web
