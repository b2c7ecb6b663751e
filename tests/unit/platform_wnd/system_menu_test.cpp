// The system menu: its default items, opening it from the keyboard and from
// the caption, choosing an item; and which windows the host decorates.
#include <ostream>

#include "platform/wnd/menu/menu_window.h"
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

// The low four bits are clear because the system uses them itself in the wParam of WM_SYSCOMMAND.
constexpr UINT kAboutId = 0x0010;
constexpr int kCaption = 26;

class SystemMenuTest : public WndTest {
protected:
    // A window that draws its own frame: a caption band of kCaption pixels.
    HWND SelfDrawn(DWORD style) {
        HWND w = CreateRecorder(style, 100, 100, 300, 200);
        // Returning true skips DefWindowProc, so the client area is the whole window less the band
        // at the top, with no default frame taken off.
        SetHook(w, [](HWND h, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& r) {
            if (msg == WM_NCCALCSIZE && wParam) {
                reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0].top += kCaption;
                r = 0;
                return true;
            }
            if (msg == WM_NCHITTEST) {
                RECT wr;
                GetWindowRect(h, &wr);
                // The message carries screen coordinates. For the window created at y = 100 the
                // band is y < 126, so a click at (200, 110) hits the caption; lower points fall
                // through to the default hit test.
                if (GET_Y_LPARAM(lParam) < wr.top + kCaption) {
                    r = HTCAPTION;
                    return true;
                }
            }
            return false;
        });
        // The hook came after creation; let the frame take its place now.
        SetWindowPos(w, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        return w;
    }

    // A separator has the ID 0, so the lists show where the separators stand as well.
    std::vector<UINT> Ids(HMENU m) {
        std::vector<UINT> ids;
        for (int i = 0; i < GetMenuItemCount(m); ++i) {
            ids.push_back(GetMenuItemID(m, i));
        }
        return ids;
    }

    // Returns the whole wParam of each command in order of arrival, low four bits included; a
    // caller that compares with an SC_ value may have to mask them.
    std::vector<WPARAM> SysCommands(HWND w) {
        std::vector<WPARAM> out;
        for (const Logged& l : Entries({WM_SYSCOMMAND}, w)) {
            out.push_back(l.wParam);
        }
        return out;
    }
};

struct ItemsCase {
    const char* name;
    DWORD style;
    // The expected IDs from top to bottom, with 0 for a separator. SC_SIZE appears with the sizing
    // frame, and SC_RESTORE as soon as there is a minimise or maximise box.
    std::vector<UINT> ids;
};

class SystemMenuItemsTest : public SystemMenuTest,
                            public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(SystemMenuItemsTest, TheMenuHoldsTheItemsTheStylesAllow) {
    HWND w = CreateRecorder(GetParam().style, 0, 0, 200, 100);
    HMENU m = GetSystemMenu(w, FALSE);
    ASSERT_TRUE(m);
    EXPECT_EQ(Ids(m), GetParam().ids);
    // A second call returns the same handle, so items a caller appends stay in the window's menu.
    EXPECT_EQ(GetSystemMenu(w, FALSE), m);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, SystemMenuItemsTest,
    ::testing::Values(
        ItemsCase{"Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, {SC_MOVE, 0, SC_CLOSE}},
        ItemsCase{"Overlapped",
                  WS_OVERLAPPEDWINDOW,
                  {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE}},
        ItemsCase{"MinimiseOnly",
                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                  {SC_RESTORE, SC_MOVE, SC_MINIMIZE, 0, SC_CLOSE}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemMenuTest, TextsAreTheDesktopsAndAppendedItemsFollow) {
    HWND w = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 200, 100);
    HMENU m = GetSystemMenu(w, FALSE);
    char text[64];
    GetMenuString(m, SC_MOVE, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "移动(&M)");
    GetMenuString(m, SC_CLOSE, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "关闭(&C)\tAlt+F4");
    GetMenuString(m, SC_RESTORE, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "还原(&R)");
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m, MF_STRING, kAboutId, "关于(&A)...");
    // The seven default items plus the separator and the new item make nine, so the last index is
    // 8.
    EXPECT_EQ(GetMenuItemCount(m), 9);
    EXPECT_EQ(GetMenuItemID(m, 8), kAboutId);
    // Without WS_SYSMENU there is none; reverting makes a fresh one.
    HWND bare = CreateRecorder(WS_POPUP, 0, 0, 10, 10);
    EXPECT_EQ(GetSystemMenu(bare, FALSE), nullptr);
    // Reverting discards the changed menu and returns null; m must not be used after this. The
    // next call with FALSE builds the seven default items again.
    EXPECT_EQ(GetSystemMenu(w, TRUE), nullptr);
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(w, FALSE)), 7);
}

