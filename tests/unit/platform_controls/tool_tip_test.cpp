/*
 * Drives a tooltip window with simulated pointer moves and a clock that the tests advance by hand.
 * SetUp creates the tip over the parent, sets its delays and registers two neighbouring tools.
 * Each test moves the pointer, advances the time and asks whether the tip is visible. The moves
 * reach the tip through relayTo_, except in the caption test, which sends its relay message
 * itself. The exact millisecond steps rest on the delays chosen in SetUp, so changing those means
 * changing the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

constexpr UINT_PTR kCloseTool = 65496;
constexpr UINT_PTR kMinTool = 65499;

class ToolTipTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        tip_ = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP,
                              0, 0, 0, 0, parent_, nullptr, nullptr, nullptr);
        ASSERT_NE(tip_, nullptr);
        // An automatic time of 250 makes the tip appear after 250 ms, go after 2500 ms and
        // reappear for a neighbouring tool after 50 ms.
        SendMessage(tip_, TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(250, 0));
        // The two tools share the edge x = 60. A rectangle excludes its right edge, so that column
        // belongs to the second tool only.
        AddTool(kCloseTool, RECT{10, 10, 60, 40}, "关闭");
        AddTool(kMinTool, RECT{60, 10, 110, 40}, "最小化窗口");
        relayTo_ = tip_;
    }
    void AddTool(UINT_PTR id, RECT rect, const char* text) {
        TOOLINFO ti;
        ti.hwnd = parent_;
        ti.uId = id;
        ti.rect = rect;
        ti.lpszText = const_cast<LPTSTR>(text);
        EXPECT_TRUE(SendMessage(tip_, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
    }
    bool Shown() const { return IsWindowVisible(tip_) != FALSE; }
    std::string TipText() const {
        char buffer[64] = {};
        GetWindowText(tip_, buffer, sizeof buffer);
        return buffer;
    }

    HWND tip_ = nullptr;
};

TEST_F(ToolTipTest, ShowsAfterTheInitialDelayNearThePointerAndGoesWhenItLeaves) {
    MoveTo(parent_, 20, 20);
    // One millisecond short of the delay; the later Advance(1) completes 249 + 1 = 250.
    Advance(249);
    EXPECT_FALSE(Shown());
    MoveTo(parent_, 30, 25);  // moving within the tool does not start the wait again
    Advance(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TipText(), "关闭");
    EXPECT_NE(GetActiveWindow(), tip_);

    RECT rc;
    GetWindowRect(tip_, &rc);
    // The tip lines up with the last pointer position, x = 30, and not with x = 20 where the wait
    // began.
    EXPECT_EQ(rc.left, kParentX + 30);
    EXPECT_GT(rc.top, kParentY + 25);
    EXPECT_LT(rc.top, kParentY + 25 + 40);
    EXPECT_EQ(kv::host::headless::ReadPixel(tip_, 0, 0), GetSysColor(COLOR_INFOTEXT));  // frame
    EXPECT_EQ(kv::host::headless::ReadPixel(tip_, 2, 2), GetSysColor(COLOR_INFOBK));
    // Leaves out the one-pixel frame on each side, which has the text colour and would otherwise
    // be counted as text.
    RECT inside{0, 0, rc.right - rc.left - 2, rc.bottom - rc.top - 2};
    EXPECT_GT(CountClientPixels(tip_, inside, GetSysColor(COLOR_INFOTEXT)), 10);

    MoveTo(parent_, 200, 200);
    EXPECT_FALSE(Shown());
}

TEST_F(ToolTipTest, PopsAfterTheAutoPopDelayAndStaysAwayUntilThePointerComesBack) {
    MoveTo(parent_, 20, 20);
    Advance(250);
    ASSERT_TRUE(Shown());
    Advance(2500);
    EXPECT_FALSE(Shown());
    // Moving inside the same tool must not start a new wait after the tip has timed out; the
    // pointer has to leave the tool first.
    MoveTo(parent_, 25, 20);
    Advance(1000);
    EXPECT_FALSE(Shown());
    MoveTo(parent_, 200, 200);
    MoveTo(parent_, 20, 20);
    Advance(250);
    EXPECT_TRUE(Shown());
}

TEST_F(ToolTipTest, AClickPutsItAway) {
    MoveTo(parent_, 20, 20);
    Advance(250);
    ASSERT_TRUE(Shown());
    Press();
    EXPECT_FALSE(Shown());
    Release();
    Advance(1000);
    EXPECT_FALSE(Shown());
}

TEST_F(ToolTipTest, NextToolShowsAfterTheShorterReshowDelay) {
    MoveTo(parent_, 20, 20);
    Advance(250);
    ASSERT_TRUE(Shown());
    MoveTo(parent_, 70, 20);
    EXPECT_FALSE(Shown());
    Advance(50);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TipText(), "最小化窗口");
}

TEST_F(ToolTipTest, LeavingTheProgramAltogetherHidesIt) {
    MoveTo(parent_, 20, 20);
    Advance(250);
    ASSERT_TRUE(Shown());
    MoveToScreen(5, 5);  // the desktop: no message reaches the parent
    // As nothing is relayed, the tip has to notice by itself, within 100 ms, that the pointer is
    // gone.
    Advance(100);
    EXPECT_FALSE(Shown());
}

TEST_F(ToolTipTest, InactiveDeletedAndMovedTools) {
    SendMessage(tip_, TTM_ACTIVATE, FALSE, 0);
    MoveTo(parent_, 20, 20);
    Advance(500);
    EXPECT_FALSE(Shown());
    SendMessage(tip_, TTM_ACTIVATE, TRUE, 0);

    TOOLINFO ti;
    ti.hwnd = parent_;
    ti.uId = kCloseTool;
    ti.rect = RECT{200, 200, 250, 230};
    SendMessage(tip_, TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&ti));
    // This point lies in the tool's old rectangle, so staying hidden shows that the new one
    // replaced it.
    MoveTo(parent_, 21, 20);
    Advance(500);
    EXPECT_FALSE(Shown());
    MoveTo(parent_, 210, 210);
    Advance(250);
    EXPECT_TRUE(Shown());

    EXPECT_EQ(SendMessage(tip_, TTM_GETTOOLCOUNT, 0, 0), 2);
    // The window and id in ti name the tool to remove. Its tip is showing at this moment and must
    // vanish without any time passing.
    SendMessage(tip_, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(SendMessage(tip_, TTM_GETTOOLCOUNT, 0, 0), 1);
    MoveTo(parent_, 220, 210);
    Advance(500);
    EXPECT_FALSE(Shown());
}

TEST_F(ToolTipTest, ToolsAboveTheClientAreaTakeNonClientMessages) {
    // A caption button's tool lies above the client area, where the pointer
    // sends non-client messages with screen coordinates.
    AddTool(7, RECT{0, -26, 30, 0}, "caption");
    relayTo_ = nullptr;
    // In client coordinates this is (10, -10), inside the caption tool's rectangle, whose rows run
    // from -26 to -1.
    const POINT screen{kParentX + 10, kParentY - 10};
    MoveToScreen(screen.x, screen.y);
    MSG msg{parent_, WM_NCMOUSEMOVE, HTCAPTION, MAKEPOINTLPARAM(screen.x, screen.y), 0, screen};
    SendMessage(tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    Advance(250);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(TipText(), "caption");
    Advance(300);  // still over the tool: the leave check keeps it
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace kv::wnd::controls::tests
