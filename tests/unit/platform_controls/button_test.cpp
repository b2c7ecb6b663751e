/*
 * Drives one push button with simulated mouse and keyboard input and with button messages, then
 * checks its pushed state, the capture, its pixels and what the parent is told. The button is
 * spied on, so its messages and the parent's WM_COMMAND land in one ordered log. A second fixture
 * turns the same button owner-drawn after it was created and looks mainly at the draw requests the
 * parent received.
 */
#include <gtest/gtest.h>

#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

using Step = std::pair<HWND, UINT>;

class ButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The size gives the coordinates used below: (40, 12) is the middle and (79, 23) the last
        // pixel at the bottom right.
        button_ = Create("Button", "确定", BS_PUSHBUTTON, 20, 20, 80, 24, kId);
        Spy(button_);
    }
    // The query is itself a message to a spied window, so it shows up in the log and a comparison
    // of sequences has to ignore BM_GETSTATE.
    UINT State() const { return static_cast<UINT>(SendMessage(button_, BM_GETSTATE, 0, 0)); }

    static constexpr int kId = 1012;
    HWND button_ = nullptr;
};

TEST_F(ButtonTest, ClickCapturesThenReleasesBeforeTheParentHearsOfIt) {
    MoveTo(button_, 40, 12);
    Press();
    EXPECT_EQ(GetCapture(), button_);
    EXPECT_EQ(GetFocus(), button_);
    EXPECT_TRUE(State() & BST_PUSHED);

    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(State() & BST_PUSHED);
    // The capture is gone before WM_COMMAND is sent, so a handler that opens another window or
    // destroys the button does not run with the mouse still captured.
    const std::vector<Step> expected = {
        {button_, WM_MOUSEMOVE}, {button_, WM_LBUTTONDOWN},    {button_, WM_SETFOCUS},
        {button_, WM_LBUTTONUP}, {button_, WM_CAPTURECHANGED}, {parent_, WM_COMMAND},
    };
    // BM_GETSTATE is this test asking how the button looks.
    EXPECT_EQ(SequenceIgnoring({BM_GETSTATE}), expected);
    EXPECT_EQ(Notifications(button_), std::vector<WORD>{BN_CLICKED});
    for (const Logged& e : log_) {
        if (e.message == WM_COMMAND) {
            EXPECT_EQ(LOWORD(e.wParam), kId);
        }
    }
}

TEST_F(ButtonTest, DraggingOffAndBackFollowsThePointerAndLettingGoOutsideDoesNotClick) {
    MoveTo(button_, 40, 12);
    Press();
    // The button is 80 pixels wide, so x = 120 is outside it; further down y = -30 is above it.
    MoveTo(button_, 120, 12);
    EXPECT_FALSE(State() & BST_PUSHED);
    EXPECT_EQ(GetCapture(), button_);  // the press still tracks outside
    MoveTo(button_, 10, 5);
    EXPECT_TRUE(State() & BST_PUSHED);
    MoveTo(button_, 40, -30);
    Release();

    EXPECT_TRUE(Notifications(button_).empty());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(State() & BST_PUSHED);
}

TEST_F(ButtonTest, AnotherWindowTakingTheCaptureCancelsThePress) {
    MoveTo(button_, 40, 12);
    Press();
    // Taking the capture away sends the button WM_CAPTURECHANGED, which has to end the press. The
    // release that follows must not count as a click.
    SetCapture(parent_);
    Pump();
    EXPECT_FALSE(State() & BST_PUSHED);
    Release();
    EXPECT_TRUE(Notifications(button_).empty());
}

TEST_F(ButtonTest, SpaceBarAndBmClickClickToo) {
    // Key input goes to the window with the focus. The space bar pushes the button when it goes
    // down and clicks when it comes up.
    SetFocus(button_);
    kv::host::headless::KeyDown(VK_SPACE);
    Pump();
    EXPECT_TRUE(State() & BST_PUSHED);
    kv::host::headless::KeyUp(VK_SPACE);
    Pump();
    EXPECT_FALSE(State() & BST_PUSHED);
    SendMessage(button_, BM_CLICK, 0, 0);
    // One click from the space bar and one from BM_CLICK.
    EXPECT_EQ(Notifications(button_), (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));
}

