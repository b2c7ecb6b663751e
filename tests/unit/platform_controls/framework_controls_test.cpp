/*
 * Drives framework control classes against a simulated desktop and checks both what the classes
 * record and what reaches the parent window. The fixture binds frame_ to parent_, so a message a
 * control sends to its parent enters the framework first and can be reflected back to the
 * control's own class. Small subclasses note each call they get; the tests move the pointer,
 * press, or let time pass, and then read those notes. The subclassed parent has to be in place
 * before a control is created or bound, because reflection starts there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/afx.h"
#include "platform/wnd/controls/tooltip_filter.h"
#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

// Keeps the itemState of each draw in order, so states.back() is the look painted last.
class RecordingButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        states.push_back(dis->itemState);
        // A solid system colour gives the test a pixel it can recognise as painted by this class.
        FillRect(dis->hDC, &dis->rcItem, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    std::vector<UINT> states;
};

// Like the skinned combo box: owner-drawn from the moment it is bound, and
// keeping the list's opening and closing to itself.
class BoundCombo : public CComboBox {
public:
    // Runs while the object is being bound to its window, so the owner-draw styles arrive on a
    // combo box that already exists and may already hold strings.
    void PreSubclassWindow() override {
        CComboBox::PreSubclassWindow();
        ModifyStyle(0, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    }
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
        // The test relies on this height twice: GetItemHeight must return it, and the row to click
        // is worked out from it.
        mis->itemHeight = 13;
        ++measured;
    }
    // Copies the structure because the pointer is good only during the call. The device context in
    // a copy is stale afterwards; the test counts the copies and does not draw with them.
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(*dis); }
    afx_msg void OnDropDown() { ++drops; }
    afx_msg void OnCloseUp() { ++closes; }

    int measured = 0;
    int drops = 0;
    int closes = 0;
    std::vector<DRAWITEMSTRUCT> drawn;

    DECLARE_MESSAGE_MAP()
};

// A plain ON_CONTROL_REFLECT entry counts the notification as handled, so it stops here and the
// parent is not told. That is why drop-down and close-up are missing from the parent's list in the
// test.
BEGIN_MESSAGE_MAP(BoundCombo, CComboBox)
ON_CONTROL_REFLECT(CBN_DROPDOWN, &BoundCombo::OnDropDown)
ON_CONTROL_REFLECT(CBN_CLOSEUP, &BoundCombo::OnCloseUp)
END_MESSAGE_MAP()

class TippedButton : public CButton {
public:
    // Answers the framework's question about which tool lies under the point: -1 for none,
    // otherwise a filled TOOLINFO. Every query is counted, including those that miss.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* ti) const override {
        ++asked;
        CRect rc;
        GetClientRect(&rc);
        if (!rc.PtInRect(point)) {
            return -1;
        }
        ti->cbSize = 44;
        ti->uFlags = TTF_SUBCLASS;
        ti->hwnd = m_hWnd;
        ti->uId = 0;
        ti->rect = rc;
        const char text[] = "奖金 计算";
        // The framework releases this text with free(), so it must come from malloc and not point
        // at the local array. sizeof text includes the terminator.
        ti->lpszText = static_cast<LPTSTR>(std::malloc(sizeof text));
        std::memcpy(ti->lpszText, text, sizeof text);
        return 1;
    }
    // Mutable because OnToolHitTest is const.
    mutable int asked = 0;
};

class FrameworkControlsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Needs parent_, so the base SetUp has to run first.
        ASSERT_TRUE(frame_.SubclassWindow(parent_));
    }
    void TearDown() override {
        // Gives parent_ its own procedure back before the base class tears down, the reverse of
        // SetUp.
        frame_.UnsubclassWindow();
        ControlsTest::TearDown();
    }
    CWnd frame_;
};

TEST_F(FrameworkControlsTest, OwnerDrawnCButtonDrawsItselfThroughReflection) {
    RecordingButton button;
    // The button is 80 by 24, so the point (40, 12) used below is its centre.
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(20, 20, 100, 44),
                              &frame_, 1000));
    Pump();
    ASSERT_FALSE(button.states.empty());
    EXPECT_TRUE(drawItems_.empty());  // the parent's own procedure never saw it
    EXPECT_EQ(kv::host::headless::ReadClientPixel(button, 40, 12), GetSysColor(COLOR_HIGHLIGHT));

    MoveTo(button, 40, 12);
    Press();
    // Pressing repaints the button with the selected state, and releasing repaints it without;
    // back() reads the newest of these draws.
    EXPECT_TRUE(button.states.back() & ODS_SELECTED);
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
    Release();
    EXPECT_FALSE(button.states.back() & ODS_SELECTED);
    EXPECT_EQ(Notifications(button), std::vector<WORD>{BN_CLICKED});

    EXPECT_EQ(button.GetButtonStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    // Only the type bits are compared, since the other style bits share the same word. FALSE asks
    // for no redraw.
    button.SetButtonStyle(BS_PUSHBUTTON, FALSE);
    EXPECT_EQ(button.GetButtonStyle() & BS_TYPEMASK, BS_PUSHBUTTON);
    button.SetState(TRUE);
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
}

TEST_F(FrameworkControlsTest, ComboBoxBoundAfterCreationMeasuresDrawsAndKeepsItsListToItself) {
    // Made as a plain window and filled before any class is bound to it, so measuring and drawing
    // have to take effect on binding.
    HWND raw = Create("ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL, 20, 20, 45, 20, 1009);
    for (const char* n : {"6", "7", "8", "9"}) {
        SendMessage(raw, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n));
    }
    BoundCombo combo;
    ASSERT_TRUE(combo.SubclassDlgItem(1009, &frame_));
    combo.SetCurSel(0);
    EXPECT_EQ(combo.GetItemHeight(0), 13);
    EXPECT_GT(combo.measured, 0);

    // A WM_DRAWITEM sent to the control itself reaches its DrawItem.
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = 1009;
    dis.itemID = 0;
    dis.hwndItem = combo;
    combo.SendMessage(WM_DRAWITEM, 1009, reinterpret_cast<LPARAM>(&dis));
    ASSERT_EQ(combo.drawn.size(), 1u);

    // Drops the draw from the message sent above, so the count below covers only what opening the
    // list paints.
    combo.drawn.clear();
    ClickAt(combo, 30, 10);
    EXPECT_TRUE(combo.GetDroppedState());
    EXPECT_EQ(combo.drops, 1);
    EXPECT_GE(combo.drawn.size(), 4u);  // the list's items, drawn by the class
    // The open list holds the capture, which is how its window is found. With rows 13 high, y = 2
    // * 13 + 6 = 32 falls in the row from 26 to 38, index 2, whose text is "8".
    MoveTo(GetCapture(), 10, 2 * 13 + 6);
    Press();
    Release();
    EXPECT_EQ(combo.closes, 1);
    EXPECT_EQ(combo.GetCurSel(), 2);
    CString text;
    combo.GetLBText(2, text);
    EXPECT_EQ(text, "8");
    char buffer[8] = {};
    // The result is the text length without the terminator, so 1 for "9".
    EXPECT_EQ(combo.GetLBText(3, buffer), 1);
    EXPECT_STREQ(buffer, "9");
    EXPECT_EQ(frame_.GetDlgItemInt(1009), 8u);
    // Of the list's notifications only the selection's reached the parent.
    EXPECT_EQ(Notifications(combo), (std::vector<WORD>{CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELENDOK}));
    // The window was created apart from combo and outlives it, so it is detached before the local
    // object is destroyed.
    combo.UnsubclassWindow();
}

TEST_F(FrameworkControlsTest, ToolTipCtrlWrapsTheToolMessages) {
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&frame_));
    EXPECT_EQ(::GetWindow(tip, GW_OWNER), parent_);
    // The one-argument form sets the initial delay and derives the others from it: 250 gives 250 *
    // 10 = 2500 for staying up and 250 / 5 = 50 for showing again.
    tip.SetDelayTime(250);
    EXPECT_EQ(tip.SendMessage(TTM_GETDELAYTIME, TTDT_INITIAL), 250);
    EXPECT_EQ(tip.SendMessage(TTM_GETDELAYTIME, TTDT_AUTOPOP), 2500);
    EXPECT_EQ(tip.SendMessage(TTM_GETDELAYTIME, TTDT_RESHOW), 50);
    tip.SetDelayTime(TTDT_AUTOPOP, 900);
    EXPECT_EQ(tip.SendMessage(TTM_GETDELAYTIME, TTDT_AUTOPOP), 900);

    CRect rect(0, 0, 30, 26);
    ASSERT_TRUE(tip.AddTool(&frame_, "关闭", &rect, 65496));
    EXPECT_EQ(tip.GetToolCount(), 1);
    // The pointer goes to (310, 210), inside this rectangle but outside the first one, so the tip
    // can appear only if SetToolRect took effect.
    CRect moved(300, 200, 330, 226);
    tip.SetToolRect(&frame_, 65496, &moved);
    relayTo_ = tip;
    MoveTo(parent_, 310, 210);
    Advance(250);
    ASSERT_TRUE(tip.IsWindowVisible());
    CString shown;
    tip.GetWindowText(shown);
    EXPECT_EQ(shown, "关闭");
    // Changed while the tip is up; the new text must show without another hover.
    tip.UpdateTipText("最大化窗口", &frame_, 65496);
    tip.GetWindowText(shown);
    EXPECT_EQ(shown, "最大化窗口");
    tip.Pop();
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.DelTool(&frame_, 65496);
    EXPECT_EQ(tip.GetToolCount(), 0);
}

TEST_F(FrameworkControlsTest, ToolWithoutIdIsTheWholeWindow) {
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&frame_));
    tip.SetDelayTime(100);
    CStatic label;
    // SS_NOTIFY lets the static control take mouse messages, which otherwise pass through to the
    // window beneath.
    ASSERT_TRUE(
        label.Create("x", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(50, 50, 150, 70), &frame_, 3));
    // With no rectangle and no id, the tool is the label's window as a whole.
    ASSERT_TRUE(tip.AddTool(&label, "label tip"));
    MoveTo(label, 5, 5);
    // Built by hand and relayed, so the tip learns of the pointer from this message.
    MSG msg{label, WM_MOUSEMOVE, 0, MAKEPOINTLPARAM(5, 5), 0, {}};
    tip.RelayEvent(&msg);
    Advance(100);
    EXPECT_TRUE(tip.IsWindowVisible());
}

TEST_F(FrameworkControlsTest, EnableToolTipsAsksTheWindowForItsToolAndShowsIt) {
    TippedButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 166, 49),
                              &frame_, 1013));
    button.EnableToolTips(TRUE);
    MoveTo(button, 30, 10);
    EXPECT_GT(button.asked, 0);
    HWND tip = FrameworkToolTipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(IsWindowVisible(tip));
    Advance(500);
    ASSERT_TRUE(IsWindowVisible(tip));
    char text[32] = {};
    GetWindowText(tip, text, sizeof text);
    EXPECT_STREQ(text, "奖金 计算");

    // The pointer leaves for the parent, which has no tooltips: the tip goes
    // once its check finds the pointer gone.
    MoveTo(parent_, 300, 250);
    Advance(100);
    EXPECT_FALSE(IsWindowVisible(tip));

    // Turned off, the window is not asked any more.
    button.EnableToolTips(FALSE);
    // Read after tips are turned off, so earlier queries do not matter and one more would show.
    const int asked = button.asked;
    MoveTo(button, 31, 11);
    EXPECT_EQ(button.asked, asked);
}

TEST_F(FrameworkControlsTest, StaticSetsAndReadsItsIcon) {
    CStatic icon;
    ASSERT_TRUE(icon.Create("", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(10, 10, 30, 30), &frame_));
    HICON app = LoadIcon(nullptr, IDI_APPLICATION);
    // SetIcon returns the icon it replaces, null here because none was set before. The application
    // icon is a shared system one and needs no destroying.
    EXPECT_EQ(icon.SetIcon(app), nullptr);
    EXPECT_EQ(icon.GetIcon(), app);
}

}  // namespace
}  // namespace kv::wnd::controls::tests
