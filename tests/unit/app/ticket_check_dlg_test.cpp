// 号码对奖 on the headless display: opened from the system menu, driven by the keyboard
// and the mouse as a player would, its fields and grids in step, its answer copied and
// handed to the page.
#include "app/ticket_check_dlg.h"

#include "engine/format_text.h"
#include "tests/support/headless_driver.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

using kv::app::Pick;
namespace headless = kv::host::headless;

std::string TextOf(HWND hwnd) {
    char text[512] = {};
    ::GetWindowText(hwnd, text, sizeof text);
    return text;
}

class TicketCheckTest : public MainWindowTest {
protected:
    CTicketCheckDlg& Open(UINT tab = IDC_TAB_SSQ_FUSHI) {
        auto& dlg = Start();
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(tab, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(dlg.GetSafeHwnd(), tab)));
        dlg.SendMessage(WM_SYSCOMMAND, IDM_TICKET_CHECK, 0);
        kv::app::tests::Pump();
        return dlg.m_ticketCheck;
    }
    HWND Item(int id) { return ::GetDlgItem(Dlg().m_ticketCheck.GetSafeHwnd(), id); }
    void Type(const std::string& utf8) {
        headless::TypeText(utf8);
        kv::app::tests::Pump();
    }
    void Key(UINT key, bool shift = false, bool control = false) {
        headless::KeyPress(key, false, shift, control);
        kv::app::tests::Pump();
    }
    const kv::app::CBallGrid& Grid(int id) {
        return *static_cast<kv::app::CBallGrid*>(CWnd::FromHandlePermanent(Item(id)));
    }
};

TEST_F(TicketCheckTest, OpensOnThePageShownWithTheTicketFieldFocusedAndOpensOnce) {
    CTicketCheckDlg& box = Open(IDC_TAB_QLC_DANTUO);
    const HWND window = box.GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window), "号码对奖");
    EXPECT_EQ(::SendMessage(Item(IDC_TC_GAME), CB_GETCURSEL, 0, 0), 1);  // 七乐彩
    EXPECT_EQ(::SendMessage(Item(IDC_TC_FORM), CB_GETCURSEL, 0, 0), 1);  // 胆拖
    EXPECT_EQ(::GetFocus(), Item(IDC_TC_TICKET));
    EXPECT_TRUE(Dlg().IsWindowEnabled()) << "the main window stays in use";
    ::SetActiveWindow(Dlg().GetSafeHwnd());
    Dlg().SendMessage(WM_SYSCOMMAND, IDM_TICKET_CHECK, 0);
    kv::app::tests::Pump();
    EXPECT_EQ(box.GetSafeHwnd(), window) << "a second choice brings the open window forward";
    EXPECT_EQ(::GetActiveWindow(), window);
}

