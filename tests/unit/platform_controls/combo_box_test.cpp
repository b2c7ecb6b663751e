/*
 * Tests a drop-down list combo box through simulated mouse, wheel and key input and through CB_
 * messages. Most tests open the list, act on it and then compare the selection with the exact
 * order of notifications the parent got. While the list is open it holds the capture, and that is
 * how the tests get at its window. Later fixtures replace the box with longer lists, or make it
 * owner-drawn and check the measure and draw requests sent to the parent.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

using Codes = std::vector<WORD>;

class ComboBoxTest : public ControlsTest {
protected:
    static constexpr int kId = 1009;

    void SetUp() override {
        ControlsTest::SetUp();
        // Fifteen items, "6" to "20", so the text is the index plus 6: index 3 reads "9" and index
        // 14 reads "20".
        combo_ = MakeCombo(6, 20);
    }

    // Boxes made here share kId, so with two of them alive a test has to tell them apart by
    // handle. The first item is selected and the queue emptied before the box is returned.
    HWND MakeCombo(int first, int last, int y = 20) {
        HWND combo =
            Create("ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 20, y, 45, 20, kId);
        for (int n = first; n <= last; ++n) {
            // The temporary string lives until SendMessage returns, so the box has to keep a copy
            // of its own.
            SendMessage(combo, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(std::to_string(n).c_str()));
        }
        SendMessage(combo, CB_SETCURSEL, 0, 0);
        Pump();
        return combo;
    }

    // The notifications about the list and the selection, leaving out focus ones.
    Codes ListNotifications() const {
        Codes codes;
        for (WORD code : Notifications(combo_)) {
            // Clicking the box also gives it the focus, and those notifications would clutter each
            // expected sequence.
            if (code != CBN_SETFOCUS && code != CBN_KILLFOCUS) {
                codes.push_back(code);
            }
        }
        return codes;
    }
    int Selection() const { return static_cast<int>(SendMessage(combo_, CB_GETCURSEL, 0, 0)); }
    bool Dropped() const { return SendMessage(combo_, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    int ItemHeight() const { return static_cast<int>(SendMessage(combo_, CB_GETITEMHEIGHT, 0, 0)); }
    // The open list holds the capture.
    HWND List() const { return GetCapture(); }
    // Aims at the middle of a row counted from the top of the visible list, so row and item index
    // agree as long as the list is not scrolled.
    void PointAtItem(int row) { MoveTo(List(), 10, row * ItemHeight() + ItemHeight() / 2); }
    std::string Text() const {
        // Zeroed, so the result is an empty string if nothing is copied into it.
        char buffer[32] = {};
        GetWindowText(combo_, buffer, sizeof buffer);
        return buffer;
    }

    HWND combo_ = nullptr;
};

TEST_F(ComboBoxTest, ClickOpensTheListBelowAndAClickOnAnItemChoosesIt) {
    ClickAt(combo_, 30, 10);
    ASSERT_TRUE(Dropped());
    EXPECT_EQ(ListNotifications(), Codes{CBN_DROPDOWN});
    // Kept in a local because List() goes by the capture, which is released when the list closes.
    HWND list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetFocus(), combo_);
    RECT box, dropped;
    GetWindowRect(combo_, &box);
    GetWindowRect(list, &dropped);
    EXPECT_EQ(dropped.top, box.bottom);
    EXPECT_EQ(dropped.left, box.left);
    EXPECT_EQ(dropped.right, box.right);
    RECT client;
    GetClientRect(list, &client);
    // All fifteen items fit, so the list is exactly fifteen rows high.
    EXPECT_EQ(client.bottom, 15 * ItemHeight());

    ClearLog();
    PointAtItem(3);
    Press();
    Release();
    EXPECT_FALSE(Dropped());
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), nullptr);
    // The selection changes first, then the choice is confirmed, and the list closes last; a
    // parent may rely on that order.
    EXPECT_EQ(ListNotifications(), (Codes{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_EQ(Selection(), 3);
    EXPECT_EQ(Text(), "9");
    BOOL translated = FALSE;
    // The dialog function finds the box by its id and parses the text of the chosen item, "9".
    EXPECT_EQ(GetDlgItemInt(parent_, kId, &translated, TRUE), 9u);
    EXPECT_TRUE(translated);
}

// One single press: the button goes down on the box, which opens the list, and comes up over an
// item, which chooses it.
TEST_F(ComboBoxTest, PressOnTheBoxDragIntoTheListAndLetGoChooses) {
    MoveTo(combo_, 30, 10);
    Press();
    ASSERT_TRUE(Dropped());
    PointAtItem(5);
    Release();
    EXPECT_EQ(Selection(), 5);
    EXPECT_EQ(ListNotifications(), (Codes{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, ChoosingTheSelectedItemAgainChangesNothing) {
    ClickAt(combo_, 30, 10);
    PointAtItem(0);
    Press();
    Release();
    // The choice is confirmed as usual, but without CBN_SELCHANGE, since item 0 was selected
    // already.
    EXPECT_EQ(ListNotifications(), (Codes{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, PressOutsideOrOnTheBoxClosesWithoutAChoice) {
    ClickAt(combo_, 30, 10);
    PointAtItem(4);  // highlighted, not chosen
    // The list has the capture, so it sees this press although the pointer is over the parent, and
    // closes without taking highlighted item 4.
    ClickAt(parent_, 300, 250);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(ListNotifications(), (Codes{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));

    ClearLog();
    ClickAt(combo_, 30, 10);
    ClickAt(combo_, 30, 10);  // the second click closes; it does not drop the list again
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(ListNotifications(), (Codes{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, LosingTheFocusClosesTheList) {
    HWND other = Create("Button", "x", BS_PUSHBUTTON, 200, 20, 40, 20, 7);
    ClickAt(combo_, 30, 10);
    // Moving the focus away has to close the list and leave the selection as it was.
    SetFocus(other);
    Pump();
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Selection(), 0);
}

TEST_F(ComboBoxTest, SetCurSelSelectsSilentlyAndTheTextFollows) {
    EXPECT_EQ(SendMessage(combo_, CB_SETCURSEL, 14, 0), 14);
    EXPECT_EQ(Text(), "20");
    EXPECT_EQ(GetDlgItemInt(parent_, kId, nullptr, TRUE), 20u);
    // The last index is 14, so 15 is an error, and it also clears the selection: the index reads
    // -1 and the text is empty.
    EXPECT_EQ(SendMessage(combo_, CB_SETCURSEL, 15, 0), CB_ERR);
    EXPECT_EQ(Selection(), -1);
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(Notifications(combo_).empty());
}

TEST_F(ComboBoxTest, ItemsAndTheirData) {
    EXPECT_EQ(SendMessage(combo_, CB_GETCOUNT, 0, 0), 15);
    char text[8] = {};
    // The result is the length of the text without its terminator: item 4 is "10", so 2.
    EXPECT_EQ(SendMessage(combo_, CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(text)), 2);
    EXPECT_STREQ(text, "10");
    EXPECT_EQ(SendMessage(combo_, CB_GETLBTEXTLEN, 4, 0), 2);
    EXPECT_EQ(SendMessage(combo_, CB_GETLBTEXTLEN, 15, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo_, CB_SETITEMDATA, 2, 0x1234), CB_OKAY);
    EXPECT_EQ(SendMessage(combo_, CB_GETITEMDATA, 2, 0), 0x1234);
    // A start of -1 searches from the first item, and a prefix is enough to match: "6" to "9" do
    // not begin with "1", so "10" at index 4 is found.
    EXPECT_EQ(
        SendMessage(combo_, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("1")),
        4);
    EXPECT_EQ(SendMessage(combo_, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("15")),
              9);
    EXPECT_EQ(Selection(), 9);
    // Taking out an item before the selection keeps the same item selected.
    EXPECT_EQ(SendMessage(combo_, CB_DELETESTRING, 0, 0), 14);
    EXPECT_EQ(Text(), "15");
    SendMessage(combo_, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("6"));
    EXPECT_EQ(Selection(), 9);
    SendMessage(combo_, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(combo_, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Selection(), -1);
    EXPECT_TRUE(Notifications(combo_).empty());
}

TEST_F(ComboBoxTest, ArrowKeysOnTheClosedBoxChooseAtOnce) {
    SetFocus(combo_);
    Pump();
    ClearLog();
    // The cases build on each other, each starting from the selection the one before left.
    // Fourteen is the last item, so Down there changes nothing and notifies nobody. The page keys
    // go from one end to the other, as all fifteen items fit on one page.
    struct Case {
        UINT key;
        int selection;
        bool notified;
    } cases[] = {
        {VK_DOWN, 1, true}, {VK_RIGHT, 2, true}, {VK_END, 14, true},  {VK_DOWN, 14, false},
        {VK_HOME, 0, true}, {VK_UP, 0, false},   {VK_NEXT, 14, true}, {VK_PRIOR, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key);
        ClearLog();
        Key(c.key);
        EXPECT_EQ(Selection(), c.selection);
        EXPECT_EQ(ListNotifications(), c.notified ? Codes{CBN_SELCHANGE} : Codes{});
        EXPECT_FALSE(Dropped());
    }
}

TEST_F(ComboBoxTest, WheelOnTheClosedBoxChoosesOneItemForEachNotch) {
    SetFocus(combo_);
    MoveTo(parent_, 200, 150);  // nothing under the pointer takes it: the focus does
    // Also a chain: the selection runs 0, 1, 3, 2, 0 and then stays. Each item passed gives its
    // own notification, so three notches up from item 2 give two, and half a notch gives none.
    struct Case {
        int delta;
        int selection;
        Codes notified;
    } cases[] = {
        {-WHEEL_DELTA, 1, {CBN_SELCHANGE}},
        {-2 * WHEEL_DELTA, 3, {CBN_SELCHANGE, CBN_SELCHANGE}},
        {WHEEL_DELTA, 2, {CBN_SELCHANGE}},
        {3 * WHEEL_DELTA, 0, {CBN_SELCHANGE, CBN_SELCHANGE}},
        {WHEEL_DELTA, 0, {}},
        {-WHEEL_DELTA / 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "delta " << c.delta);
        ClearLog();
        kv::host::headless::Wheel(c.delta);
        Pump();
        EXPECT_EQ(Selection(), c.selection);
        EXPECT_EQ(ListNotifications(), c.notified);
        EXPECT_FALSE(Dropped());
    }
}

TEST_F(ComboBoxTest, WheelOverABoxWithoutTheFocusTurnsThatBox) {
    // Placed at y = 60 to stay clear of the first box, which covers y = 20 to 40.
    HWND focused = MakeCombo(2, 45, 60);
    SetFocus(focused);
    RECT box;
    GetWindowRect(combo_, &box);
    // The pointer is over combo_ while the other box has the focus: the one under the pointer
    // turns, and the focus stays put.
    MoveToScreen(box.left + 5, box.top + 5);
    ClearLog();
    kv::host::headless::Wheel(-WHEEL_DELTA);
    Pump();
    EXPECT_EQ(Selection(), 1);
    EXPECT_EQ(SendMessage(focused, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(GetFocus(), focused);
}

TEST_F(ComboBoxTest, WheelOverTheOpenListScrollsItAndChoosesNothing) {
    // The fifteen items of the usual box fit the list without scrolling, so a box with 45 replaces
    // it.
    DestroyWindow(combo_);
    combo_ = MakeCombo(1, 45);
    SetFocus(combo_);
    Key(VK_F4);
    ASSERT_TRUE(Dropped());
    MoveTo(List(), 10, 10);
    ClearLog();
    kv::host::headless::Wheel(-WHEEL_DELTA);
    Pump();
    // One notch scrolls three rows.
    EXPECT_EQ(SendMessage(combo_, CB_GETTOPINDEX, 0, 0), 3);
    kv::host::headless::Wheel(-10 * WHEEL_DELTA);
    Pump();
    // The list shows 30 rows, so the last page of 45 items starts at 45 - 30 = 15; one notch back
    // gives 12.
    EXPECT_EQ(SendMessage(combo_, CB_GETTOPINDEX, 0, 0), 15) << "no further than the last page";
    kv::host::headless::Wheel(WHEEL_DELTA);
    Pump();
    EXPECT_EQ(SendMessage(combo_, CB_GETTOPINDEX, 0, 0), 12);
    EXPECT_TRUE(Dropped());
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(ListNotifications(), Codes{});
}

TEST_F(ComboBoxTest, KeysInTheOpenListMoveTheHighlightUntilEnterChooses) {
    SetFocus(combo_);
    Pump();
    ClearLog();
    Key(VK_F4);
    ASSERT_TRUE(Dropped());
    Key(VK_DOWN);
    Key(VK_DOWN);
    // The two Down keys took the highlight to item 2, but the selection stays at 0 until Enter is
    // pressed.
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(ListNotifications(), Codes{CBN_DROPDOWN});
    Key(VK_RETURN);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Selection(), 2);
    EXPECT_EQ(ListNotifications(), (Codes{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));

    ClearLog();
    Key(VK_DOWN, true);  // Alt+Down
    ASSERT_TRUE(Dropped());
    // The highlight goes to the last item, and Escape drops it, so the selection remains 2.
    Key(VK_END);
    Key(VK_ESCAPE);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Selection(), 2);
    EXPECT_EQ(ListNotifications(), (Codes{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));

    ClearLog();
    Key(VK_F4);
    // From selected item 2 the highlight goes up to 1, which the second F4 then takes.
    Key(VK_UP);
    Key(VK_F4);  // F4 closes with the highlighted item
    EXPECT_EQ(Selection(), 1);
    EXPECT_EQ(ListNotifications(), (Codes{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, AnOpenListWantsEnterAndEscapeFromTheDialog) {
    // DLGC_WANTMESSAGE makes the dialog manager leave a key to the control. Without it while the
    // list is open, Enter and Escape would go to the dialog's default and cancel buttons; with it
    // while closed, those buttons would not get the keys.
    const UINT closed = static_cast<UINT>(SendMessage(combo_, WM_GETDLGCODE, 0, 0));
    EXPECT_TRUE(closed & DLGC_WANTARROWS);
    EXPECT_FALSE(closed & DLGC_WANTMESSAGE);
    SendMessage(combo_, CB_SHOWDROPDOWN, TRUE, 0);
    Pump();
    EXPECT_TRUE(SendMessage(combo_, WM_GETDLGCODE, 0, 0) & DLGC_WANTMESSAGE);
    SendMessage(combo_, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_FALSE(Dropped());
}

TEST_F(ComboBoxTest, DisabledBoxDoesNotDrop) {
    EnableWindow(combo_, FALSE);
    ClickAt(combo_, 30, 10);
    EXPECT_FALSE(Dropped());
    EXPECT_TRUE(Notifications(combo_).empty());
}

TEST_F(ComboBoxTest, ClosedBoxLooksSunkenWithAnArrowButton) {
    Pump();
    EXPECT_EQ(kv::host::headless::ReadClientPixel(combo_, 0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(combo_, 44, 19), GetSysColor(COLOR_BTNHIGHLIGHT));
    // The part left of the arrow button: the width of 45 less a 2-pixel border, the button's width
    // and one more pixel. Keeping the button out means its arrow cannot count as text.
    const RECT field{3, 3, 45 - 2 - GetSystemMetrics(SM_CXVSCROLL) - 1, 17};
    EXPECT_GT(CountClientPixels(combo_, field, GetSysColor(COLOR_WINDOW)), 20);
    EXPECT_GT(CountClientPixels(combo_, field, GetSysColor(COLOR_WINDOWTEXT)), 3);
    // Focused and closed, the selection shows highlighted.
    SetFocus(combo_);
    Pump();
    EXPECT_GT(CountClientPixels(combo_, field, GetSysColor(COLOR_HIGHLIGHT)), 20);
}

TEST_F(ComboBoxTest, HighlightFollowsThePointerInTheList) {
    ClickAt(combo_, 30, 10);
    HWND list = List();
    PointAtItem(2);
    Pump();
    const int h = ItemHeight();
    // The middle of a row, far enough right to miss the digits, so the row's background is what is
    // read.
    EXPECT_EQ(kv::host::headless::ReadClientPixel(list, 30, 2 * h + h / 2),
              GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(list, 30, 5 * h + h / 2),
              GetSysColor(COLOR_WINDOW));
}

TEST_F(ComboBoxTest, ListGoesAboveTheBoxNearTheBottomOfTheScreen) {
    // The parent takes up the last 60 pixels of the screen and the box ends 40 pixels down its
    // client area. At most 20 pixels remain below, too few for fifteen rows.
    MoveWindow(parent_, kParentX, kv::host::headless::kScreenHeight - 60, 400, 60, TRUE);
    Pump();
    ClickAt(combo_, 30, 10);
    RECT box, dropped;
    GetWindowRect(combo_, &box);
    GetWindowRect(List(), &dropped);
    EXPECT_EQ(dropped.bottom, box.top);
}

// Adds nothing of its own; it groups the tests that replace the box with one of another length.
class LongComboBoxTest : public ComboBoxTest {};

TEST_F(LongComboBoxTest, ManyItemsScrollAndTheListHasAScrollBar) {
    // The new box takes the same place and id, so the old one is destroyed first.
    DestroyWindow(combo_);
    combo_ = MakeCombo(1, 45);
    SetFocus(combo_);
    Key(VK_F4);
    HWND list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(static_cast<DWORD>(GetWindowLong(list, GWL_STYLE)) & WS_VSCROLL);
    RECT client;
    GetClientRect(list, &client);
    // The list stops growing at 30 rows, and the remaining items are reached by scrolling.
    EXPECT_EQ(client.bottom, 30 * ItemHeight());

    Key(VK_END);
    // End highlights item 44 and scrolls it into view, which puts 45 - 30 = 15 at the top.
    EXPECT_EQ(SendMessage(combo_, CB_GETTOPINDEX, 0, 0), 15);
    // The scroll bar's up arrow scrolls one row.
    MoveTo(list, client.right - 3, 3);
    Press();
    Release();
    EXPECT_EQ(SendMessage(combo_, CB_GETTOPINDEX, 0, 0), 14);
    EXPECT_TRUE(Dropped());
    // Scrolling by the bar moved the view but not the highlight, so Enter still takes item 44.
    Key(VK_RETURN);
    EXPECT_EQ(Selection(), 44);
}

TEST_F(LongComboBoxTest, NineteenItemsFitWithoutAScrollBar) {
    DestroyWindow(combo_);
    combo_ = MakeCombo(1, 19);
    ClickAt(combo_, 30, 10);
    HWND list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(static_cast<DWORD>(GetWindowLong(list, GWL_STYLE)) & WS_VSCROLL);
    RECT client;
    GetClientRect(list, &client);
    // Below the limit of 30 rows the list is as high as its items need.
    EXPECT_EQ(client.bottom, 19 * ItemHeight());
}

// The skinned combo box sets its owner-draw style after the control exists.
class OwnerDrawComboBoxTest : public ComboBoxTest {
protected:
    void SetUp() override {
        ComboBoxTest::SetUp();
        // Set before the style is changed, because the change makes the box ask its parent for the
        // item height.
        measureHeight_ = 13;
        ClearLog();
        const LONG style = GetWindowLong(combo_, GWL_STYLE);
        // The new bits are added to the present style. CBS_HASSTRINGS has to be among them, or the
        // box would not keep the texts of its items.
        SetWindowLong(combo_, GWL_STYLE, style | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
        Pump();
    }
};

TEST_F(OwnerDrawComboBoxTest, HeightsComeFromTheParentOnceTheStyleIsSet) {
    ASSERT_FALSE(measureItems_.empty());
    EXPECT_EQ(measureItems_.front().CtlType, ODT_COMBOBOX);
    EXPECT_EQ(measureItems_.front().CtlID, static_cast<UINT>(kId));
    EXPECT_EQ(ItemHeight(), 13);
    // An index of -1 asks for the height of the closed field, not of a list item.
    EXPECT_EQ(SendMessage(combo_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 13);
    // Strings are still kept and read back.
    EXPECT_EQ(GetDlgItemInt(parent_, kId, nullptr, TRUE), 6u);
}

TEST_F(OwnerDrawComboBoxTest, ParentDrawsTheClosedBoxAndEveryListItem) {
    InvalidateRect(combo_, nullptr, FALSE);
    Pump();
    ASSERT_FALSE(drawItems_.empty());
    // ClearLog below empties what this refers to, so the field is checked before that.
    const DRAWITEMSTRUCT& field = drawItems_.back();
    EXPECT_EQ(field.CtlType, ODT_COMBOBOX);
    EXPECT_EQ(field.hwndItem, combo_);
    EXPECT_EQ(field.itemID, 0u);
    EXPECT_TRUE(field.itemState & ODS_COMBOBOXEDIT);

    ClearLog();
    ClickAt(combo_, 30, 10);
    HWND list = List();
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom, 15 * 13);
    std::vector<UINT> drawn;
    for (const DRAWITEMSTRUCT& d : drawItems_) {
        // ODS_COMBOBOXEDIT marks the closed field. Leaving those requests out keeps the list's
        // rows, whose rectangles start at the top of the list.
        if (!(d.itemState & ODS_COMBOBOXEDIT)) {
            drawn.push_back(d.itemID);
            EXPECT_EQ(d.rcItem.bottom - d.rcItem.top, 13);
            // Row n starts at n * 13, so item 4 starts at 52.
            EXPECT_EQ(d.rcItem.top, static_cast<LONG>(d.itemID) * 13);
            EXPECT_EQ((d.itemState & ODS_SELECTED) != 0, d.itemID == 0u);
        }
    }
    // Fifteen requests for fifteen items: each row is drawn once when the list opens.
    ASSERT_EQ(drawn.size(), 15u);

    ClearLog();
    PointAtItem(4);
    Pump();
    bool hotDrawn = false;
    for (const DRAWITEMSTRUCT& d : drawItems_) {
        // Other rows may be redrawn too, such as the one losing the highlight, so it is enough
        // that item 4 was drawn selected at some point.
        hotDrawn = hotDrawn || (d.itemID == 4u && (d.itemState & ODS_SELECTED));
    }
    EXPECT_TRUE(hotDrawn);
}

}  // namespace
}  // namespace kv::wnd::controls::tests
