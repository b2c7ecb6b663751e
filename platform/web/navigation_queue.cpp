/*
 * One busy flag and one waiting slot make loads take turns; without Settled, later requests would
 * wait forever.
 */
#include "platform/web/navigation_queue.h"

#include <utility>

namespace kv::web {

std::optional<std::string> NavigationQueue::Request(std::string address) {
    if (busy_) {
        waiting_ = std::move(address);
        return std::nullopt;
    }
    busy_ = true;
    return address;
}

std::optional<std::string> NavigationQueue::Settled() {
    if (!busy_) {
        return std::nullopt;
    }
    std::optional<std::string> next = std::exchange(waiting_, std::nullopt);
    // Stays true for a returned address, which becomes the current load.
    busy_ = next.has_value();
    return next;
}

}  // namespace kv::web
