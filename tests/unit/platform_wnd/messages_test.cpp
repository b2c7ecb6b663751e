// Message order of creation, sizing, showing, destruction; sending versus
// posting; timers.
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

using Seq = std::vector<UINT>;

// Adds nothing to the shared fixture but a suite name, and serves as the base of the parameterised
// move tests below.
class MessagesTest : public WndTest {};

TEST_F(MessagesTest, CreationSendsNcCalcSizeBeforeCreateAndSize) {
    // Created without WS_VISIBLE, so no showing, activation or painting gets into the log. The
    // list of ignored kinds is empty: one extra message during creation fails the test.
    HWND w = CreateRecorder(WS_OVERLAPPEDWINDOW, 10, 10, 300, 200);
    ASSERT_TRUE(w);
    EXPECT_TRUE(SameSequence(
        WindowLog(w),
        {{WM_GETMINMAXINFO}, {WM_NCCREATE}, {WM_NCCALCSIZE}, {WM_CREATE}, {WM_SIZE}, {WM_MOVE}},
        {}));
}

// One log for the comparison helper and the verdict it should reach; name is printed when the two
// disagree.
struct SequenceCase {
    const char* name;
    std::vector<Logged> log;
    bool same;
};

// Whole logs: an extra message of a kind not named fails, an ignored kind may
// come anywhere, an optional entry may be missing.
TEST(SameSequenceTest, ComparesTheWholeLogButTheIgnoredKinds) {
    const Logged move{nullptr, WM_MOUSEMOVE, 0, 0, Arrival::Posted};
    const Logged paint{nullptr, WM_PAINT, 0, 0, Arrival::Posted};
    // No arrival is given here, so the default applies, as it does for the bare {WM_SIZE} in the
    // expected sequence. The "arrived another way" case relies on this too: its mouse move has the
    // default arrival where Posted is wanted.
    const Logged size{nullptr, WM_SIZE};
    const Logged timer{nullptr, WM_TIMER, 0, 0, Arrival::Posted};
    const std::vector<SequenceCase> cases = {
        {"exact", {move, size}, true},
        {"ignored kinds anywhere", {paint, move, paint, size, paint}, true},
        {"optional entry there", {move, timer, size}, true},
        {"extra message of another kind", {move, size, {nullptr, WM_MOVE}}, false},
        {"extra message before", {{nullptr, WM_MOVE}, move, size}, false},
        {"arrived another way", {{nullptr, WM_MOUSEMOVE}, size}, false},
        {"one missing", {move}, false},
        {"out of order", {size, move}, false},
    };
    for (const SequenceCase& c : cases) {
        // The pattern is the same for each case: a posted move, an optional timer, then a size,
        // with paints ignored. The cast to bool lets a mismatch be a wanted outcome, so {size,
        // move} passes the test by failing the comparison.
        EXPECT_EQ(static_cast<bool>(SameSequence(c.log,
                                                 {{WM_MOUSEMOVE, Arrival::Posted},
                                                  {WM_TIMER, Arrival::Posted, kOptional},
                                                  {WM_SIZE}},
                                                 {WM_PAINT})),
                  c.same)
            << c.name;
    }
}

// A target rectangle and the messages the move to it should cause, in order. The starting
// rectangle is fixed in the test body at 10,10 with size 100x50, so each case is to be read
// against that.
struct MoveCase {
    const char* name;
    int x, y, cx, cy;
    Seq expected;
};

class MoveOrderTest : public MessagesTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveOrderTest, NcCalcSizeComesBeforeEverySizeChange) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 50, top, 7);
    // Drops the creation messages, which contain WM_SIZE and WM_NCCALCSIZE as well and would mix
    // with those of the move.
    ClearLog();
    const MoveCase& c = GetParam();
    MoveWindow(child, c.x, c.y, c.cx, c.cy, TRUE);
    EXPECT_EQ(Messages({WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE},
                       child),
              c.expected);
}

// Measured against the start at 10,10 sized 100x50: 20,30 with the same size gives WM_MOVE and no
// frame calculation; 120x60 in place gives WM_NCCALCSIZE and WM_SIZE; 0,0 with 80x40 gives both.
// An unchanged rectangle still yields the two position messages. The names become part of the test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveOrderTest,
    ::testing::Values(
        MoveCase{"MoveOnly", 20, 30, 100, 50, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}},
        MoveCase{"SizeOnly",
                 10,
                 10,
                 120,
                 60,
                 {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE}},
        MoveCase{"Both",
                 0,
                 0,
                 80,
                 40,
                 {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}},
        MoveCase{"Nothing", 10, 10, 100, 50, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagesTest, BorderedChildHasOnePixelFrameAndSizeReportsClient) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 50, top, 7);
    RECT c;
    GetClientRect(child, &c);
    // The border takes one pixel on each side: 100 - 2 = 98 and 50 - 2 = 48. WM_SIZE packs the
    // same client size into its lParam, width in the low word, not the outer 100x50.
    EXPECT_EQ(c.right, 98);
    EXPECT_EQ(c.bottom, 48);
    auto sizes = Entries({WM_SIZE}, child);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().lParam, MAKELPARAM(98, 48));
    // A top-level window's whole rectangle is its client area; the host frames it.
    GetClientRect(top, &c);
    EXPECT_EQ(c.right, 400);
    EXPECT_EQ(c.bottom, 300);
}

