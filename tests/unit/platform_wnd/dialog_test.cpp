// Dialogs from templates: creation order, dialog units, the first size
// notification, dialog keys, modal loops that nest, a missing template.
#include <cstring>

#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

using Seq = std::vector<UINT>;

// Gives the dialog tests one shared dialog procedure, whose answers a test can override through
// behaviour().
class DialogTest : public WndTest {
protected:
    void TearDown() override {
        // The lambdas capture locals of the test body by reference, so none may be called once the
        // body has returned, not even while the base class tears down.
        behaviour() = nullptr;
        WndTest::TearDown();
    }

    using Behaviour = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;
    // Static because the dialog procedure is a plain function with no object to read it from.
    static Behaviour& behaviour() {
        static Behaviour b;
        return b;
    }

    // Logs what the dialog sees; ends on IDOK and IDCANCEL.
    static INT_PTR Proc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
        Log().push_back(Logged{dlg, msg, wParam, lParam});
        if (behaviour()) {
            // A nonzero answer ends the handling. Zero falls through to the defaults below, so a
            // test can watch a message without changing what the dialog does.
            if (INT_PTR r = behaviour()(dlg, msg, wParam, lParam)) {
                return r;
            }
        }
        if (msg == WM_INITDIALOG) {
            return TRUE;
        }
        if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            // The command id becomes the dialog's result, so DialogBoxParam returns IDOK or
            // IDCANCEL.
            EndDialog(dlg, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    }

    // Works out the dialog base units separately from the code under test. It returns the width
    // and leaves the height in baseY_, so it has to be called before baseY_ is read.
    static int BaseX() {
        LOGFONT lf;
        lf.lfHeight = -12;  // 9 pt at 96 dpi
        lf.lfWeight = FW_NORMAL;
        std::strcpy(lf.lfFaceName, "宋体");
        HFONT f = CreateFontIndirect(&lf);
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, f);
        SIZE s;
        GetTextExtentPoint32(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &s);
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        // A font must not be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        DeleteObject(f);
        baseY_ = tm.tmHeight;
        // Averages the 52 letters and rounds to the nearest pixel: a total of 338 gives 338 / 26 =
        // 13, then 14 / 2 = 7.
        return (s.cx / 26 + 1) / 2;
    }
    static int baseY_;
};

int DialogTest::baseY_ = 0;

TEST_F(DialogTest, InitDialogComesAfterEveryControlExists) {
    bool controlsThere = false;
    behaviour() = [&](HWND dlg, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        if (msg == WM_INITDIALOG) {
            // Looked up while WM_INITDIALOG is being handled, since after CreateDialogParam
            // returns the controls would be there in either order.
            controlsThere = GetDlgItem(dlg, kLabelId) && GetDlgItem(dlg, kRecorderId) &&
                            GetDlgItem(dlg, IDOK) && GetDlgItem(dlg, IDCANCEL);
        }
        return 0;
    };
    HWND dlg = CreateDialogParam(nullptr, MAKEINTRESOURCE(kPlainDialog), nullptr, Proc, 0);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(controlsThere);
    HWND recorder = GetDlgItem(dlg, kRecorderId);
    // The control got the dialog's font before the dialog got WM_INITDIALOG.
    auto font = Entries({WM_SETFONT}, recorder);
    ASSERT_EQ(font.size(), 1u);
    EXPECT_EQ(font[0].wParam, static_cast<WPARAM>(SendMessage(dlg, WM_GETFONT, 0, 0)));
    EXPECT_EQ(GetDlgCtrlID(recorder), kRecorderId);
    // TRUE from WM_INITDIALOG: the focus goes to the first tab stop.
    EXPECT_EQ(GetFocus(), recorder);
    char caption[64];
    GetWindowText(dlg, caption, sizeof(caption));
    EXPECT_STREQ(caption, "测试对话框");
}

