// Dialog keys with a page (a control-parent child dialog) shown inside its
// dialog: the page is part of the outer dialog, so Tab walks both and leaves
// the page, and Enter and Escape belong to the outer dialog. Messages go
// through IsDialogMessage of the innermost dialog first, as the framework's
// message filter sends them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/res/resource_module.h"
#include "tests/support/dialog_items.h"
#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

// Ids are unique across all three dialogs, so Item() can find a control by id alone.
constexpr int kTab1 = 1000, kTab2 = 1001, kLabel = 1004, kLogo = 1005;
constexpr int kList1 = 2001, kList2 = 2002, kCalculate = 2003;
constexpr int kHiddenList = 3001;

// One WM_COMMAND as received: the dialog whose procedure got it, then the control id and the
// notification code. The defaulted comparison lets a test check all three at once.
struct Command {
    HWND dialog;
    WORD id;
    WORD code;
    bool operator==(const Command&) const = default;
};
// Global because a dialog procedure is a plain function without access to the fixture. It outlives
// each test, so SetUp empties it.
std::vector<Command> g_commands;

// Serves all three dialogs; dlg tells which of them a command went to.
INT_PTR RecordCommands(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_COMMAND) {
        const WORD code = HIWORD(wParam);
        // Tabbing on or off a combo box raises these, and recording them would break the tests
        // that expect no commands from moving the focus.
        if (code == CBN_SETFOCUS || code == CBN_KILLFOCUS) {
            return TRUE;
        }
        g_commands.push_back({dlg, LOWORD(wParam), HIWORD(wParam)});
        return TRUE;
    }
    // FALSE on WM_INITDIALOG keeps the dialog manager from choosing a focus itself; zero for other
    // messages leaves them to default handling.
    return msg == WM_INITDIALOG ? FALSE : 0;
}

// Every control is 30 by 12 dialog units at the same height, so callers step x by 40 to keep them
// apart.
kv::res::DialogItemTemplate Control(int id, const char* cls, DWORD style, short x) {
    return kv::tests::DialogItem(id, cls, "", style, x, 4, 30, 12);
}

kv::res::DialogTemplate Template(DWORD style, std::vector<kv::res::DialogItemTemplate> items) {
    kv::res::DialogTemplate t;
    // The font fields are always filled in below, and DS_SETFONT marks them as present.
    t.style = style | DS_SETFONT;
    t.cx = 300;
    t.cy = 150;
    t.fontFace = "宋体";
    t.pointSize = 9;
    t.items = std::move(items);
    return t;
}

class NestedDialogKeysTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        g_commands.clear();
        // As the main window: tabs that form a group, a label, a logo; no OK
        // or Cancel button of its own.
        outerTemplate_ =
            Template(WS_POPUP | WS_CAPTION | WS_SYSMENU,
                     {Control(kTab1, "Button", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0),
                      Control(kTab2, "Button", BS_PUSHBUTTON | WS_TABSTOP, 40),
                      Control(kLabel, "Static", SS_LEFT | WS_GROUP, 80),
                      Control(kLogo, "Button", BS_PUSHBUTTON | WS_TABSTOP, 120)});
        // No page control carries WS_GROUP, so the page is a single group for the arrow keys.
        const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
        // DS_CONTROL makes the page a control parent, which lets Tab go into it from the outer
        // dialog.
        pageTemplate_ =
            Template(WS_CHILD | DS_CONTROL,
                     {Control(kList1, "ComboBox", list, 0), Control(kList2, "ComboBox", list, 40),
                      Control(kCalculate, "Button", BS_PUSHBUTTON | WS_TABSTOP, 80)});
        hiddenTemplate_ =
            Template(WS_CHILD | DS_CONTROL, {Control(kHiddenList, "ComboBox", list, 0)});

        outer_ = CreateDialogIndirectParam(nullptr, &outerTemplate_, nullptr, RecordCommands, 0);
        ASSERT_NE(outer_, nullptr);
        page_ = CreateDialogIndirectParam(nullptr, &pageTemplate_, outer_, RecordCommands, 0);
        hidden_ = CreateDialogIndirectParam(nullptr, &hiddenTemplate_, outer_, RecordCommands, 0);
        ASSERT_NE(page_, nullptr);
        ASSERT_NE(hidden_, nullptr);
        for (int id : {kList1, kList2, kHiddenList}) {
            HWND combo = Item(id);
            for (const char* text : {"6", "7", "8"}) {
                SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
            }
            // Every list starts at index 0, the base for the selections the tests expect.
            SendMessage(combo, CB_SETCURSEL, 0, 0);
        }
        // Both pages take the same place, but only page_ is shown; hidden_ stays invisible so that
        // Tab has something to skip.
        SetWindowPos(page_, nullptr, 0, 40, 400, 100, SWP_NOZORDER);
        SetWindowPos(hidden_, nullptr, 0, 40, 400, 100, SWP_NOZORDER);
        ShowWindow(page_, SW_SHOW);
        ShowWindow(outer_, SW_SHOW);
        // Empties the queue so that messages left from setup do not mix with a test's keys.
        Deliver();
    }

    // GetDlgItem looks only at direct children, so each dialog is asked in turn. Returns null when
    // none has the id.
    HWND Item(int id) const {
        for (HWND dlg : {outer_, page_, hidden_}) {
            if (HWND h = GetDlgItem(dlg, id)) {
                return h;
            }
        }
        return nullptr;
    }

    // Takes every queued message the way the framework does: the page the
    // message is for tries it first, then the outer dialog.
    void Deliver() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            // IsChild is true for windows below page_ but not for page_ itself, so a message
            // addressed to the page window goes to the outer dialog.
            HWND dlg = IsChild(page_, m.hwnd) ? page_ : outer_;
            // True means the dialog has already dealt with the message; dispatching it as well
            // would handle the key twice.
            if (!IsDialogMessage(dlg, &m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    }

    // Shift goes down before the key and up after it, and all of it is delivered before returning,
    // so the caller can check the focus at once.
    void Press(UINT key, bool shift = false) {
        if (shift) {
            kv::host::headless::KeyDown(VK_SHIFT, false, true);
        }
        kv::host::headless::KeyPress(key, false, shift);
        if (shift) {
            kv::host::headless::KeyUp(VK_SHIFT, false, false);
        }
        Deliver();
    }

    int FocusId() const { return GetDlgCtrlID(GetFocus()); }
    int Selection(int id) const {
        return static_cast<int>(SendMessage(Item(id), CB_GETCURSEL, 0, 0));
    }

    kv::res::DialogTemplate outerTemplate_, pageTemplate_, hiddenTemplate_;
    HWND outer_ = nullptr, page_ = nullptr, hidden_ = nullptr;
};

TEST_F(NestedDialogKeysTest, TabWalksTheDialogAndTheShownPageInOrderAndLeavesThePage) {
    // The tab of the page on show is disabled, as in the main window.
    EnableWindow(Item(kTab1), FALSE);
    SetFocus(Item(kTab2));
    std::vector<int> forward;
    // Five presses make a full circle: the logo, the three page controls, then back to the
    // starting tab. The label has no WS_TABSTOP and is not visited.
    for (int i = 0; i < 5; ++i) {
        Press(VK_TAB);
        forward.push_back(FocusId());
    }
    // The hidden page and the disabled tab are passed over.
    EXPECT_EQ(forward, (std::vector<int>{kLogo, kList1, kList2, kCalculate, kTab2}));

    SetFocus(Item(kList1));
    std::vector<int> back;
    // Going back from the page's first list reaches the logo and kTab2, then skips the disabled
    // kTab1 and wraps round to the page's last control.
    for (int i = 0; i < 3; ++i) {
        Press(VK_TAB, true);
        back.push_back(FocusId());
    }
    EXPECT_EQ(back, (std::vector<int>{kLogo, kTab2, kCalculate}));
    EXPECT_TRUE(g_commands.empty());
}