TEST_F(SystemMenuTest, AltSpaceOpensTheMenuAndAChoiceSendsItsCommand) {
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    AppendMenu(GetSystemMenu(w, FALSE), MF_SEPARATOR, 0, nullptr);
    AppendMenu(GetSystemMenu(w, FALSE), MF_STRING, kAboutId, "关于(&A)...");
    SetFocus(w);
    Pump();
    HWND popup = nullptr;
    bool shown = false;
    // Queued before the key that opens the menu, because the menu runs its own loop inside Pump.
    // The step acts while the menu is open, so popup and shown have to be taken here.
    kv::host::headless::WhenIdle([&] {
        popup = TrackedMenuWindow();
        shown = popup && IsWindowVisible(popup);
        kv::host::headless::KeyPress(VK_UP);  // round to the last item
        kv::host::headless::KeyPress(VK_RETURN);
    });
    kv::host::headless::KeyPress(VK_SPACE, true);
    Pump();
    EXPECT_TRUE(shown);
    // The popup is gone once a choice is made, though its handle was valid during the step.
    EXPECT_FALSE(IsWindow(popup));
    // Alt+Space arrives as SC_KEYMENU with a space in lParam, and the chosen item follows as a
    // command of its own.
    EXPECT_EQ(SysCommands(w), (std::vector<WPARAM>{SC_KEYMENU, kAboutId}));
    EXPECT_EQ(Entries({WM_SYSCOMMAND}, w)[0].lParam, ' ');
}

// An access key that several items share highlights the next of them on each press and
// chooses nothing; Enter chooses the one highlighted.
TEST_F(SystemMenuTest, AKeySharedByItemsHighlightsEachInTurn) {
    constexpr UINT kTicketId = 0x0020;
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    AppendMenu(GetSystemMenu(w, FALSE), MF_SEPARATOR, 0, nullptr);
    AppendMenu(GetSystemMenu(w, FALSE), MF_STRING, kTicketId, "号码对奖(&C)...");
    SetFocus(w);
    Pump();
    // The first C highlights the close item and the second moves on to the appended one. If a
    // single press chose an item, SC_CLOSE would be logged instead of kTicketId.
    kv::host::headless::WhenIdle([] {
        kv::host::headless::KeyPress('C');  // 关闭(&C)
        kv::host::headless::KeyPress('C');  // 号码对奖(&C)
        kv::host::headless::KeyPress(VK_RETURN);
    });
    kv::host::headless::KeyPress(VK_SPACE, true);
    Pump();
    EXPECT_EQ(SysCommands(w), (std::vector<WPARAM>{SC_KEYMENU, kTicketId}));
    // The window would be gone had the close item been carried out.
    EXPECT_TRUE(IsWindow(w));
}

