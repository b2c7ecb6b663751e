// The ball grid: what clicks do to the picks, within their limits, and the
// control that takes them by mouse and keyboard.
#include <gtest/gtest.h>

#include <vector>

#include "app/ball_grid.h"
#include "tests/support/headless_driver.h"
#include "tests/unit/app/app_driver.h"

namespace {

using kv::app::BallPicks;
using kv::app::Pick;
using kv::app::PickRefusal;
using Numbers = std::vector<std::int32_t>;

// Each case plays its clicks on a fresh set of picks and compares both roles and the answer to the
// last click. A refusal does not mean that nothing changed: with room for one first number,
// clicking 1 then 2 answers FirstFull, yet 2 is taken in the second role.
TEST(BallPicksTest, ClicksTakeNumbersThroughTheirRolesWithinTheLimits) {
    struct Case {
        const char* what;
        bool twoRoles;
        int firstMost, secondMost;
        std::vector<int> clicks;
        Numbers first, second;
        PickRefusal lastRefusal;
    } cases[] = {
        {"one role: a click takes, a second drops",
         false,
         2,
         0,
         {5, 7, 5},
         {7},
         {},
         PickRefusal::None},
        {"one role, full", false, 2, 0, {1, 2, 3}, {1, 2}, {}, PickRefusal::FirstFull},
        {"two roles: off, first, second, off",
         true,
         5,
         20,
         {4, 9, 9, 4, 4},
         {},
         {9},
         PickRefusal::None},
        {"two roles: a full first role passes a number to the second",
         true,
         1,
         20,
         {1, 2},
         {1},
         {2},
         PickRefusal::FirstFull},
        {"two roles: both full", true, 1, 1, {1, 2, 3}, {1}, {2}, PickRefusal::BothFull},
        {"two roles: the second full drops a first",
         true,
         2,
         1,
         {1, 2, 3, 1},
         {2},
         {3},
         PickRefusal::SecondFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BallPicks picks(1, 33, c.twoRoles, c.firstMost, c.secondMost);
        PickRefusal last = PickRefusal::None;
        for (int n : c.clicks) {
            // Only the last answer is kept. In the last case 1 and 2 fill the first role and 3
            // passes to the second; clicking 1 again finds the second full, so 1 is dropped and
            // the answer is SecondFull.
            last = picks.Cycle(n);
        }
        EXPECT_EQ(picks.Numbers(Pick::First), c.first);
        EXPECT_EQ(picks.Numbers(Pick::Second), c.second);
        EXPECT_EQ(last, c.lastRefusal);
    }
}

TEST(BallPicksTest, AssignKeepsOnlyNumbersInRange) {
    BallPicks picks(1, 16, true, 5, 16);
    // 17 and 0 fall outside 1 to 16 and are dropped without disturbing the 3 beside them. The
    // second role is given as 16, 4 and comes back in ascending order.
    picks.Assign({3, 17, 0}, {16, 4});
    EXPECT_EQ(picks.Numbers(Pick::First), Numbers{3});
    EXPECT_EQ(picks.Numbers(Pick::Second), (Numbers{4, 16}));
}

// A grid of 1 to 16 in rows of 8 on a plain top-level window that records
// what the grid tells it.
class BallGridTest : public ::testing::Test {
protected:
    static constexpr int kGridId = 300;

    void SetUp() override {
        kv::app::tests::StartHeadlessDisplay();
        WNDCLASS wc{};
        wc.lpfnWndProc = &ParentProc;
        wc.lpszClassName = "BallGridTestParent";
        ::RegisterClass(&wc);
        parent_ = ::CreateWindowEx(0, "BallGridTestParent", "", WS_OVERLAPPED | WS_VISIBLE, 50, 50,
                                   400, 200, nullptr, nullptr, nullptr, nullptr);
        ::CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 10, 10,
                         parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kGridId)), nullptr,
                         nullptr);
        // The grid takes over the small static control created above, found by its id, as it would
        // a placeholder in a dialog. It has one role with room for three numbers, the limit the
        // click test runs into.
        ASSERT_TRUE(grid_.Attach(kGridId, CWnd::FromHandle(parent_), BallPicks(1, 16, false, 3, 0),
                                 8, kv::app::kBlueBalls));
        // The list of codes is static and outlives each test, so codes from an earlier test or
        // from attaching are dropped here.
        codes().clear();
        kv::app::tests::Pump();
    }
    // Destroying the parent takes the grid's window with it, while the grid_ object lives on until
    // the fixture goes.
    void TearDown() override {
        ::DestroyWindow(parent_);
        kv::app::tests::Pump();
    }

    // Turns a ball number into a point inside its cell, 11 pixels from the left and top. Ball 10
    // has index 9, so column 1 and row 1, and is clicked at (kCell + 11, kCell + 11).
    void ClickBall(int number) {
        const int index = number - 1;
        kv::app::tests::ClickClient(grid_.m_hWnd,
                                    POINT{(index % 8) * kv::app::CBallGrid::kCell + 11,
                                          (index / 8) * kv::app::CBallGrid::kCell + 11});
        kv::app::tests::Pump();
    }
    Numbers Taken() const { return grid_.Picks().Numbers(Pick::First); }

    // Static because the window procedure is a plain function with no fixture to reach. The
    // function-local vector is made on first use.
    static std::vector<WORD>& codes() {
        static std::vector<WORD> seen;
        return seen;
    }
    static LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        // A control's notice carries its id in the low word and the code in the high word. Codes
        // are stored in order of arrival, so tests can check how many came as well as which.
        if (msg == WM_COMMAND && LOWORD(wParam) == kGridId) {
            codes().push_back(HIWORD(wParam));
            return 0;
        }
        return ::DefWindowProc(hwnd, msg, wParam, lParam);
    }

    HWND parent_ = nullptr;
    kv::app::CBallGrid grid_;
};

