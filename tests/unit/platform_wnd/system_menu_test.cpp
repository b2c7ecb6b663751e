// The system menu: its default items, opening it from the keyboard and from
// the caption, choosing an item; and which windows the host decorates.
#include "platform/wnd/menu/menu_window.h"
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

constexpr UINT kAboutId = 0x0010;
constexpr int kCaption = 26;

class SystemMenuTest : public WndTest {
protected:
    // A window that draws its own frame: a caption band of kCaption pixels.
    HWND SelfDrawn(DWORD style) {
        HWND w = CreateRecorder(style, 100, 100, 300, 200);
        SetHook(w, [](HWND h, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& r) {
            if (msg == WM_NCCALCSIZE && wParam) {
                reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0].top += kCaption;
                r = 0;
                return true;
            }
            if (msg == WM_NCHITTEST) {
                RECT wr;
                GetWindowRect(h, &wr);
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

    std::vector<UINT> Ids(HMENU m) {
        std::vector<UINT> ids;
        for (int i = 0; i < GetMenuItemCount(m); ++i) {
            ids.push_back(GetMenuItemID(m, i));
        }
        return ids;
    }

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
    std::vector<UINT> ids;
};

class SystemMenuItemsTest : public SystemMenuTest,
                            public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(SystemMenuItemsTest, TheMenuHoldsTheItemsTheStylesAllow) {
    HWND w = CreateRecorder(GetParam().style, 0, 0, 200, 100);
    HMENU m = GetSystemMenu(w, FALSE);
    ASSERT_TRUE(m);
    EXPECT_EQ(Ids(m), GetParam().ids);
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
    EXPECT_EQ(GetMenuItemCount(m), 9);
    EXPECT_EQ(GetMenuItemID(m, 8), kAboutId);
    // Without WS_SYSMENU there is none; reverting makes a fresh one.
    HWND bare = CreateRecorder(WS_POPUP, 0, 0, 10, 10);
    EXPECT_EQ(GetSystemMenu(bare, FALSE), nullptr);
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
    kv::headless::WhenIdle([&] {
        popup = TrackedMenuWindow();
        shown = popup && IsWindowVisible(popup);
        kv::headless::KeyPress(VK_UP);  // round to the last item
        kv::headless::KeyPress(VK_RETURN);
    });
    kv::headless::KeyPress(VK_SPACE, true);
    Pump();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(SysCommands(w), (std::vector<WPARAM>{SC_KEYMENU, kAboutId}));
    EXPECT_EQ(Entries({WM_SYSCOMMAND}, w)[0].lParam, ' ');
}

TEST_F(SystemMenuTest, ARightClickInTheCaptionOpensItAtThePointer) {
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    Pump();
    RECT menuRect{};
    kv::headless::WhenIdle([&] {
        GetWindowRect(TrackedMenuWindow(), &menuRect);
        kv::headless::KeyPress('M');  // the access key of 移动(&M)
    });
    int drags = kv::headless::NativeOf(w)->moveDrags;
    kv::headless::Click(200, 110, kv::host::MouseButton::Right);
    Pump();
    EXPECT_EQ(menuRect.left, 200);
    EXPECT_EQ(menuRect.top, 110);
    auto commands = SysCommands(w);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back() & 0xFFF0, SC_MOVE);
    EXPECT_EQ(kv::headless::NativeOf(w)->moveDrags, drags + 1);
    EXPECT_EQ(Entries({WM_NCRBUTTONUP}, w).at(0).wParam, static_cast<WPARAM>(HTCAPTION));
}

TEST_F(SystemMenuTest, EscapeAndAClickElsewhereDismissTheMenu) {
    HWND w = SelfDrawn(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    Pump();
    kv::headless::WhenIdle([] { kv::headless::KeyPress(VK_ESCAPE); });
    kv::headless::Click(200, 110, kv::host::MouseButton::Right);
    Pump();
    kv::headless::WhenIdle([] { kv::headless::Click(5, 5); });
    kv::headless::Click(200, 110, kv::host::MouseButton::Right);
    Pump();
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
    ASSERT_EQ(GetFocus(), child);
    ClearLog();
    kv::headless::WhenIdle([] { kv::headless::KeyPress(VK_ESCAPE); });
    kv::headless::Click(200, 110, kv::host::MouseButton::Right);
    Pump();
    EXPECT_EQ(TrackedMenuWindow(), nullptr);
    EXPECT_EQ(kv::headless::PendingSteps(), 0u);
    EXPECT_TRUE(Messages({WM_KEYDOWN, WM_KEYUP}, child).empty());
}

TEST_F(SystemMenuTest, TheHostFramesOnlyWindowsThatKeepTheDefaultFrame) {
    HWND plain = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 200, 100);
    EXPECT_TRUE(kv::headless::NativeOf(plain)->params.decorated);
    HWND tip = CreateRecorder(WS_POPUP | WS_BORDER, 0, 0, 50, 20, plain, 0,
                              WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    EXPECT_FALSE(kv::headless::NativeOf(tip)->params.decorated);
    EXPECT_EQ(kv::headless::NativeOf(tip)->params.kind, kv::host::WindowKind::Popup);
}

}  // namespace
}  // namespace kv::wnd::tests
