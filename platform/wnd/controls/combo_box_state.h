// What a combo box and its dropped list share.
#pragma once

#include "platform/wnd/controls/combo_items.h"
#include "platform/wnd/controls/per_window.h"
#include "platform/wnd/user.h"

namespace kv::wnd::controls {

struct ComboBox {
    ComboItems items;
    int selection = -1;
    HFONT font = nullptr;
    bool focused = false;

    // Item heights: 0 means "from the font". Owner-drawn boxes take them from
    // WM_MEASUREITEM, asked once the owner-draw style is seen.
    int itemHeight = 0;
    int fieldHeight = 0;
    bool measuredForOwnerDraw = false;

    // The dropped list.
    HWND list = nullptr;  // made at the first drop, kept until the box goes
    bool dropped = false;
    int hot = -1;  // the highlighted item, chosen by Enter or a click
    int top = 0;   // the first row shown
    int rows = 1;  // the rows shown
    bool scrolls = false;
    bool pressHeld = false;  // the press that opened the list is still down
    bool draggingThumb = false;
    int thumbGrabY = 0;  // where in the thumb it was grabbed
};

PerWindow<ComboBox>& ComboBoxes();

bool IsOwnerDrawnCombo(HWND combo);
// Asks the parent for the owner-draw heights once the style calls for it.
void EnsureMeasured(HWND combo, ComboBox& c);
int ListItemHeight(HWND combo, ComboBox& c);

// Drops the list down; byPress tells that a mouse press on the box opened it.
void OpenDropDown(HWND combo, bool byPress);
// Closes it, choosing the highlighted item or leaving the selection as it was.
void CloseDropDown(HWND combo, bool choose);
// Moves the highlight in the open list, scrolling it into view.
void SetHotItem(ComboBox& c, int item);
void ScrollDropList(ComboBox& c, int top);

// The list's own window, and the combo box a list window belongs to.
HWND CreateDropList(HWND combo);
HWND ComboOfDropList(HWND list);
// The width of the dropped list's frame on each side.
constexpr int kDropListFrame = 1;

}  // namespace kv::wnd::controls