TEST_F(BallGridTest, TakesTheSizeOfItsBallsAndShowsATakenOneFilled) {
    RECT rc;
    ::GetClientRect(grid_.m_hWnd, &rc);
    EXPECT_EQ(rc.right, 8 * kv::app::CBallGrid::kCell);
    EXPECT_EQ(rc.bottom, 2 * kv::app::CBallGrid::kCell);
    // Ball 10 stands in the second row; above its number it shows white until it is taken.
    const int x = kv::app::CBallGrid::kCell * 3 / 2;
    // Ball 10 is in the second column and second row, so the point is one and a half cells across
    // and three pixels below the top of its row.
    const int y = kv::app::CBallGrid::kCell + 3;
    EXPECT_EQ(kv::app::tests::ClientPixel(grid_.m_hWnd, x, y), RGB(255, 255, 255));
    ClickBall(10);
    EXPECT_EQ(kv::app::tests::ClientPixel(grid_.m_hWnd, x, y), kv::app::kBlueBalls.first);
}

// Three numbers fill the grid. They are clicked as 3, 16, 9 and read back sorted.
TEST_F(BallGridTest, ClicksTakeAndDropNumbersAndALimitSaysSo) {
    ClickBall(3);
    ClickBall(16);
    ClickBall(9);
    EXPECT_EQ(Taken(), (Numbers{3, 9, 16}));
    // A click also brings the keyboard focus to the grid.
    EXPECT_EQ(::GetFocus(), grid_.m_hWnd);
    EXPECT_EQ(codes(), (std::vector<WORD>{kv::app::BGN_CHANGED, kv::app::BGN_CHANGED,
                                          kv::app::BGN_CHANGED}));
    codes().clear();
    // The fourth number is over the limit: the picks stay as they were, and the parent hears one
    // refusal and no change.
    ClickBall(1);
    EXPECT_EQ(Taken(), (Numbers{3, 9, 16}));
    EXPECT_EQ(codes(), std::vector<WORD>{kv::app::BGN_REFUSED});
    EXPECT_EQ(grid_.LastRefusal(), PickRefusal::FirstFull);
    // Dropping a number still works when the grid is full.
    ClickBall(9);
    EXPECT_EQ(Taken(), (Numbers{3, 16}));
}

