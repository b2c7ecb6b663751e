#include "platform/wnd/controls/drop_list_layout.h"

#include <gtest/gtest.h>

namespace kv::wnd::controls {
namespace {

const RECT kScreen{0, 0, 1280, 1024};

TEST(PlaceDroppedList, GoesBelowTheBoxAsWideAsItWithEveryItem) {
    DropPlacement p = PlaceDroppedList(RECT{100, 200, 145, 220}, 19, 13, 1, kScreen);
    EXPECT_EQ(p.rows, 19);
    EXPECT_FALSE(p.scrolls);
    EXPECT_EQ(p.rect.left, 100);
    EXPECT_EQ(p.rect.right, 145);
    EXPECT_EQ(p.rect.top, 220);
    // 19 rows of 13 pixels take 247, and the 1-pixel border adds 2.
    EXPECT_EQ(p.rect.bottom, 220 + 19 * 13 + 2);
}

TEST(PlaceDroppedList, ShowsAtMostThirtyRowsAndScrollsTheRest) {
    DropPlacement p = PlaceDroppedList(RECT{0, 0, 50, 20}, 45, 13, 1, kScreen);
    EXPECT_EQ(p.rows, kMaxDroppedRows);
    EXPECT_TRUE(p.scrolls);
}

// Below the box 1024 - 920 = 104 pixels are left, too few for the 249 the list needs.
TEST(PlaceDroppedList, GoesAboveWhenThereIsNoRoomBelow) {
    DropPlacement p = PlaceDroppedList(RECT{0, 900, 50, 920}, 19, 13, 1, kScreen);
    EXPECT_EQ(p.rect.bottom, 900);
    EXPECT_EQ(p.rect.top, 900 - (19 * 13 + 2));
    EXPECT_FALSE(p.scrolls);
}

TEST(PlaceDroppedList, ShrinksToTheLargerRoomWhenNeitherSideFits) {
    // 300 pixels above, 200 below: the list goes above with the rows that fit.
    DropPlacement p = PlaceDroppedList(RECT{0, 302, 50, 322}, 30, 13, 1, RECT{0, 0, 800, 524});
    // Both rooms are net of the border: 302 - 2 above, 524 - 322 - 2 below. 23 rows take 299
    // pixels.
    EXPECT_EQ(p.rows, 300 / 13);
    EXPECT_TRUE(p.scrolls);
    EXPECT_EQ(p.rect.bottom, 302);
    EXPECT_GE(p.rect.top, 0);
}

TEST(PlaceDroppedList, AnEmptyListStillShowsOneRow) {
    DropPlacement p = PlaceDroppedList(RECT{0, 0, 50, 20}, 0, 13, 1, kScreen);
    EXPECT_EQ(p.rows, 1);
    EXPECT_FALSE(p.scrolls);
}

TEST(TopRowShowing, ScrollsOnlyAsFarAsNeeded) {
    // Item 10 lies just past rows 0 to 9, so the top moves by one. Item -1 asks for no row, but
    // the top is still held to 19 - 10 = 9.
    struct Case {
        int item, top, rows, count, expected;
    } cases[] = {
        {0, 0, 10, 19, 0}, {9, 0, 10, 19, 0},   {10, 0, 10, 19, 1}, {18, 0, 10, 19, 9},
        {3, 5, 10, 19, 3}, {-1, 12, 10, 19, 9}, {-1, 4, 10, 19, 4}, {2, 0, 10, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " top " << c.top);
        EXPECT_EQ(TopRowShowing(c.item, c.top, c.rows, c.count), c.expected);
    }
}

TEST(ScrollBar, ThumbFollowsTheTopRowFromEndToEnd) {
    const RECT bar{0, 0, 16, 130};  // 16-pixel arrows leave a 98-pixel track
    ScrollBarParts first = LayOutScrollBar(bar, 0, 10, 20);
    EXPECT_EQ(first.upArrow.bottom, 16);
    EXPECT_EQ(first.downArrow.top, 114);
    EXPECT_EQ(first.thumb.top, 16);
    EXPECT_EQ(first.thumb.bottom - first.thumb.top, 49);
    ScrollBarParts last = LayOutScrollBar(bar, 10, 10, 20);
    EXPECT_EQ(last.thumb.bottom, 114);

    // Half of 20 rows show, so the thumb takes 49 of 98 pixels and 10 steps share the other 49. At
    // 4.9 pixels a step, the two functions must round so that each top row survives the round
    // trip.
    for (int top = 0; top <= 10; ++top) {
        ScrollBarParts parts = LayOutScrollBar(bar, top, 10, 20);
        EXPECT_EQ(TopRowForThumb(parts, parts.thumb.top, 10, 20), top);
    }
    EXPECT_EQ(TopRowForThumb(first, -50, 10, 20), 0);
    EXPECT_EQ(TopRowForThumb(first, 500, 10, 20), 10);
}

TEST(NavigationTarget, MovesWithinTheList) {
    // A page moves by one row less than is visible: 2 + 9 = 11, while 15 + 9 is cut to the last
    // item, 18. With no current item, a page down counts from 0 and gives 9. -1 means that the key
    // does not navigate or the list is empty.
    struct Case {
        UINT key;
        int current, expected;
    } cases[] = {
        {VK_DOWN, -1, 0},  {VK_DOWN, 3, 4},  {VK_DOWN, 18, 18}, {VK_RIGHT, 3, 4},
        {VK_UP, -1, 0},    {VK_UP, 0, 0},    {VK_UP, 5, 4},     {VK_LEFT, 5, 4},
        {VK_HOME, 7, 0},   {VK_END, 2, 18},  {VK_NEXT, 2, 11},  {VK_NEXT, 15, 18},
        {VK_PRIOR, 15, 6}, {VK_PRIOR, 3, 0}, {VK_NEXT, -1, 9},  {VK_RETURN, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << c.current);
        EXPECT_EQ(NavigationTarget(c.key, c.current, 19, 10), c.expected);
    }
    EXPECT_EQ(NavigationTarget(VK_DOWN, -1, 0, 10), -1);
}

}  // namespace
}  // namespace kv::wnd::controls