struct ReturnCase {
    const char* name;
    int focus;
    UINT key;
    bool outerGetsIt;  // else the page
    WORD id;
};
// Makes a failing case print its name instead of its raw bytes.
void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

class NestedDialogReturnTest : public NestedDialogKeysTest,
                               public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(NestedDialogReturnTest, EnterAndEscapeBelongToTheOuterDialog) {
    const ReturnCase& c = GetParam();
    SetFocus(Item(c.focus));
    Press(c.key);
    // Exactly one, so a key cannot have been reported to both dialogs.
    ASSERT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(g_commands[0], (Command{c.outerGetsIt ? outer_ : page_, c.id, BN_CLICKED}));
    // Enter and Escape on a closed list must leave its selection as it was.
    EXPECT_EQ(Selection(kList1), 0);
}

// No dialog here has an OK or Cancel button, so those ids come from the dialog manager's fallback.
// Enter on a push button instead sends that button's own id to its parent: the page for
// kCalculate, the outer dialog for kTab2. The last argument turns each name into part of the
// test's name, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, NestedDialogReturnTest,
    ::testing::Values(ReturnCase{"EscapeOnAClosedPageList", kList1, VK_ESCAPE, true, IDCANCEL},
                      ReturnCase{"EnterOnAClosedPageList", kList1, VK_RETURN, true, IDOK},
                      ReturnCase{"EscapeOnAPageButton", kCalculate, VK_ESCAPE, true, IDCANCEL},
                      // A button pressed by Enter tells whoever a click tells.
                      ReturnCase{"EnterOnAPageButton", kCalculate, VK_RETURN, false, kCalculate},
                      ReturnCase{"EnterOnATab", kTab2, VK_RETURN, true, kTab2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NestedDialogKeysTest, AClosedListKeepsItsKeysAndAnOpenOneTakesEnterAndEscape) {
    SetFocus(Item(kList1));
    ClearLog();
    // On a closed list Down changes the selection, 0 to 1, and does not move the focus to the next
    // control.
    Press(VK_DOWN);
    EXPECT_EQ(Selection(kList1), 1);
    EXPECT_EQ(FocusId(), kList1);
    ASSERT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(g_commands[0], (Command{page_, kList1, CBN_SELCHANGE}));

    g_commands.clear();
    Press(VK_F4);
    ASSERT_TRUE(SendMessage(Item(kList1), CB_GETDROPPEDSTATE, 0, 0));
    // Must close the list only; an IDCANCEL to the outer dialog would be caught by the loop at the
    // end.
    Press(VK_ESCAPE);
    EXPECT_FALSE(SendMessage(Item(kList1), CB_GETDROPPEDSTATE, 0, 0));
    // Opened again with index 1 selected, Down moves to 2 and Enter accepts it.
    Press(VK_F4);
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_FALSE(SendMessage(Item(kList1), CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Selection(kList1), 2);
    // Opening and closing raise notifications of their own, so the receiver of each is checked and
    // not their number.
    for (const Command& c : g_commands) {
        EXPECT_EQ(c.dialog, page_) << "the outer dialog got command " << c.id;
    }
}

TEST_F(NestedDialogKeysTest, ArrowsMoveWithinTheGroupOfTheFocus) {
    SetFocus(Item(kTab1));
    Press(VK_RIGHT);
    EXPECT_EQ(FocusId(), kTab2);
    // The group is kTab1 and kTab2, so Right from the second wraps to the first, and Left from the
    // first wraps back.
    Press(VK_RIGHT);  // the label starts the next group
    EXPECT_EQ(FocusId(), kTab1);
    Press(VK_LEFT);
    EXPECT_EQ(FocusId(), kTab2);

    SetFocus(Item(kCalculate));
    Press(VK_LEFT);
    EXPECT_EQ(FocusId(), kList2);
    // The arrows move the focus without pressing the push buttons they land on.
    EXPECT_TRUE(g_commands.empty());
}

}  // namespace
}  // namespace kv::wnd::controls::tests
