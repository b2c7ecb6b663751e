// The popup window a menu shows in, and the modal loop that tracks it.
#pragma once

#include <vector>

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

// What assistive technology reads of the menu a popup shows: its menu, the
// highlighted item (-1 for none) and each item's rectangle in the popup's
// client coordinates. False for any other window.
struct TrackedMenuView {
    HMENU menu = nullptr;
    int selected = -1;
    std::vector<RECT> itemRects;
};
bool ViewTrackedMenu(HWND popup, TrackedMenuView& view);
// Chooses item `index` of the menu the popup shows, as Enter on it would.
void ChooseTrackedItem(HWND popup, int index);

}  // namespace kv::wnd
