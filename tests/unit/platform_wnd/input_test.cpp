// Mouse routing, capture, hit testing, disabled windows, focus and keys.
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

using Seq = std::vector<UINT>;

// Sets up a top-level window at 100,100 sized 400x300 and a child at 50,50 inside it, so the
// child's origin on the desktop is 150,150; the literal coordinates in the tests rest on that.
// Tests inject host mouse and key events, pump the queue and compare what each window logged. The
// child takes the capture on a press and gives it back on release.
class InputTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        top_ = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
        button_ = CreateRecorder(WS_CHILD | WS_VISIBLE, 50, 50, 80, 30, top_, 10);
        // Behaves as the platform's push button does with the mouse.
        SetHook(button_, [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT&) {
            if (msg == WM_LBUTTONDOWN) {
                SetCapture(h);
            } else if (msg == WM_LBUTTONUP && GetCapture() == h) {
                ReleaseCapture();
            }
            // False means the hook did not answer the message, so normal processing goes on. Hooks
            // that return true supply the result through their last parameter instead.
            return false;
        });
        // Drains what creation left in the queue and then empties the log, so each test starts
        // from a quiet state and can compare whole logs.
        Pump();
        ClearLog();
    }

    HWND top_ = nullptr;
    HWND button_ = nullptr;
};

TEST_F(InputTest, ButtonLikeClickTakesAndGivesBackTheCapture) {
    POINT p = Screen(button_, 10, 10);
    kv::host::headless::Click(p.x, p.y);
    Pump();
    // Hit tests and cursor questions while the pointer is free; none once captured.
    EXPECT_TRUE(SameSequence(WindowLog(button_),
                             {{WM_NCHITTEST},
                              {WM_SETCURSOR},
                              {WM_MOUSEMOVE, Arrival::Posted},
                              {WM_NCHITTEST},
                              {WM_SETCURSOR},
                              {WM_LBUTTONDOWN, Arrival::Posted},
                              {WM_LBUTTONUP, Arrival::Posted},
                              {WM_CAPTURECHANGED, Arrival::Sent}},
                             {}));
    auto changed = Entries({WM_CAPTURECHANGED}, button_);
    // The lParam names the window that gains the capture; it is zero here because ReleaseCapture
    // gave it up without a successor.
    EXPECT_EQ(changed[0].lParam, 0);  // nobody gained it
    auto down = Entries({WM_LBUTTONDOWN}, button_);
    // Mouse messages carry client coordinates: desktop point 160,160 less the child's origin
    // 150,150 gives 10,10. The wParam of a press already includes the button being pressed.
    EXPECT_EQ(down[0].lParam, MAKEPOINTLPARAM(10, 10));
    EXPECT_EQ(down[0].wParam, MK_LBUTTON);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(kv::host::headless::PointerGrabbed());
}

TEST_F(InputTest, CaptureDeliversMouseMessagesWhereverThePointerIs) {
    POINT p = Screen(button_, 10, 10);
    // MouseDown takes no position and acts where the pointer is, so the move has to come first.
    kv::host::headless::MoveMouse(p.x, p.y);
    kv::host::headless::MouseDown();
    Pump();
    EXPECT_TRUE(kv::host::headless::PointerGrabbed());
    ClearLog();
    // Over the parent, then off the top-level window altogether.
    kv::host::headless::MoveMouse(p.x + 200, p.y);
    // The top-level window ends at 500,400, so this point is outside the whole tree. The button
    // still receives the move, because the capture overrides the hit test.
    kv::host::headless::MoveMouse(900, 900);
    kv::host::headless::MouseUp();
    Pump();
    EXPECT_TRUE(SameSequence(WindowLog(button_),
                             {{WM_MOUSEMOVE, Arrival::Posted},
                              {WM_MOUSEMOVE, Arrival::Posted},
                              {WM_LBUTTONUP, Arrival::Posted},
                              {WM_CAPTURECHANGED, Arrival::Sent}},
                             {}));
    EXPECT_TRUE(Messages({WM_MOUSEMOVE, WM_LBUTTONUP, WM_NCMOUSEMOVE}, top_).empty());
    POINT origin = Screen(button_, 0, 0);
    auto up = Entries({WM_LBUTTONUP}, button_);
    // With the origin at 150,150 this expects 750,750: a captured window gets coordinates relative
    // to itself, even far beyond its own 80x30 client area.
    EXPECT_EQ(up[0].lParam, MAKEPOINTLPARAM(900 - origin.x, 900 - origin.y));
}

