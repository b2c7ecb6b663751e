/*
 * Does the integer arithmetic of a dropped list: where it opens, which rows show, how its scroll
 * bar is divided and which item a key reaches. The functions work on their arguments alone and
 * touch no window. PlaceDroppedList yields a row count that can serve as rows in the scrolling
 * functions, and TopRowForThumb reverses the thumb placement of LayOutScrollBar from the parts it
 * returned.
 */
#include "platform/wnd/controls/drop_list_layout.h"

#include <algorithm>

namespace kv::wnd::controls {

DropPlacement PlaceDroppedList(const RECT& box, int itemCount, int itemHeight, int frame,
                               const RECT& workArea) {
    // Guards the division by itemHeight below against zero.
    itemHeight = std::max(itemHeight, 1);
    const int wanted = std::clamp(itemCount, 1, kMaxDroppedRows);
    const int roomBelow = workArea.bottom - box.bottom - 2 * frame;
    const int roomAbove = box.top - workArea.top - 2 * frame;
    const bool fitsBelow = wanted * itemHeight <= roomBelow;
    // When neither side fits the wanted rows, the roomier side wins, and a tie goes below.
    const bool below = fitsBelow || roomBelow >= roomAbove;
    const int room = below ? roomBelow : roomAbove;
    // Whole rows only: 10 items of 16 pixels in a room of 100 give 6 rows and a scroll bar.
    const int rows = std::clamp(room / itemHeight, 1, wanted);

    DropPlacement placement;
    placement.rows = rows;
    placement.scrolls = itemCount > rows;
    const int height = rows * itemHeight + 2 * frame;
    const int top = below ? box.bottom : box.top - height;
    placement.rect = RECT{box.left, top, box.right, top + height};
    return placement;
}

int TopRowShowing(int item, int top, int rows, int itemCount) {
    const int maxTop = std::max(itemCount - rows, 0);
    if (item >= 0) {
        if (item < top) {
            top = item;
        } else if (item >= top + rows) {
            // The item becomes the last visible row: item 12 with 5 rows gives top 8.
            top = item - rows + 1;
        }
    }
    return std::clamp(top, 0, maxTop);
}

ScrollBarParts LayOutScrollBar(const RECT& bar, int top, int rows, int itemCount) {
    const int width = bar.right - bar.left;
    const int height = bar.bottom - bar.top;
    // In a bar 16 wide and 20 high the arrows shrink to 10 each and leave no track.
    const int arrow = std::min(width, height / 2);
    ScrollBarParts parts;
    parts.upArrow = RECT{bar.left, bar.top, bar.right, bar.top + arrow};
    parts.downArrow = RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    parts.track = RECT{bar.left, parts.upArrow.bottom, bar.right, parts.downArrow.top};

    const int track = parts.track.bottom - parts.track.top;
    const int scrollable = itemCount - rows;
    if (scrollable <= 0 || track <= 0) {
        parts.thumb = RECT{bar.left, parts.track.top, bar.right, parts.track.top};
        return parts;
    }
    const int minThumb = std::min(8, track);
    // With a track of 100 and 10 of 40 rows shown the thumb is 25 long; top 15 of 30 then puts it
    // at 75 * 15 / 30 = 37.
    const int length = std::clamp(track * rows / itemCount, minThumb, track);
    const int offset = (track - length) * std::clamp(top, 0, scrollable) / scrollable;
    parts.thumb =
        RECT{bar.left, parts.track.top + offset, bar.right, parts.track.top + offset + length};
    return parts;
}

int TopRowForThumb(const ScrollBarParts& parts, int thumbTop, int rows, int itemCount) {
    const int scrollable = itemCount - rows;
    const int travel =
        (parts.track.bottom - parts.track.top) - (parts.thumb.bottom - parts.thumb.top);
    if (scrollable <= 0 || travel <= 0) {
        return 0;
    }
    const int offset = std::clamp(thumbTop - parts.track.top, 0, travel);
    // Rounded to the nearest row, so that the thumb lands where it is let go.
    return std::clamp((offset * scrollable + travel / 2) / travel, 0, scrollable);
}

}  // namespace kv::wnd::controls

namespace kv::wnd::controls {

int NavigationTarget(UINT virtualKey, int current, int itemCount, int pageRows) {
    if (itemCount <= 0) {
        return -1;
    }
    const int last = itemCount - 1;
    // A page move keeps one row of overlap: 10 rows move by 9, and a one-row page still moves by
    // 1.
    const int page = std::max(pageRows - 1, 1);
    switch (virtualKey) {
        case VK_UP:
        case VK_LEFT:
            return current < 0 ? 0 : std::max(current - 1, 0);
        case VK_DOWN:
        case VK_RIGHT:
            return current < 0 ? 0 : std::min(current + 1, last);
        case VK_HOME:
            return 0;
        case VK_END:
            return last;
        case VK_PRIOR:
            return current < 0 ? 0 : std::max(current - page, 0);
        case VK_NEXT:
            return current < 0 ? std::min(page, last) : std::min(current + page, last);
        default:
            return -1;
    }
}

}  // namespace kv::wnd::controls