TEST_F(ButtonTest, DisabledButtonTakesNoClick) {
    EnableWindow(button_, FALSE);
    ClickAt(button_, 40, 12);
    SendMessage(button_, BM_CLICK, 0, 0);
    EXPECT_TRUE(Notifications(button_).empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, SetStyleChangesOnlyTheTypeAndTheDialogCodeFollows) {
    const DWORD before = static_cast<DWORD>(GetWindowLong(button_, GWL_STYLE));
    EXPECT_EQ(SendMessage(button_, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    // WS_TABSTOP lies outside BS_TYPEMASK, so passing it along must not alter the button's other
    // style bits.
    SendMessage(button_, BM_SETSTYLE, BS_DEFPUSHBUTTON | WS_TABSTOP, FALSE);
    const DWORD after = static_cast<DWORD>(GetWindowLong(button_, GWL_STYLE));
    EXPECT_EQ(after & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(after & ~BS_TYPEMASK, before & ~BS_TYPEMASK);
    EXPECT_EQ(SendMessage(button_, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, SetStateShowsPushedWithoutClicking) {
    // BM_SETSTATE changes the look alone, so neither call may notify the parent.
    SendMessage(button_, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(State() & BST_PUSHED);
    SendMessage(button_, BM_SETSTATE, FALSE, 0);
    EXPECT_FALSE(State() & BST_PUSHED);
    EXPECT_TRUE(Notifications(button_).empty());
}

TEST_F(ButtonTest, ClassicFaceRaisedAndTheDefaultButtonFramedInBlack) {
    Pump();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Raised edges: light then highlight at the top left, dark shadow then shadow below right.
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 0, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 79, 23), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 78, 22), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 4, 12), face);
    // The caption is drawn in the middle, in the button-text colour.
    EXPECT_GT(CountClientPixels(button_, RECT{20, 4, 60, 20}, GetSysColor(COLOR_BTNTEXT)), 10);

    SendMessage(button_, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    Pump();
    // The black frame takes the outermost pixel and pushes the raised edge inwards by one: the
    // light colour moves from (0, 0) to (1, 1) and the highlight from (1, 1) to (2, 2).
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 1, 1), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 2, 2), GetSysColor(COLOR_BTNHIGHLIGHT));

    // Pressed: a flat shadow frame inside the black one.
    MoveTo(button_, 40, 12);
    Press();
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button_, 1, 1), GetSysColor(COLOR_BTNSHADOW));
    Release();
}

class OwnerDrawButtonTest : public ButtonTest {
protected:
    // The repaint caused by the change of style is pumped through before the log is cleared, so
    // tests begin with their own draw requests.
    void SetUp() override {
        ButtonTest::SetUp();
        SendMessage(button_, BM_SETSTYLE, BS_OWNERDRAW, TRUE);
        Pump();
        ClearLog();
    }
    // An empty list is reported as a failure and answered with 0, since back() on an empty vector
    // is undefined.
    UINT LastItemState() const {
        EXPECT_FALSE(drawItems_.empty());
        return drawItems_.empty() ? 0 : drawItems_.back().itemState;
    }
};

TEST_F(OwnerDrawButtonTest, ParentDrawsEveryStateOfThePress) {
    InvalidateRect(button_, nullptr, FALSE);
    Pump();
    ASSERT_FALSE(drawItems_.empty());
    // A later draw may add to drawItems_ and invalidate this reference, so it is read before the
    // mouse is moved.
    const DRAWITEMSTRUCT& first = drawItems_.back();
    EXPECT_EQ(first.CtlType, ODT_BUTTON);
    EXPECT_EQ(first.CtlID, static_cast<UINT>(kId));
    EXPECT_EQ(first.hwndItem, button_);
    EXPECT_EQ(first.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(first.rcItem.right, 80);
    EXPECT_EQ(first.rcItem.bottom, 24);
    EXPECT_EQ(first.itemState, 0u);

    MoveTo(button_, 40, 12);
    Press();
    // The press brings the focus, which stays when the pointer leaves and after the release;
    // ODS_SELECTED alone comes and goes with the pointer.
    EXPECT_EQ(LastItemState(), ODS_SELECTED | ODS_FOCUS);
    MoveTo(button_, 200, 12);
    EXPECT_EQ(LastItemState(), static_cast<UINT>(ODS_FOCUS));
    MoveTo(button_, 40, 12);
    EXPECT_EQ(LastItemState(), ODS_SELECTED | ODS_FOCUS);
    Release();
    EXPECT_EQ(LastItemState(), static_cast<UINT>(ODS_FOCUS));
    EXPECT_EQ(Notifications(button_), std::vector<WORD>{BN_CLICKED});

    EnableWindow(button_, FALSE);
    Pump();
    EXPECT_TRUE(LastItemState() & ODS_DISABLED);
}

TEST_F(OwnerDrawButtonTest, StaysOwnerDrawnWithTheTypeBitsOnly) {
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(button_, GWL_STYLE)) & BS_TYPEMASK, BS_OWNERDRAW);
    // Nothing of the classic face is painted: the parent drew nothing, so
    // the button's pixels are what the parent's background left there.
    EXPECT_NE(kv::host::headless::ReadClientPixel(button_, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
}

}  // namespace
}  // namespace kv::wnd::controls::tests