TEST_F(InputTest, CaptureChangedNamesTheGainer) {
    HWND other = CreateRecorder(WS_CHILD | WS_VISIBLE, 200, 50, 80, 30, top_, 11);
    SetCapture(button_);
    ClearLog();
    EXPECT_EQ(SetCapture(other), button_);
    // No window filter here, so the single entry also shows that the gainer is not notified.
    // SetCapture itself returns the previous holder.
    auto changed = Entries({WM_CAPTURECHANGED});
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].hwnd, button_);
    EXPECT_EQ(changed[0].lParam, reinterpret_cast<LPARAM>(other));
}

TEST_F(InputTest, HitTestDecidesBetweenClientAndNonClientMessages) {
    SetHook(top_, [](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT& r) {
        // The lParam of WM_NCHITTEST is in desktop coordinates, so the hook turns the band of the
        // window above y = 130 into a caption. Of the two moves, y = 110 falls inside it and y =
        // 200 does not.
        if (msg == WM_NCHITTEST && GET_Y_LPARAM(lParam) < 130) {
            r = HTCAPTION;
            return true;
        }
        return false;
    });
    kv::host::headless::MoveMouse(300, 110);
    kv::host::headless::MoveMouse(300, 200);
    Pump();
    auto nc = Entries({WM_NCMOUSEMOVE}, top_);
    ASSERT_EQ(nc.size(), 1u);
    EXPECT_EQ(nc[0].wParam, static_cast<WPARAM>(HTCAPTION));
    // Non-client messages keep desktop coordinates, hence 300,110 unchanged. The client move at
    // 300,200 is reported relative to the window's origin 100,100 as 200,100.
    EXPECT_EQ(nc[0].lParam, MAKEPOINTLPARAM(300, 110));
    auto client = Entries({WM_MOUSEMOVE}, top_);
    ASSERT_EQ(client.size(), 1u);
    EXPECT_EQ(client[0].lParam, MAKEPOINTLPARAM(200, 100));

    // A press in the caption asks the host for a move drag.
    int drags = kv::host::headless::NativeOf(top_)->moveDrags;
    ClearLog();
    kv::host::headless::Click(300, 110);
    Pump();
    EXPECT_EQ(kv::host::headless::NativeOf(top_)->moveDrags, drags + 1);
    // WM_SYSCOMMAND arrives from the default procedure, which turns a caption press into a move
    // command. Hit tests and cursor requests are ignored, so their number and place do not matter.
    EXPECT_TRUE(SameSequence(WindowLog(top_),
                             {{WM_NCMOUSEMOVE, Arrival::Posted},
                              {WM_NCLBUTTONDOWN, Arrival::Posted},
                              {WM_SYSCOMMAND, Arrival::DefProc},
                              {WM_NCLBUTTONUP, Arrival::Posted}},
                             {WM_NCHITTEST, WM_SETCURSOR}));
}