TEST_F(SystemMenuTest, ARightClickInTheCaptionOpensItAtThePointer) {
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    Pump();
    RECT menuRect{};
    // The first step chooses the move item, which starts a keyboard move; the second one ends that
    // move. Steps run in the order they were queued, one per idle moment, so the two must not
    // change places.
    kv::host::headless::WhenIdle([&] {
        GetWindowRect(TrackedMenuWindow(), &menuRect);
        kv::host::headless::KeyPress('M');  // the access key of 移动(&M)
    });
    kv::host::headless::WhenIdle([] { kv::host::headless::KeyPress(VK_RETURN); });  // ends the move
    // (200, 110) is in the caption band of the window, which spans y 100 to 126.
    kv::host::headless::Click(200, 110, kv::host::MouseButton::Right);
    Pump();
    EXPECT_EQ(menuRect.left, 200);
    EXPECT_EQ(menuRect.top, 110);
    auto commands = SysCommands(w);
    ASSERT_FALSE(commands.empty());
    // The low four bits of the command are the system's own, so they are masked off before
    // comparing.
    EXPECT_EQ(commands.back() & 0xFFF0, SC_MOVE);
    // No step is left over, which shows that both the menu and the move loop were reached.
    EXPECT_EQ(kv::host::headless::PendingSteps(), 0u);
    EXPECT_EQ(Entries({WM_NCRBUTTONUP}, w).at(0).wParam, static_cast<WPARAM>(HTCAPTION));
}

// One keyboard move: the arrows to press, how it ends, and how far from its start the window must
// finally stand.
struct MoveCase {
    const char* name;
    std::vector<UINT> arrows;
    UINT end;  // VK_RETURN, VK_ESCAPE, or 0 for a click
    POINT offset;
};
// GoogleTest finds this by name and prints the case's name in place of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyboardMoveTest : public SystemMenuTest, public ::testing::WithParamInterface<MoveCase> {};

