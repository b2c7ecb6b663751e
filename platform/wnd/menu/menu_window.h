// The popup window a menu shows in, and the modal loop that tracks it.
#pragma once

#include "platform/wnd/user.h"

namespace kv::wnd {

LRESULT MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

struct TrackOptions {
    bool fromKeyboard = false;  // select the first item at once
    bool systemMenu = false;
    UINT flags = 0;  // TPM_* alignment
};

// Shows the menu at (x, y) in screen pixels and runs its loop; answers the
// chosen item's id, or 0 when the menu was dismissed.
UINT_PTR TrackMenu(HMENU menu, int x, int y, HWND owner, const TrackOptions& options);

// The popup of the menu being tracked, or null.
HWND TrackedMenuWindow();

}  // namespace kv::wnd