TEST_F(InputTest, TransparentWindowsLetTheMouseThroughToWhatIsBelow) {
    SetHook(button_, [](HWND, UINT msg, WPARAM, LPARAM, LRESULT& r) {
        if (msg == WM_NCHITTEST) {
            r = HTTRANSPARENT;
            return true;
        }
        return false;
    });
    POINT p = Screen(button_, 5, 5);
    kv::host::headless::Click(p.x, p.y);
    Pump();
    EXPECT_TRUE(Messages({WM_LBUTTONDOWN}, button_).empty());
    // The press lands at child point 5,5, and both halves of the click go to the parent because
    // the child declared itself transparent.
    EXPECT_EQ(Messages({WM_LBUTTONDOWN, WM_LBUTTONUP}, top_), (Seq{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(InputTest, DisabledWindowsTakeNoInput) {
    EnableWindow(button_, FALSE);
    EXPECT_EQ(Messages({WM_ENABLE}, button_), (Seq{WM_ENABLE}));
    SetFocus(top_);
    ClearLog();
    POINT p = Screen(button_, 10, 10);
    kv::host::headless::Click(p.x, p.y);
    Pump();
    EXPECT_TRUE(Messages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}, button_).empty());
    // Unlike a transparent child, a disabled one does not pass the click on to its parent: it is
    // simply lost.
    EXPECT_TRUE(Messages({WM_LBUTTONDOWN, WM_LBUTTONUP}, top_).empty());

    // A disabled top-level window (the owner of a modal one) takes none either.
    EnableWindow(top_, FALSE);
    // This point is inside the top-level window but outside the button, so the result depends on
    // the window's own disabled state. The key press checks the keyboard side as well.
    kv::host::headless::Click(350, 350);
    kv::host::headless::KeyPress('A');
    Pump();
    EXPECT_TRUE(Messages({WM_LBUTTONDOWN, WM_KEYDOWN, WM_CHAR}, top_).empty());
}

TEST_F(InputTest, FocusMovesWithKillAndSetFocus) {
    HWND other = CreateRecorder(WS_CHILD | WS_VISIBLE, 200, 50, 80, 30, top_, 11);
    SetFocus(button_);
    ClearLog();
    EXPECT_EQ(SetFocus(other), button_);
    auto kill = Entries({WM_KILLFOCUS});
    auto set = Entries({WM_SETFOCUS});
    ASSERT_EQ(kill.size(), 1u);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(kill[0].hwnd, button_);
    // Each message names the opposite window: the loser is told who gains the focus, the gainer
    // who lost it.
    EXPECT_EQ(kill[0].wParam, reinterpret_cast<WPARAM>(other));
    EXPECT_EQ(set[0].hwnd, other);
    EXPECT_EQ(set[0].wParam, reinterpret_cast<WPARAM>(button_));
    EXPECT_EQ(GetFocus(), other);

    // Keys go to the focus window; translating a key-down types its character.
    ClearLog();
    // The key is given by its virtual code 'A'. No Shift is held, so the translated character is a
    // lowercase 'a', queued between the key-down and the key-up.
    kv::host::headless::KeyPress('A');
    Pump();
    EXPECT_TRUE(SameSequence(
        WindowLog(other),
        {{WM_KEYDOWN, Arrival::Posted}, {WM_CHAR, Arrival::Posted}, {WM_KEYUP, Arrival::Posted}},
        {WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}));
    EXPECT_EQ(Entries({WM_CHAR}, other)[0].wParam, static_cast<WPARAM>('a'));
}

TEST_F(InputTest, HidingOrDisablingTheFocusWindowTakesTheFocusAway) {
    SetFocus(button_);
    ShowWindow(button_, SW_HIDE);
    EXPECT_NE(GetFocus(), button_);
    ShowWindow(button_, SW_SHOW);
    // The focus has to be set again, since the test has just taken it away by hiding. Both halves
    // check only that the button lost the focus, not who has it now.
    SetFocus(button_);
    EnableWindow(button_, FALSE);
    EXPECT_NE(GetFocus(), button_);
}

TEST_F(InputTest, LeaveTrackingEndsWhenThePointerLeavesTheWindow) {
    POINT p = Screen(button_, 5, 5);
    // The pointer must be over the button before tracking starts, or the leave message would be
    // due at once, as the second request below shows.
    kv::host::headless::MoveMouse(p.x, p.y);
    Pump();
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = button_;
    ASSERT_TRUE(TrackMouseEvent(&tme));
    // Off every window: WM_MOUSELEAVE comes in the same pump.
    kv::host::headless::MoveMouse(1270, 1020);
    Pump();
    EXPECT_EQ(Messages({WM_MOUSELEAVE}, button_), (Seq{WM_MOUSELEAVE}));

    ASSERT_TRUE(TrackMouseEvent(&tme));  // the pointer is already elsewhere
    Pump();
    // Tracking ends with the one WM_MOUSELEAVE it produces, so it was requested again. With the
    // pointer already outside, the second message comes without any further movement.
    EXPECT_EQ(Messages({WM_MOUSELEAVE}, button_).size(), 2u);
}

TEST_F(InputTest, ClickingAnInactiveWindowActivatesIt) {
    HWND second = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 100, 200, 200);
    ASSERT_EQ(GetActiveWindow(), second);
    ClearLog();
    // Point 300,300 lies in the first window; the second, which took the activation when it was
    // created, starts at x = 600.
    kv::host::headless::Click(300, 300);
    Pump();
    EXPECT_EQ(GetActiveWindow(), top_);
    auto act = Entries({WM_ACTIVATE}, top_);
    ASSERT_FALSE(act.empty());
    // Only the low word holds the kind of activation; the high word tells whether the window is
    // minimised.
    EXPECT_EQ(LOWORD(act[0].wParam), WA_CLICKACTIVE);
    EXPECT_EQ(Messages({WM_NCACTIVATE, WM_ACTIVATE}, second), (Seq{WM_NCACTIVATE, WM_ACTIVATE}));
}

}  // namespace
}  // namespace kv::wnd::tests
