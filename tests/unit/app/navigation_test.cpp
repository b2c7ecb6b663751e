// Switching pages: the tabs, ShowPage and its edge cases, and pages keeping
// their entries while hidden.
#include "tests/unit/app/main_window_fixture.h"

namespace {

using kv::app::tests::ClickClient;
using kv::app::tests::Pump;

// The centre of tab n (1 to 4) in the main window's client area.
POINT TabCentre(int n) {
    // Tabs start at x = 31 and repeat every 189 pixels; 86 and 18 are half of their 173 x 37 size,
    // rounded down. Tab 4 gives 31 + 567 + 86 = 684 and y = 101, inside its span from 598 to 771.
    return POINT{31 + (n - 1) * 189 + 86, 83 + 18};
}

// A child counts as visible only while its parent is visible too, so this needs the main window on
// show. The numbers come out in ascending order.
std::vector<int> VisiblePages(InspectableKelvoraDlg& dlg) {
    std::vector<int> pages;
    for (int n = 1; n <= 4; ++n) {
        if (dlg.Page(n)->IsWindowVisible()) {
            pages.push_back(n);
        }
    }
    return pages;
}

std::vector<int> DisabledTabs(InspectableKelvoraDlg& dlg) {
    std::vector<int> tabs;
    int n = 1;
    // The casts give the list a single element type. Its order has to follow the page numbers,
    // because n is counted along with it.
    for (CWnd* tab :
         {static_cast<CWnd*>(&dlg.m_tabSsqFuShi), static_cast<CWnd*>(&dlg.m_tabSsqDanTuo),
          static_cast<CWnd*>(&dlg.m_tabQlcFuShi), static_cast<CWnd*>(&dlg.m_tabQlcDanTuo)}) {
        if (!tab->IsWindowEnabled()) {
            tabs.push_back(n);
        }
        // Counts enabled tabs as well, so that n stays the number of the tab and not of the
        // disabled ones.
        ++n;
    }
    return tabs;
}

TEST_F(MainWindowTest, ClickingATabShowsItsPageAndDisablesOnlyThatTab) {
    auto& dlg = Start();
    ClickClient(dlg.GetSafeHwnd(), TabCentre(4));
    Pump();
    // Comparing whole lists also proves that the other three pages are hidden, and likewise that
    // the other three tabs are enabled.
    EXPECT_EQ(VisiblePages(dlg), std::vector<int>{4});
    EXPECT_EQ(DisabledTabs(dlg), std::vector<int>{4});

    ClickClient(dlg.GetSafeHwnd(), TabCentre(2));
    Pump();
    EXPECT_EQ(dlg.m_nCurPage, 2);
    EXPECT_EQ(VisiblePages(dlg), std::vector<int>{2});
    EXPECT_EQ(DisabledTabs(dlg), std::vector<int>{2});
}

TEST_F(MainWindowTest, TheDisabledTabOfThePageOnShowTakesNoClick) {
    auto& dlg = Start();
    dlg.Page(3)->ShowWindow(SW_SHOW);  // out of step on purpose, to see a switch
    ClickClient(dlg.GetSafeHwnd(), TabCentre(1));
    Pump();
    // A switch to page 1 would have hidden page 3. That it is still visible shows that the click
    // had no effect.
    EXPECT_EQ(VisiblePages(dlg), (std::vector<int>{1, 3}));
}

TEST_F(MainWindowTest, ShowPageOfThePageOnShowChangesNothing) {
    auto& dlg = Start();
    dlg.Page(3)->ShowWindow(SW_SHOW);
    // Page 3 was made visible behind the dialog's back, so it would disappear if this call did
    // more than return early.
    dlg.ShowPage(1);
    EXPECT_EQ(VisiblePages(dlg), (std::vector<int>{1, 3}));
    EXPECT_EQ(dlg.m_nCurPage, 1);
}

class ShowPageNumberTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShowPageNumberTest, NumberOutsideOneToFourShowsPageOneAndIsKept) {
    auto& dlg = Start();
    // Starting from page 3 makes the fall back to page 1 a visible change; from page 1 it could
    // not be told from doing nothing.
    dlg.ShowPage(3);
    dlg.ShowPage(GetParam());
    EXPECT_EQ(VisiblePages(dlg), std::vector<int>{1});
    // The number is stored as given: after ShowPage(5) page 1 is visible while m_nCurPage is 5.
    EXPECT_EQ(dlg.m_nCurPage, GetParam());

    // Page 1 is not taken for the page on show: asking for it runs in full.
    dlg.Page(1)->ShowWindow(SW_HIDE);
    // With page 1 hidden and page 4 visible, the call has to both show the one and hide the other
    // to pass.
    dlg.Page(4)->ShowWindow(SW_SHOW);
    dlg.ShowPage(1);
    EXPECT_EQ(VisiblePages(dlg), std::vector<int>{1});
    EXPECT_EQ(dlg.m_nCurPage, 1);
}

// 0 and 5 are the nearest numbers outside the range, and -1 covers negative ones.
INSTANTIATE_TEST_SUITE_P(Numbers, ShowPageNumberTest, ::testing::Values(0, 5, -1));

TEST_F(MainWindowTest, PagesKeepTheirEntriesAndResultsWhileHidden) {
    auto& dlg = Start();
    CWnd* page = dlg.Page(1);
    // Seven red numbers bought, six of them hit, the blue one hit.
    const struct {
        int id, index;
    } choices[] = {{IDC_SSQFS_RED_BOUGHT, 1}, {IDC_SSQFS_RED_HIT, 6}, {IDC_SSQFS_BLUE_HIT, 1}};
    for (const auto& choice : choices) {
        // CB_SETCURSEL changes the selection without notifying the parent, so the CBN_SELCHANGE
        // that a user's choice would cause is sent by hand.
        page->SendDlgItemMessage(choice.id, CB_SETCURSEL, choice.index, 0);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(choice.id, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(choice.id)->GetSafeHwnd()));
    }
    page->SendMessage(
        WM_COMMAND, MAKEWPARAM(IDC_SSQFS_CALCULATE, BN_CLICKED),
        reinterpret_cast<LPARAM>(page->GetDlgItem(IDC_SSQFS_CALCULATE)->GetSafeHwnd()));
    CString total;
    page->GetDlgItemText(IDC_SSQFS_TOTAL, total);
    EXPECT_STREQ(static_cast<LPCTSTR>(total), "￥7592662元");

    // The round begins away from page 1 and ends on it, so no step clicks the disabled tab of the
    // page on show, and page 1 is hidden in between.
    for (int n : {2, 3, 4, 1}) {
        ClickClient(dlg.GetSafeHwnd(), TabCentre(n));
        Pump();
    }
    ASSERT_EQ(VisiblePages(dlg), std::vector<int>{1});
    for (const auto& choice : choices) {
        EXPECT_EQ(page->SendDlgItemMessage(choice.id, CB_GETCURSEL, 0, 0), choice.index);
    }
    CString after;
    page->GetDlgItemText(IDC_SSQFS_TOTAL, after);
    EXPECT_EQ(after, total);
}

}  // namespace