TEST_F(DialogTest, DialogUnitsComeFromTheTemplateFont) {
    int baseX = BaseX();
    HWND dlg = CreateDialogParam(nullptr, MAKEINTRESOURCE(kPlainDialog), nullptr, Proc, 0);
    RECT c;
    GetClientRect(dlg, &c);
    // Adds half the divisor to round to nearest: with a base width of 7, 90 units give (630 + 2) /
    // 4 = 158, where plain division gives 157.
    auto mulDiv = [](int a, int b, int d) { return (a * b + d / 2) / d; };
    EXPECT_EQ(c.right, mulDiv(200, baseX, 4));
    EXPECT_EQ(c.bottom, mulDiv(100, baseY_, 8));
    RECT ok;
    GetWindowRect(GetDlgItem(dlg, IDOK), &ok);
    POINT p{ok.left, ok.top};
    // Template positions count from the dialog's client area, while GetWindowRect answers in
    // screen coordinates.
    ScreenToClient(dlg, &p);
    EXPECT_EQ(p.x, mulDiv(90, baseX, 4));
    EXPECT_EQ(p.y, mulDiv(80, baseY_, 8));
    // One base unit is 4 dialog units across and 8 down, so this rectangle maps to exactly the
    // base width and height.
    RECT du{0, 0, 4, 8};
    MapDialogRect(dlg, &du);
    EXPECT_EQ(du.right, baseX);
    EXPECT_EQ(du.bottom, baseY_);
    // DS_CENTER: centred on the work area.
    RECT w;
    GetWindowRect(dlg, &w);
    EXPECT_EQ(w.left, (kv::host::headless::kScreenWidth - (w.right - w.left)) / 2);
    EXPECT_EQ(w.top, (kv::host::headless::kScreenHeight - (w.bottom - w.top)) / 2);
    // Its default frame is the desktop's: the host decorates it.
    EXPECT_TRUE(kv::host::headless::NativeOf(dlg)->params.decorated);
}

TEST_F(DialogTest, FirstShowingSendsTheSizeNotificationOnce) {
    HWND dlg = CreateDialogParam(nullptr, MAKEINTRESOURCE(kPlainDialog), nullptr, Proc, 0);
    ClearLog();
    ShowWindow(dlg, SW_SHOW);
    EXPECT_EQ(Messages({WM_SHOWWINDOW, WM_SIZE}, dlg), (Seq{WM_SHOWWINDOW, WM_SIZE}));
    ShowWindow(dlg, SW_HIDE);
    ShowWindow(dlg, SW_SHOW);
    // The log was not cleared between the two showings, so one entry covers both: the second
    // showing sent no WM_SIZE.
    EXPECT_EQ(Entries({WM_SIZE}, dlg).size(), 1u);
}

struct KeyCase {
    UINT key;
    INT_PTR result;
};

class DialogKeyTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTest, EnterAndEscapeCommandTheDialog) {
    // Has to be arranged beforehand, because DialogBoxParam does not return until the dialog ends.
    // The key is pressed from inside its modal loop.
    kv::host::headless::WhenIdle([] { kv::host::headless::KeyPress(GetParam().key); });
    INT_PTR r = DialogBoxParam(nullptr, MAKEINTRESOURCE(kPlainDialog), nullptr, Proc, 0);
    EXPECT_EQ(r, GetParam().result);
    auto commands = Entries({WM_COMMAND});
    ASSERT_FALSE(commands.empty());
    // The expected result is also the command id: Enter sends IDOK and Escape IDCANCEL, each
    // looking like a click on that button.
    EXPECT_EQ(LOWORD(commands[0].wParam), GetParam().result);
    EXPECT_EQ(HIWORD(commands[0].wParam), BN_CLICKED);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
                         ::testing::Values(KeyCase{VK_RETURN, IDOK}, KeyCase{VK_ESCAPE, IDCANCEL}));

TEST_F(DialogTest, ReactivationSkipsASavedFocusThatWasDisabledSince) {
    HWND dlg = CreateDialogParam(nullptr, MAKEINTRESOURCE(kPlainDialog), nullptr, Proc, 0);
    ShowWindow(dlg, SW_SHOW);
    HWND other = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 500, 50, 50);
    HWND second = GetDlgItem(dlg, kSecondRecorderId);
    SetFocus(second);
    // Leaving and coming back makes the dialog save and restore the second recorder as its focus,
    // which the ASSERT confirms before the real case starts.
    SetActiveWindow(other);
    SetActiveWindow(dlg);
    ASSERT_EQ(GetFocus(), second);
    // Disabled while focused: the focus leaves it, but the dialog still
    // remembers it from the last deactivation.
    EnableWindow(second, FALSE);
    SetActiveWindow(other);
    SetActiveWindow(dlg);
    // The saved control can no longer take the focus, so it goes to the first tab stop instead.
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kRecorderId));
}

