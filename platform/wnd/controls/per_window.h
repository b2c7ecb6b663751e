// State that a control procedure keeps for each of its windows.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/win/types.h"

namespace kv::wnd::controls {

// Handlers hold the shared pointer across calls that may destroy the window
// (a notification's handler can), so the state outlives the erase that
// WM_NCDESTROY does; after such a call they check IsWindow before going on.
template <class State>
class PerWindow {
public:
    std::shared_ptr<State> Find(HWND hwnd) const {
        auto it = states_.find(hwnd);
        return it == states_.end() ? nullptr : it->second;
    }
    std::shared_ptr<State> FindOrCreate(HWND hwnd) {
        auto& slot = states_[hwnd];
        if (!slot) {
            slot = std::make_shared<State>();
        }
        return slot;
    }
    void Erase(HWND hwnd) { states_.erase(hwnd); }

private:
    std::unordered_map<HWND, std::shared_ptr<State>> states_;
};

}  // namespace kv::wnd::controls
