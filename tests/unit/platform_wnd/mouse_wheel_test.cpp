/*
 * Checks which windows a turn of the mouse wheel reaches, and in what order. A test moves the
 * pointer over a recorder window, turns the wheel and compares the windows that logged
 * WM_MOUSEWHEEL with the expected path. A hook that takes the message ends the path at its window;
 * without one the message climbs the parents and may then go to the focus.
 */
#include <gtest/gtest.h>

#include "tests/support/headless_driver.h"
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

// A window with a page holding the focused control, and a second control
// beside the page.
class MouseWheelTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        top_ = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
        page_ = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 300, 200, top_, 1);
        control_ = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, page_, 2);
        other_ = CreateRecorder(WS_CHILD | WS_VISIBLE, 320, 10, 50, 50, top_, 3);
        // Gives the tests their second path: control_, then page_, then top_.
        SetFocus(control_);
        Pump();
        ClearLog();
    }

    std::vector<HWND> WheelOver(HWND window, int x, int y, int delta = WHEEL_DELTA) {
        const POINT over = Screen(window, x, y);
        kv::host::headless::MoveMouse(over.x, over.y);
        Pump();
        // Drops the wheel entries of an earlier call in the same test, which would otherwise lead
        // the returned order.
        ClearLog();
        kv::host::headless::Wheel(delta);
        Pump();
        std::vector<HWND> order;
        for (const Logged& e : Entries({WM_MOUSEWHEEL})) {
            order.push_back(e.hwnd);
            // The delta and the coordinates are signed 16-bit halves: without the SHORT cast a
            // delta of -240 would read back as 65296.
            EXPECT_EQ(static_cast<SHORT>(HIWORD(e.wParam)), delta);
            EXPECT_EQ(static_cast<SHORT>(LOWORD(e.lParam)), over.x);
            EXPECT_EQ(static_cast<SHORT>(HIWORD(e.lParam)), over.y);
        }
        return order;
    }

    void Takes(HWND window) {
        // Returning true keeps the message from DefWindowProc, so it climbs no further; other
        // messages return false and get the default handling.
        SetHook(window, [](HWND, UINT msg, WPARAM, LPARAM, LRESULT& result) {
            result = 0;
            return msg == WM_MOUSEWHEEL;
        });
    }

    HWND top_ = nullptr;
    HWND page_ = nullptr;
    HWND control_ = nullptr;
    HWND other_ = nullptr;
};

TEST_F(MouseWheelTest, GoesToTheWindowUnderThePointerThenUpItsParents) {
    Takes(other_);
    EXPECT_EQ(WheelOver(other_, 5, 5, -2 * WHEEL_DELTA), std::vector<HWND>{other_});
    Takes(page_);
    EXPECT_EQ(WheelOver(control_, 5, 5), (std::vector<HWND>{control_, page_}));
}

TEST_F(MouseWheelTest, WhenNothingUnderThePointerTakesItTheFocusGetsIt) {
    // Up from the window under the pointer to the top, then the focus and its parents.
    EXPECT_EQ(WheelOver(other_, 5, 5), (std::vector<HWND>{other_, top_, control_, page_, top_}));
    // (350, 250) lies beyond page_, which ends at (310, 210), and below other_, which ends at y =
    // 60. So top_ itself is hit, and it logs the wheel again as the last parent of the focus.
    EXPECT_EQ(WheelOver(top_, 350, 250), (std::vector<HWND>{top_, control_, page_, top_}));
    // The way up from the focused control passes the focus once.
    EXPECT_EQ(WheelOver(control_, 5, 5), (std::vector<HWND>{control_, page_, top_}));
}

TEST_F(MouseWheelTest, ADisabledWindowUnderThePointerLeavesItToTheFocus) {
    Takes(other_);
    // The hook would end the path at other_ if the wheel got there. Its parent top_ is not tried
    // first either: the path starts at the focus.
    EnableWindow(other_, FALSE);
    EXPECT_EQ(WheelOver(other_, 5, 5), (std::vector<HWND>{control_, page_, top_}));
}

TEST_F(MouseWheelTest, WhileAWindowHoldsTheCaptureTheFocusGetsIt) {
    Takes(other_);
    SetCapture(page_);
    EXPECT_EQ(WheelOver(other_, 5, 5), (std::vector<HWND>{control_, page_, top_}));
    ReleaseCapture();
}

TEST_F(MouseWheelTest, WithoutAFocusGoesToTheActiveWindow) {
    SetFocus(nullptr);
    EXPECT_EQ(WheelOver(top_, 350, 250), std::vector<HWND>{top_});
    EXPECT_EQ(WheelOver(other_, 5, 5), (std::vector<HWND>{other_, top_}));
}

}  // namespace
}  // namespace kv::wnd::tests
