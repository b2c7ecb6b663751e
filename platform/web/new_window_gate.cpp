/*
 * Answers window requests from one pending gesture and a sliding one-minute list of grants.
 */
#include "platform/web/new_window_gate.h"

#include <utility>

namespace kv::web {

bool NewWindowGate::MayOpen(Clock::time_point now) {
    while (!opened_.empty() && now - opened_.front() >= std::chrono::minutes(1)) {
        opened_.pop_front();
    }
    const bool armed = std::exchange(armed_, false);
    // After grants at 0, 10, 20 and 30 s, a fifth is refused until 60 s.
    if (!armed || opened_.size() >= static_cast<std::size_t>(kPerMinute)) {
        return false;
    }
    opened_.push_back(now);
    return true;
}

}  // namespace kv::web