TEST_F(MessagesTest, SendIsSynchronousAndPostWaitsForTheQueue) {
    HWND w = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
    SetHook(w, [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT&) {
        if (msg == WM_USER) {
            // The command is posted before the two sends, yet it is expected last: sends call the
            // procedure directly and finish inside this hook, while the post waits for the next
            // turn of the pump.
            PostMessage(h, WM_COMMAND, 5, 0);
            SendMessage(h, WM_USER + 1, 0, 0);
            SendMessage(h, WM_USER + 2, 0, 0);
        }
        return false;
    });
    ClearLog();
    PostMessage(w, WM_USER, 0, 0);
    // Checked before pumping, to show that posting alone runs nothing.
    EXPECT_TRUE(Messages({WM_USER, WM_USER + 1, WM_COMMAND}, w).empty());
    Pump();
    // The posted command is handled after the message that posted it.
    EXPECT_TRUE(SameSequence(WindowLog(w),
                             {{WM_USER, Arrival::Posted},
                              {WM_USER + 1, Arrival::Sent},
                              {WM_USER + 2, Arrival::Sent},
                              {WM_COMMAND, Arrival::Posted}},
                             {}));
}

TEST_F(MessagesTest, QueuedMessagesCarryTimeAndCursorPoint) {
    HWND w = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    kv::host::headless::MoveMouse(40, 50);
    // Takes the mouse messages of the move out of the queue, so the pointer is settled at 40,50
    // before the clock advances and the message is posted.
    Pump();
    kv::host::headless::AdvanceTime(25);
    PostMessage(w, WM_USER, 0, 0);
    MSG m;
    // The filter range is WM_USER to WM_USER, so other queued messages cannot be picked up
    // instead. The clock moves on request, which makes an exact comparison of the time stamp
    // possible.
    ASSERT_TRUE(PeekMessage(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(m.pt.x, 40);
    EXPECT_EQ(m.pt.y, 50);
    EXPECT_EQ(m.time, kv::host::headless::Now());
    // Refers to the last message retrieved, so it has to follow PeekMessage. The position is
    // packed with x in the low word and y in the high word.
    EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKEPOINTLPARAM(40, 50)));
}

TEST_F(MessagesTest, ShowWindowTellsWhyInItsStatus) {
    HWND owner = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300);
    // Created without WS_VISIBLE, so that the first SW_SHOW is a real change and sends a message.
    HWND child = CreateRecorder(WS_CHILD, 0, 0, 50, 50, owner, 3);
    HWND popup = CreateRecorder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 100, 100, owner);
    ClearLog();
    ShowWindow(child, SW_SHOW);
    ShowWindow(child, SW_HIDE);
    auto direct = Entries({WM_SHOWWINDOW}, child);
    ASSERT_EQ(direct.size(), 2u);
    EXPECT_EQ(direct[0].wParam, static_cast<WPARAM>(TRUE));
    // A zero lParam marks a window shown or hidden by a call on itself. The popup below gets a
    // status instead, because the change comes from its owner.
    EXPECT_EQ(direct[0].lParam, 0);
    EXPECT_EQ(direct[1].wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(direct[1].lParam, 0);

    // The popup is owned by this window, not a child of it, so minimising the owner has to hide it
    // separately. Restoring brings it back with the matching status SW_PARENTOPENING.
    ShowWindow(owner, SW_MINIMIZE);
    auto closing = Entries({WM_SHOWWINDOW}, popup);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0].lParam, SW_PARENTCLOSING);
    EXPECT_FALSE(IsWindowVisible(popup));
    ShowWindow(owner, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_EQ(Entries({WM_SHOWWINDOW}, popup).back().lParam, SW_PARENTOPENING);
}

TEST_F(MessagesTest, MinimisingReportsAnEmptyClientAreaAndRestoringBringsItBack) {
    HWND w = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    ClearLog();
    ShowWindow(w, SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(IsIconic(w));
    ShowWindow(w, SW_RESTORE);
    EXPECT_FALSE(IsIconic(w));
    auto sizes = Entries({WM_SIZE}, w);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].wParam, SIZE_MINIMIZED);
    // The minimised window reports a client area of 0x0; the restored one is back at its full
    // 300x200, as the host draws the frame outside it.
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(0, 0));
    EXPECT_EQ(sizes[1].wParam, SIZE_RESTORED);
    EXPECT_EQ(sizes[1].lParam, MAKELPARAM(300, 200));
    EXPECT_EQ(kv::host::headless::NativeOf(w)->state, kv::host::WindowState::Normal);
}