// The focus starts on ball 1. With rows of 8, Down goes from 2 to 10 and then stays, as there is
// no third row; Left at ball 1 stays too, and End and Home go to 16 and 1.
TEST_F(BallGridTest, ArrowsMoveTheFocusAndSpaceTakesTheBallThatHasIt) {
    ::SetFocus(grid_.m_hWnd);
    struct Step {
        UINT key;
        int focus;
    } steps[] = {
        {VK_RIGHT, 2}, {VK_DOWN, 10}, {VK_DOWN, 10}, {VK_LEFT, 9},
        {VK_UP, 1},    {VK_LEFT, 1},  {VK_END, 16},  {VK_HOME, 1},
    };
    for (const Step& s : steps) {
        kv::app::tests::PressKey(s.key);
        kv::app::tests::Pump();
        EXPECT_EQ(grid_.FocusNumber(), s.focus) << s.key;
    }
    // Home left the focus on 1, so Right moves it to 2, and Space takes that ball. Space again
    // drops it, like a second click.
    kv::app::tests::PressKey(VK_RIGHT);
    kv::app::tests::PressKey(VK_SPACE);
    kv::app::tests::Pump();
    EXPECT_EQ(Taken(), Numbers{2});
    kv::app::tests::PressKey(VK_SPACE);
    kv::app::tests::Pump();
    EXPECT_EQ(Taken(), Numbers{});
}

TEST_F(BallGridTest, ItsBallsAreCheckBoxesThatAScreenReaderReadsAndPresses) {
    using kv::host::AccessibleId;
    kv::host::AccessibleTree& tree = kv::wnd::AccessibleWindows();
    const AccessibleId self{grid_.m_hWnd, AccessibleId::Part::Window, -1};
    std::vector<AccessibleId> balls = tree.Children(self);
    // One node for each ball, in number order, so balls[4] is ball 5.
    ASSERT_EQ(balls.size(), 16u);
    kv::host::AccessibleInfo info;
    ASSERT_TRUE(tree.Describe(self, info));
    EXPECT_EQ(info.role, kv::host::AccessibleRole::Panel);
    ASSERT_TRUE(tree.Describe(balls[4], info));
    EXPECT_EQ(info.role, kv::host::AccessibleRole::CheckBox);
    EXPECT_EQ(info.name, "05");
    EXPECT_EQ(info.states & kv::host::kStateChecked, 0u);

    // Pressed through the tree, as a click on it: taken, checked, focused.
    kv::host::headless::RecordAccessibleEvents();
    ASSERT_TRUE(tree.Perform(balls[4], 0));
    kv::app::tests::Pump();
    EXPECT_EQ(Taken(), Numbers{5});
    // The info read before the press is a copy and has to be fetched again.
    ASSERT_TRUE(tree.Describe(balls[4], info));
    EXPECT_NE(info.states & kv::host::kStateChecked, 0u);
    EXPECT_NE(info.states & kv::host::kStateFocused, 0u);

    // An arrow moves the focus a screen reader follows to the next ball.
    kv::app::tests::PressKey(VK_RIGHT);
    kv::app::tests::Pump();
    std::vector<AccessibleId> focus;
    for (const kv::host::headless::AccessibleNote& note :
         kv::host::headless::TakeAccessibleEvents()) {
        if (note.event == kv::host::AccessibleEvent::Focus) {
            focus.push_back(note.node);
        }
    }
    ASSERT_FALSE(focus.empty());
    // The recording also covers the press on ball 5, so only the last focus event counts: ball 6,
    // at index 5.
    EXPECT_EQ(focus.back(), balls[5]);
}

}  // namespace
