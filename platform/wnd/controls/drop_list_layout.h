// Where a combo box's list drops down, how many rows it shows, and the parts
// of its scroll bar.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/types.h"

namespace kv::wnd::controls {

// The most rows a dropped list shows before it scrolls.
constexpr int kMaxDroppedRows = 30;

struct DropPlacement {
    RECT rect;             // screen coordinates, frame included
    int rows = 1;          // rows shown
    bool scrolls = false;  // more items than rows: the list has a scroll bar
};

// The list goes below the box, or above it when there is more room there
// than below and too little below; it is as wide as the box, shows every item
// up to kMaxDroppedRows and never leaves the work area. frame is the width of
// the list's border on each side.
DropPlacement PlaceDroppedList(const RECT& boxOnScreen, int itemCount, int itemHeight, int frame,
                               const RECT& workArea);

// The first row to show so that item is visible, keeping top when it already is.
int TopRowShowing(int item, int top, int rows, int itemCount);

struct ScrollBarParts {
    RECT upArrow;
    RECT downArrow;
    RECT track;  // between the arrows
    RECT thumb;
};

// The scroll bar occupies bar (client coordinates of the list); the thumb's
// length and place follow rows against itemCount and top.
ScrollBarParts LayOutScrollBar(const RECT& bar, int top, int rows, int itemCount);

// The top row for a thumb whose top edge is dragged to thumbTop.
int TopRowForThumb(const ScrollBarParts& parts, int thumbTop, int rows, int itemCount);

}  // namespace kv::wnd::controls

namespace kv::wnd::controls {

// The item a navigation key moves to from current (-1: none yet) in a list
// of itemCount items whose page holds pageRows rows; -1 for any other key.
int NavigationTarget(UINT virtualKey, int current, int itemCount, int pageRows);

}  // namespace kv::wnd::controls