TEST_F(MessagesTest, StylesChangeAtRunTime) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
    HWND child = CreateRecorder(WS_CHILD | WS_BORDER, 0, 0, 50, 50, top, 1, WS_EX_CLIENTEDGE);
    ClearLog();
    // Clears one bit and writes the rest back, so WS_CHILD survives. Each SetWindowLong call
    // produces its own changing and changed pair, hence four messages for the two calls.
    SetWindowLong(child, GWL_STYLE, GetWindowLong(child, GWL_STYLE) & ~WS_BORDER);
    SetWindowLong(child, GWL_EXSTYLE, 0);
    EXPECT_FALSE(GetWindowLong(child, GWL_STYLE) & WS_BORDER);
    EXPECT_EQ(GetWindowLong(child, GWL_EXSTYLE), 0);
    EXPECT_EQ(Messages({WM_STYLECHANGING, WM_STYLECHANGED}, child),
              (Seq{WM_STYLECHANGING, WM_STYLECHANGED, WM_STYLECHANGING, WM_STYLECHANGED}));
    // The frame follows the new styles at the next size change.
    MoveWindow(child, 0, 0, 60, 60, TRUE);
    RECT c;
    GetClientRect(child, &c);
    // A client width equal to the full 60 shows that neither the border nor the client edge takes
    // space any more.
    EXPECT_EQ(c.right, 60);
}

TEST_F(MessagesTest, ChildrenNestCoordinates) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 200, 400, 300);
    HWND mid = CreateRecorder(WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 20, 200, 200, top, 1);
    HWND leaf = CreateRecorder(WS_CHILD | WS_VISIBLE, 5, 6, 50, 50, mid, 2);
    POINT p{1, 2};
    ClientToScreen(leaf, &p);
    // Summed level by level: the top window's origin, the middle window's offset, its one-pixel
    // border, the leaf's offset, then the point itself. That gives 117 across and 229 down.
    EXPECT_EQ(p.x, 100 + 10 + 1 + 5 + 1);
    EXPECT_EQ(p.y, 200 + 20 + 1 + 6 + 2);
    RECT r;
    GetWindowRect(leaf, &r);
    EXPECT_EQ(r.left, 116);
    EXPECT_EQ(r.top, 227);
    POINT q{116, 227};
    ScreenToClient(top, &q);
    // 116 - 100 = 16, with no frame to subtract because the top window's client area starts at its
    // own origin.
    EXPECT_EQ(q.x, 16);
    EXPECT_EQ(WindowFromPoint(POINT{117, 228}), leaf);
    // This point is in the client coordinates of the top window, while WindowFromPoint above takes
    // desktop ones. The middle window covers x from 10 and y from 20, so 12,22 falls inside it.
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{12, 22}), mid);
}

TEST_F(MessagesTest, DestructionTellsParentsFirstAndFreesChildrenFirst) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
    HWND child = CreateRecorder(WS_CHILD, 0, 0, 50, 50, top, 1);
    ClearLog();
    DestroyWindow(top);
    // Collected across all windows with their handles, because the order between parent and child
    // is what matters: WM_DESTROY goes down the tree, WM_NCDESTROY comes back up.
    std::vector<std::pair<HWND, UINT>> seen;
    for (const Logged& l : Entries({WM_DESTROY, WM_NCDESTROY})) {
        seen.emplace_back(l.hwnd, l.message);
    }
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<HWND, UINT>>{
            {top, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {top, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
    // A stale handle stays unknown.
    EXPECT_EQ(SendMessage(top, WM_USER, 0, 0), 0);
    // Posting to a destroyed window reports failure instead of queueing a message that has no
    // receiver.
    EXPECT_FALSE(PostMessage(child, WM_USER, 0, 0));
}

TEST_F(MessagesTest, TimersFireOnTheVirtualClock) {
    HWND w = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
    ClearLog();
    SetTimer(w, 9, 100, nullptr);
    // No Pump is needed, as advancing the clock also delivers the timers that fall due. With a
    // period of 100, nothing fires at 99, the first comes at 100, and the step to 350 adds those
    // of 200 and 300: three in all.
    kv::host::headless::AdvanceTime(99);
    EXPECT_TRUE(Messages({WM_TIMER}, w).empty());
    kv::host::headless::AdvanceTime(1);
    kv::host::headless::AdvanceTime(250);
    auto timers = Entries({WM_TIMER}, w);
    ASSERT_EQ(timers.size(), 3u);
    EXPECT_EQ(timers[0].wParam, 9u);
    KillTimer(w, 9);
    // Ten more periods pass here; the count staying at three shows that KillTimer ended the timer.
    kv::host::headless::AdvanceTime(1000);
    EXPECT_EQ(Entries({WM_TIMER}, w).size(), 3u);
}

}  // namespace
}  // namespace kv::wnd::tests
