// The loads of one view, one at a time. A browser that is asked for a new
// address while the last one is still unanswered drops the old request, often
// before it has left the machine; here the new address waits until the
// current load has been committed or has failed, so that every address the
// program asks for is fetched. Of the addresses waiting, only the latest is
// kept: it replaces the others.
#pragma once

#include <optional>
#include <string>

namespace kv::web {

class NavigationQueue {
public:
    // The address to load now, or nothing when it has to wait.
    std::optional<std::string> Request(std::string address);
    // The current load has been committed or has failed: the next address to
    // load, if one is waiting.
    std::optional<std::string> Settled();
    // A load has been handed out and not yet settled.
    bool Busy() const { return busy_; }
    // Another address waits for the current load: that load is not the last
    // one asked for.
    bool Waiting() const { return waiting_.has_value(); }

private:
    bool busy_ = false;
    std::optional<std::string> waiting_;
};

}  // namespace kv::web
