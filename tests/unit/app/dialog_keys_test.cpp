// The main window's dialog keys with the focus on a page: Tab leaves the
// page for the tabs and the logo, Enter on a tab switches pages, and Escape
// or Enter on a page's list ends the program.
#include "app/kelvora_app.h"
#include "tests/support/headless_driver.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

using kv::app::tests::Pump;

void PressTab(bool shift) {
    if (shift) {
        kv::host::headless::KeyDown(VK_SHIFT, false, true);
    }
    kv::host::headless::KeyPress(VK_TAB, false, shift);
    if (shift) {
        kv::host::headless::KeyUp(VK_SHIFT, false, false);
    }
    Pump();
}

int FocusId() {
    return ::GetDlgCtrlID(::GetFocus());
}

TEST_F(MainWindowTest, TabWalksFromThePageToTheTabsAndTheLogoAndBack) {
    auto& dlg = Start();
    dlg.m_pageSsqFuShi.GetDlgItem(1009)->SetFocus();
    std::vector<int> forward;
    do {
        PressTab(false);
        forward.push_back(FocusId());
    } while (FocusId() != 1009 && forward.size() < 20);
    // Tab 1000 is the page's own and disabled; the other pages are hidden.
    EXPECT_EQ(forward, (std::vector<int>{1008, 1010, 1011, 1012, 1001, 1002, 1003, 1005, 1009}));

    PressTab(true);
    EXPECT_EQ(FocusId(), 1005);
    EXPECT_EQ(::GetParent(::GetFocus()), dlg.GetSafeHwnd());
}

TEST_F(MainWindowTest, EnterOnATabReachedByKeyboardShowsItsPage) {
    auto& dlg = Start();
    dlg.m_pageSsqFuShi.GetDlgItem(1012)->SetFocus();
    PressTab(false);
    PressTab(false);
    ASSERT_EQ(FocusId(), 1002);
    kv::app::tests::PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(dlg.m_nCurPage, 3);
    EXPECT_TRUE(dlg.m_pageQlcFuShi.IsWindowVisible());
    EXPECT_FALSE(dlg.m_pageSsqFuShi.IsWindowVisible());
}

class PageKeyEndsTheProgram : public ::testing::TestWithParam<UINT> {};

TEST_P(PageKeyEndsTheProgram, WithTheFocusOnAClosedPageList) {
    kv::res::SetResourceModule(&TestResources());
    bool focusOnList = false;
    kv::app::tests::WhenIdle([&] {
        auto* main = dynamic_cast<CKelvoraDlg*>(AfxGetMainWnd());
        ASSERT_NE(main, nullptr);
        // The list 1009 of the page on show (SSQ compound), found through the window tree.
        HWND list = nullptr;
        for (HWND c = ::GetWindow(main->GetSafeHwnd(), GW_CHILD); c && !list;
             c = ::GetWindow(c, GW_HWNDNEXT)) {
            if (::IsWindowVisible(c) && (::GetWindowLong(c, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) {
                list = ::GetDlgItem(c, 1009);
            }
        }
        ASSERT_NE(list, nullptr);
        ::SetFocus(list);
        focusOnList = ::GetFocus() == list && !::SendMessage(list, CB_GETDROPPEDSTATE, 0, 0);
        kv::app::tests::PressKey(GetParam());
    });
    EXPECT_FALSE(AfxGetApp()->InitInstance());
    EXPECT_TRUE(focusOnList);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(kv::host::headless::PendingSteps(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, PageKeyEndsTheProgram, ::testing::Values(VK_ESCAPE, VK_RETURN),
                         [](const auto& info) {
                             return std::string(info.param == VK_ESCAPE ? "Escape" : "Enter");
                         });

}  // namespace