TEST_F(DialogTest, TabAndShiftTabWalkTheTabStops) {
    HWND dlg = CreateDialogParam(nullptr, MAKEINTRESOURCE(kPlainDialog), nullptr, Proc, 0);
    ShowWindow(dlg, SW_SHOW);
    HWND first = GetDlgItem(dlg, kRecorderId);
    HWND second = GetDlgItem(dlg, kSecondRecorderId);
    ASSERT_EQ(GetFocus(), first);
    // Queues one Tab, with or without Shift, and drains the queue as a modeless dialog's loop
    // would. IsDialogMessage handles the navigation keys, and only what it declines is translated
    // and dispatched.
    auto press = [&](bool shift) {
        kv::host::headless::KeyDown(VK_SHIFT, false, shift);
        kv::host::headless::KeyPress(VK_TAB, false, shift);
        kv::host::headless::KeyUp(VK_SHIFT, false, false);
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (!IsDialogMessage(dlg, &m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    };
    press(false);
    EXPECT_EQ(GetFocus(), second);
    press(false);
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDOK));
    press(false);
    // From OK, one press reaches Cancel and the next wraps round to the first recorder.
    press(false);
    EXPECT_EQ(GetFocus(), first);  // round again, the static skipped
    press(true);
    // Going back from the first stop wraps to the last one.
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDCANCEL));
}

TEST_F(DialogTest, AMissingTemplateFailsTheDialog) {
    // The modal call reports failure as -1, which no button id can be mistaken for, and the
    // modeless one as a null handle.
    EXPECT_EQ(DialogBoxParam(nullptr, MAKEINTRESOURCE(kMissingDialog), nullptr, Proc, 0), -1);
    EXPECT_EQ(CreateDialogParam(nullptr, MAKEINTRESOURCE(kMissingDialog), nullptr, Proc, 0),
              nullptr);
    EXPECT_TRUE(Entries({WM_INITDIALOG}).empty());
}

TEST_F(DialogTest, ModalLoopsNestAndDisableTheirOwners) {
    HWND owner = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300);
    std::vector<std::string> events;
    HWND outer = nullptr;
    behaviour() = [&](HWND dlg, UINT msg, WPARAM wParam, LPARAM) -> INT_PTR {
        // Both dialogs use the same procedure, so only the first WM_INITDIALOG may set outer; the
        // inner one must not replace it.
        if (msg == WM_INITDIALOG && !outer) {
            outer = dlg;
            return 0;
        }
        if (msg == WM_COMMAND && LOWORD(wParam) == 77) {
            events.push_back("inner starts");
            // Runs a second modal loop inside the outer dialog's message handling. The call
            // returns only when the inner dialog has ended, which fixes the order of the two
            // events around it.
            INT_PTR r = DialogBoxParam(nullptr, MAKEINTRESOURCE(kPlainDialog), dlg, Proc, 0);
            events.push_back("inner ended " + std::to_string(r));
            return TRUE;
        }
        return 0;
    };
    // The three idle callbacks run one after another. This one asks the outer dialog to open the
    // inner, the second finds the inner running and closes it with Escape, and the third is back
    // in the outer loop and ends that with Enter.
    kv::host::headless::WhenIdle([&] {
        EXPECT_FALSE(IsWindowEnabled(owner));
        // Posted, not sent, so the inner loop starts from the outer dialog's message loop and not
        // inside this callback.
        PostMessage(outer, WM_COMMAND, 77, 0);
    });
    kv::host::headless::WhenIdle([&] {
        events.push_back(IsWindowEnabled(outer) ? "outer enabled" : "outer disabled");
        kv::host::headless::KeyPress(VK_ESCAPE);
    });
    kv::host::headless::WhenIdle([&] {
        events.push_back(IsWindowEnabled(outer) ? "outer enabled" : "outer disabled");
        kv::host::headless::KeyPress(VK_RETURN);
    });
    INT_PTR r = DialogBoxParam(nullptr, MAKEINTRESOURCE(kPlainDialog), owner, Proc, 0);
    EXPECT_EQ(r, IDOK);
    // The 2 is IDCANCEL from the Escape key. The outer dialog is disabled only while the inner one
    // is open.
    EXPECT_EQ(events, (std::vector<std::string>{"inner starts", "outer disabled", "inner ended 2",
                                                "outer enabled"}));
    EXPECT_TRUE(IsWindowEnabled(owner));
    // Ending the dialog must also give activation back to its owner.
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogTest, ChildDialogsSitInTheirParentWithoutTakingTheFocus) {
    HWND parent = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    SetFocus(parent);
    HWND page = CreateDialogParam(nullptr, MAKEINTRESOURCE(kChildPage), parent, Proc, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(GetParent(page), parent);
    EXPECT_FALSE(IsWindowVisible(page));
    EXPECT_EQ(GetFocus(), parent);
    // This style lets Tab in a surrounding dialog walk into the page's own controls.
    EXPECT_TRUE(GetWindowLong(page, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    ClearLog();
    ShowWindow(page, SW_SHOW);
    // A child page gets its size notification on the first showing, as a top-level dialog does.
    EXPECT_EQ(Messages({WM_SIZE}, page), (Seq{WM_SIZE}));
}

}  // namespace
}  // namespace kv::wnd::tests