TEST_F(TicketCheckTest, FieldsAndGridsShowTheSameNumbers) {
    Open(IDC_TAB_SSQ_DANTUO);
    Type("(01 02) 03 04 05 06 07 + 03");
    EXPECT_EQ(Grid(IDC_TC_TICKET_GRID).Picks().Numbers(Pick::First),
              (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Grid(IDC_TC_TICKET_GRID).Picks().Numbers(Pick::Second),
              (std::vector<std::int32_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Grid(IDC_TC_TICKET_BLUE_GRID).Picks().Numbers(Pick::First),
              (std::vector<std::int32_t>{3}));
    EXPECT_EQ(TextOf(Item(IDC_TC_SIZE)), "共5注,￥10元");
    // A click on ball 08 takes it as a banker; the field follows and so does the size.
    const int cell = kv::app::CBallGrid::kCell;
    kv::app::tests::ClickClient(Item(IDC_TC_TICKET_GRID), POINT{7 * cell + cell / 2, cell / 2});
    kv::app::tests::Pump();
    EXPECT_EQ(TextOf(Item(IDC_TC_TICKET)), "(01 02 08) 03 04 05 06 07 + 03");
    EXPECT_EQ(TextOf(Item(IDC_TC_SIZE)), "共10注,￥20元");
    // A draw picked on its grids reads in the draw field.
    for (int ball : {0, 1, 2, 3, 4, 5}) {
        kv::app::tests::ClickClient(Item(IDC_TC_DRAW_GRID),
                                    POINT{ball * cell + cell / 2, cell / 2});
    }
    kv::app::tests::ClickClient(Item(IDC_TC_DRAW_BLUE_GRID), POINT{2 * cell + cell / 2, cell / 2});
    kv::app::tests::Pump();
    EXPECT_EQ(TextOf(Item(IDC_TC_DRAW)), "01 02 03 04 05 06 + 03");
}

TEST_F(TicketCheckTest, TabEnterCopyAndEscapeWorkAsInThePlatformsDialogs) {
    CTicketCheckDlg& box = Open();
    Type("01 05 09 12 20 33 07 + 03 04");
    Key(VK_TAB);
    EXPECT_EQ(::GetFocus(), Item(IDC_TC_DRAW));
    Type("01 05 09 12 20 30 + 04");
    Key(VK_TAB, true);
    EXPECT_EQ(::GetFocus(), Item(IDC_TC_TICKET));
    DWORD start = 0, end = 0;
    ::SendMessage(Item(IDC_TC_TICKET), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                  reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end - start, 28u) << "Shift+Tab selects the field's whole text";
    Key(VK_RETURN);
    ASSERT_TRUE(box.Result());
    EXPECT_EQ(box.Result()->answer.payout.total, 7450);
    EXPECT_NE(TextOf(Item(IDC_TC_RESULTS)).find("命中 红5+蓝1"), std::string::npos);
    Key(VK_END);
    Key('C', false, true);
    EXPECT_EQ(headless::ClipboardText(), box.Result()->copied);
    Key(VK_ESCAPE);
    EXPECT_EQ(box.GetSafeHwnd(), nullptr) << "Escape closes the ticket window";
    EXPECT_NE(Dlg().GetSafeHwnd(), nullptr) << "and not the program";
}

TEST_F(TicketCheckTest, TheKeyboardOpensTheWindowsMenuAndTheFieldsOwn) {
    CTicketCheckDlg& box = Open();
    Type("01 05 09 12 20 33 07 + 03 04");
    Key(VK_TAB);
    Type("01 05 09 12 20 30 + 04");
    Key(VK_RETURN);
    ASSERT_TRUE(box.Result());
    headless::SetClipboardText("before");
    // On a control with no menu of its own, 复制结果 opens below it.
    ::SetFocus(Item(IDC_TC_GAME));
    headless::ShownOnTop menu;
    headless::AnswerNextLoop('C', menu);
    Key(VK_APPS);
    RECT game;
    ::GetWindowRect(Item(IDC_TC_GAME), &game);
    EXPECT_EQ(menu.className, "#32768");
    EXPECT_EQ(menu.rect.left, game.left);
    EXPECT_EQ(menu.rect.top, game.bottom);
    EXPECT_EQ(headless::ClipboardText(), box.Result()->copied);
    // In the draw field, the field's own menu: 全选(&A) selects the draw.
    ::SetFocus(Item(IDC_TC_DRAW));
    headless::WhenIdle([] { headless::KeyPress('A'); });
    Key(VK_F10, true);
    EXPECT_EQ(headless::PendingSteps(), 0u) << "no menu took the keys";
    DWORD start = 0, end = 0;
    ::SendMessage(Item(IDC_TC_DRAW), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                  reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end - start, 22u);
    EXPECT_NE(box.GetSafeHwnd(), nullptr);
}

TEST_F(TicketCheckTest, BadInputIsMarkedSaidAndKept) {
    CTicketCheckDlg& box = Open();
    struct Case {
        const char* ticket;
        const char* draw;
        const char* problem;
    } cases[] = {
        {"01 05 09 12 20 34 + 03", "01 05 09 12 20 30 + 04",
         "彩票号码：红球号码应在 01 到 33 之间，而不是 34"},
        {"01 05 09 12 20 33 + 03", "01 05 09 12 20 + 04",
         "开奖号码：开奖号码要 6 个红球 + 1 个蓝球，现在是 5 个 + 1 个"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticket);
        ::SetWindowText(Item(IDC_TC_TICKET), c.ticket);
        ::SetWindowText(Item(IDC_TC_DRAW), c.draw);
        ::SetFocus(Item(IDC_TC_TICKET));
        Key(VK_RETURN);
        EXPECT_EQ(TextOf(Item(IDC_TC_PROBLEM)), c.problem);
        EXPECT_FALSE(box.Result());
        EXPECT_EQ(TextOf(Item(IDC_TC_TICKET)), c.ticket);
        EXPECT_EQ(TextOf(Item(IDC_TC_DRAW)), c.draw);
    }
    // Mending the field takes the mark and the line away.
    ::SetFocus(Item(IDC_TC_DRAW));
    Type("+");
    EXPECT_EQ(TextOf(Item(IDC_TC_PROBLEM)), "");
}

TEST_F(TicketCheckTest, FillingThePageShowsTheSameAnswerThere) {
    CTicketCheckDlg& box = Open(IDC_TAB_SSQ_FUSHI);
    ::SendMessage(Item(IDC_TC_GAME), CB_SETCURSEL, 1, 0);
    ::SendMessage(box.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_TC_GAME, CBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(Item(IDC_TC_GAME)));
    ::SetWindowText(Item(IDC_TC_TICKET), "01 02 03 04 05 06 07 08 09");
    ::SetWindowText(Item(IDC_TC_DRAW), "01 02 03 04 05 06 10 + 09");
    ::SendMessage(box.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_TC_FILL_PAGE, BN_CLICKED),
                  reinterpret_cast<LPARAM>(Item(IDC_TC_FILL_PAGE)));
    kv::app::tests::Pump();
    ASSERT_TRUE(box.Result());
    EXPECT_EQ(Dlg().m_nCurPage, 3) << "the QLC compound page";
    const std::string total = kv::engine::FormatMoney(box.Result()->answer.payout.total);
    EXPECT_EQ(TextOf(::GetDlgItem(Dlg().Page(3)->GetSafeHwnd(), IDC_QLCFS_TOTAL)), total);
}

}  // namespace
