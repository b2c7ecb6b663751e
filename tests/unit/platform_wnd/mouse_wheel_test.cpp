// The wheel: WM_MOUSEWHEEL for the focus window, whatever is under the
// pointer, handed up the parents by the default window procedure until a
// window takes it.
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

class MouseWheelTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        top_ = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
        page_ = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 300, 200, top_, 1);
        control_ = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, page_, 2);
        other_ = CreateRecorder(WS_CHILD | WS_VISIBLE, 320, 10, 50, 50, top_, 3);
        SetFocus(control_);
        // The wheel reaches the program only over one of its windows.
        const POINT over = Screen(top_, 350, 250);
        kv::host::headless::MoveMouse(over.x, over.y);
        Pump();
        ClearLog();
    }

    HWND top_ = nullptr;
    HWND page_ = nullptr;
    HWND control_ = nullptr;
    HWND other_ = nullptr;
};

TEST_F(MouseWheelTest, GoesToTheFocusWindowThenUpItsParents) {
    const POINT over = Screen(other_, 5, 5);
    kv::host::headless::MoveMouse(over.x, over.y);
    Pump();
    ClearLog();
    kv::host::headless::Wheel(-2 * WHEEL_DELTA);
    Pump();
    const std::vector<Logged> seen = Entries({WM_MOUSEWHEEL});
    ASSERT_EQ(seen.size(), 3u);
    const HWND order[] = {control_, page_, top_};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].hwnd, order[i]) << i;
        EXPECT_EQ(static_cast<SHORT>(HIWORD(seen[i].wParam)), -2 * WHEEL_DELTA);
        EXPECT_EQ(LOWORD(seen[i].wParam), 0);
        // The pointer in screen coordinates.
        EXPECT_EQ(static_cast<SHORT>(LOWORD(seen[i].lParam)), over.x);
        EXPECT_EQ(static_cast<SHORT>(HIWORD(seen[i].lParam)), over.y);
    }
}

TEST_F(MouseWheelTest, StopsAtTheWindowThatTakesIt) {
    SetHook(page_, [](HWND, UINT msg, WPARAM, LPARAM, LRESULT& result) {
        result = 0;
        return msg == WM_MOUSEWHEEL;
    });
    kv::host::headless::Wheel(WHEEL_DELTA);
    Pump();
    const std::vector<Logged> seen = Entries({WM_MOUSEWHEEL});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].hwnd, control_);
    EXPECT_EQ(seen[1].hwnd, page_);
}

TEST_F(MouseWheelTest, WithoutAFocusGoesToTheActiveWindow) {
    SetFocus(nullptr);
    Pump();
    ClearLog();
    kv::host::headless::Wheel(WHEEL_DELTA);
    Pump();
    const std::vector<Logged> seen = Entries({WM_MOUSEWHEEL});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hwnd, top_);
}

}  // namespace
}  // namespace kv::wnd::tests