// 移动 from the menu opened by Alt+Space, with the focus on a disabled child
// (as on a tab that disabled itself): the window takes the keys all the same.
TEST_P(KeyboardMoveTest, ArrowsMoveTheWindowUntilEnterEscapeOrAClick) {
    const MoveCase& c = GetParam();
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 40, 50, 20, w, 1);
    SetFocus(child);
    EnableWindow(child, FALSE);
    Pump();
    RECT start;
    GetWindowRect(w, &start);
    // Counts the moves handed to the host so far, to show later that the keyboard move added none.
    const int drags = kv::host::headless::NativeOf(w)->moveDrags;
    RECT during{};
    bool captured = false;
    // Three steps follow each other: choose the move item, press the arrows, then measure and end.
    // The measuring waits for its own idle moment, so the arrows have taken effect by then.
    kv::host::headless::WhenIdle([] { kv::host::headless::KeyPress('M'); });
    kv::host::headless::WhenIdle([&] {
        // The window holds the capture while it moves, so a click elsewhere on the screen reaches
        // it too.
        captured = GetCapture() == w;
        for (UINT key : c.arrows) {
            kv::host::headless::KeyPress(key);
        }
    });
    kv::host::headless::WhenIdle([&] {
        GetWindowRect(w, &during);
        if (c.end) {
            kv::host::headless::KeyPress(c.end);
        } else {
            // Far outside the window, which starts at 100 to 400 by 100 to 300 and moves by a few
            // pixels.
            kv::host::headless::Click(700, 700);
        }
    });
    ClearLog();
    kv::host::headless::KeyPress(VK_SPACE, true);
    Pump();

    EXPECT_EQ(kv::host::headless::PendingSteps(), 0u);
    EXPECT_TRUE(captured);
    int dx = 0, dy = 0;
    for (UINT key : c.arrows) {
        // Every arrow moves the window by 8 pixels. Right, right, down gives (16, 8); left, up, up
        // gives (-8, -16) during the move, and Escape then takes it back to (0, 0).
        dx += key == VK_RIGHT ? 8 : key == VK_LEFT ? -8 : 0;
        dy += key == VK_DOWN ? 8 : key == VK_UP ? -8 : 0;
    }
    EXPECT_EQ(during.left - start.left, dx);
    EXPECT_EQ(during.top - start.top, dy);
    RECT after;
    GetWindowRect(w, &after);
    EXPECT_EQ(after.left - start.left, c.offset.x);
    EXPECT_EQ(after.top - start.top, c.offset.y);
    EXPECT_EQ(after.right - after.left, start.right - start.left);
    // The host's window has to follow, not just the rectangle kept on this side.
    EXPECT_EQ(kv::host::headless::NativeOf(w)->bounds.left, after.left);
    EXPECT_EQ(kv::host::headless::NativeOf(w)->moveDrags, drags);
    EXPECT_EQ(GetCapture(), nullptr);
    // One pair in this order: the move loop is entered once and left once, however it ends.
    EXPECT_EQ(Messages({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}, w),
              (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}));
    // The child has the focus, yet the keys go to the move loop and none is logged by the child.
    EXPECT_TRUE(Messages({WM_KEYDOWN, WM_KEYUP}, child).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, KeyboardMoveTest,
    ::testing::Values(
        MoveCase{"EnterKeepsThePlace", {VK_RIGHT, VK_RIGHT, VK_DOWN}, VK_RETURN, {16, 8}},
        MoveCase{"EscapeGoesBack", {VK_LEFT, VK_UP, VK_UP}, VK_ESCAPE, {0, 0}},
        MoveCase{"AClickKeepsThePlace", {VK_DOWN}, 0, {0, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemMenuTest, APressInTheCaptionStillHandsTheMoveToTheWindowManager) {
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    Pump();
    const int drags = kv::host::headless::NativeOf(w)->moveDrags;
    kv::host::headless::MoveMouse(200, 110);
    kv::host::headless::MouseDown();
    Pump();
    kv::host::headless::MouseUp();
    Pump();
    // A mouse press adds one host move and no WM_ENTERSIZEMOVE, the reverse of the keyboard move
    // above.
    EXPECT_EQ(kv::host::headless::NativeOf(w)->moveDrags, drags + 1);
    EXPECT_TRUE(Messages({WM_ENTERSIZEMOVE}, w).empty());
}

TEST_F(SystemMenuTest, EscapeAndAClickElsewhereDismissTheMenu) {
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    Pump();
    kv::host::headless::WhenIdle([] { kv::host::headless::KeyPress(VK_ESCAPE); });
    kv::host::headless::Click(200, 110, kv::host::MouseButton::Right);
    Pump();
    // (5, 5) is outside both the window and the menu opened at (200, 110).
    kv::host::headless::WhenIdle([] { kv::host::headless::Click(5, 5); });
    kv::host::headless::Click(200, 110, kv::host::MouseButton::Right);
    Pump();
    // Choosing an item would have added a third command.
    EXPECT_TRUE(SysCommands(w).size() == 2u);  // the two SC_MOUSEMENU requests only
    EXPECT_EQ(TrackedMenuWindow(), nullptr);
}

// The menu loop takes its keys whatever window has the focus; routing must
// not drop them on the way because that window takes no keys itself.
TEST_F(SystemMenuTest, EscapeClosesTheMenuWhileTheFocusSitsOnADisabledChild) {
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, w, 1);
    EnableWindow(child, FALSE);
    SetFocus(child);
    Pump();
    // The test proves nothing unless the disabled child really has the focus.
    ASSERT_EQ(GetFocus(), child);
    ClearLog();
    kv::host::headless::WhenIdle([] { kv::host::headless::KeyPress(VK_ESCAPE); });
    kv::host::headless::Click(200, 110, kv::host::MouseButton::Right);
    Pump();
    EXPECT_EQ(TrackedMenuWindow(), nullptr);
    // The Escape step has run, so the menu did open before it closed.
    EXPECT_EQ(kv::host::headless::PendingSteps(), 0u);
    EXPECT_TRUE(Messages({WM_KEYDOWN, WM_KEYUP}, child).empty());
}

TEST_F(SystemMenuTest, TheHostFramesOnlyWindowsThatKeepTheDefaultFrame) {
    HWND plain = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 200, 100);
    EXPECT_TRUE(kv::host::headless::NativeOf(plain)->params.decorated);
    // A popup passes its owner in the parent argument. With a border but no caption it gets no
    // frame from the host.
    HWND tip = CreateRecorder(WS_POPUP | WS_BORDER, 0, 0, 50, 20, plain, 0,
                              WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    EXPECT_FALSE(kv::host::headless::NativeOf(tip)->params.decorated);
    EXPECT_EQ(kv::host::headless::NativeOf(tip)->params.kind, kv::host::WindowKind::Popup);
}

}  // namespace
}  // namespace kv::wnd::tests
