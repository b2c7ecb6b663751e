// The main window when a resource it needs is missing: a page template, or
// the About item's text.
#include "tests/unit/app/app_test_environment.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

// The button type is a number in the masked low bits, not a flag of its own, so it has to be
// compared whole after masking.
bool IsOwnerDrawn(HWND button) {
    return (::GetWindowLong(button, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

TEST_F(MainWindowTest, PageThatCannotBeMadeStopsTheSetUpThere) {
    Resources().HideDialog(IDD_QLC_FUSHI);
    auto& dlg = Start();

    EXPECT_FALSE(dlg.InitResult());
    EXPECT_TRUE(dlg.IsWindowVisible());
    // The pages made before it exist, all hidden; it and the next do not.
    ASSERT_NE(dlg.m_pageSsqFuShi.GetSafeHwnd(), nullptr);
    ASSERT_NE(dlg.m_pageSsqDanTuo.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dlg.m_pageSsqFuShi.IsWindowVisible());
    EXPECT_FALSE(dlg.m_pageSsqDanTuo.IsWindowVisible());
    EXPECT_EQ(dlg.m_pageQlcFuShi.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.m_pageQlcDanTuo.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.m_nCurPage, 0);

    // The tabs stay the template's plain, enabled push buttons.
    for (int id = IDC_TAB_SSQ_FUSHI; id <= IDC_TAB_QLC_DANTUO; ++id) {
        HWND tab = ::GetDlgItem(dlg.GetSafeHwnd(), id);
        ASSERT_NE(tab, nullptr) << id;
        EXPECT_FALSE(IsOwnerDrawn(tab)) << id;
        EXPECT_TRUE(::IsWindowEnabled(tab)) << id;
    }
    EXPECT_EQ(dlg.m_tabSsqFuShi.GetSafeHwnd(), nullptr);

    // The logo button was bound before the pages, but gets no picture.
    ASSERT_NE(dlg.m_btnLogo.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.m_btnLogo.GetBitmapIn(), nullptr);
    EXPECT_TRUE(dlg.m_btnLogo.GetURL().empty());

    EXPECT_EQ(dlg.m_pWebTop, nullptr);
    EXPECT_EQ(dlg.m_pWebBottom, nullptr);
    EXPECT_FALSE(std::filesystem::exists(kv::app::tests::Home().launcher));
}

TEST_F(MainWindowTest, PlainTabsStillSwitchAmongThePagesThatExist) {
    Resources().HideDialog(IDD_QLC_FUSHI);
    auto& dlg = Start();

    // This is the message a clicked button sends its parent: the id in the low word, the
    // notification in the high word. SendMessage returns after the handler has run, so no pump is
    // needed before the checks.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TAB_SSQ_DANTUO, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(dlg.GetSafeHwnd(), IDC_TAB_SSQ_DANTUO)));
    EXPECT_EQ(dlg.m_nCurPage, 2);
    EXPECT_TRUE(dlg.m_pageSsqDanTuo.IsWindowVisible());

    // The QLC compound page is missing: its tab shows nothing.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TAB_QLC_FUSHI, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(dlg.GetSafeHwnd(), IDC_TAB_QLC_FUSHI)));
    // The number moves on to 3 although that page has no window, and page 2, on show until now, is
    // still hidden.
    EXPECT_EQ(dlg.m_nCurPage, 3);
    EXPECT_FALSE(dlg.m_pageSsqFuShi.IsWindowVisible());
    EXPECT_FALSE(dlg.m_pageSsqDanTuo.IsWindowVisible());
}

struct MenuItems {
    int count = 0;
    bool hasAbout = false;
    bool endsWithSeparator = false;
};

// Passing FALSE reads the window's current menu; TRUE would reset it to the default and lose added
// items. Without a menu the result keeps its zero and false defaults.
MenuItems ReadSystemMenu(CWnd& wnd) {
    MenuItems items;
    CMenu* menu = wnd.GetSystemMenu(FALSE);
    if (menu == nullptr) {
        return items;
    }
    items.count = menu->GetMenuItemCount();
    for (int i = 0; i < items.count; ++i) {
        items.hasAbout = items.hasAbout || menu->GetMenuItemID(i) == IDM_ABOUT;
    }
    // The count is tested first so that an empty menu does not ask for position -1.
    items.endsWithSeparator =
        items.count > 0 && (menu->GetMenuState(items.count - 1, MF_BYPOSITION) & MF_SEPARATOR);
    return items;
}

// True stands for a text that is present but empty, false for one that cannot be found.
class AboutTextTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

// Without the About text the menu loses that item alone; without the ticket window's
// text too, it stays as the platform made it.
TEST_P(AboutTextTest, WithoutTheTextTheSystemMenuStaysAsThePlatformMadeIt) {
    const MenuItems full = ReadSystemMenu(Start());
    Close();

    auto drop = [&](int id) {
        if (GetParam()) {
            Resources().ReplaceString(id, "");
        } else {
            Resources().HideString(id);
        }
    };
    drop(IDS_ABOUTBOX);
    const MenuItems withoutAbout = ReadSystemMenu(Start());
    Close();
    drop(IDS_TICKET_CHECK);
    const MenuItems bare = ReadSystemMenu(Start());

    EXPECT_TRUE(full.hasAbout);
    EXPECT_FALSE(withoutAbout.hasAbout);
    EXPECT_EQ(withoutAbout.count, full.count - 1);
    EXPECT_FALSE(bare.hasAbout);
    EXPECT_EQ(bare.count, full.count - 3);
    EXPECT_FALSE(bare.endsWithSeparator);
    // The rest of the set-up ran.
    EXPECT_TRUE(Dlg().InitResult());
    EXPECT_EQ(Dlg().m_nCurPage, 1);
}

INSTANTIATE_TEST_SUITE_P(EmptyOrMissing, AboutTextTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Empty" : "Missing"; });

}  // namespace
