// The main window after start: the order its set-up runs in, where every
// child stands, what is shown, its icon, menu and background.
#include <algorithm>

#include "res/site_address.h"
#include "tests/support/headless_driver.h"
#include "tests/support/pixels.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

using kv::app::tests::ClientPixel;

// The colour expected where neither the header picture nor a child covers the client area.
constexpr COLORREF kGround = RGB(215, 222, 229);

TEST_F(MainWindowTest, SizeNotificationsSeeTheChildrenInTheirSetUpOrder) {
    auto& dlg = Start();
    // The checks below dereference an entry and call back(), so an empty list has to end the test
    // here.
    ASSERT_FALSE(dlg.sizeNotes.empty());

    // The resize to 806 x 627 comes while only the logo and the link are bound.
    const auto resized = std::find_if(dlg.sizeNotes.begin(), dlg.sizeNotes.end(),
                                      [](const auto& n) { return n.window.cx == 806; });
    // The width alone identifies the resize; reaching end() would make the following reads
    // invalid, hence an assertion that stops the test.
    ASSERT_NE(resized, dlg.sizeNotes.end());
    EXPECT_EQ(resized->window.cy, 627);
    EXPECT_TRUE(resized->link);
    EXPECT_TRUE(resized->logo);
    EXPECT_FALSE(resized->tabs);
    EXPECT_FALSE(resized->pages);
    // Earlier notifications must not have seen tabs or pages either, so the order holds from the
    // first message up to the resize.
    for (auto it = dlg.sizeNotes.begin(); it != resized; ++it) {
        EXPECT_FALSE(it->tabs || it->pages);
    }

    // The notification of the first showing finds every child.
    const auto& last = dlg.sizeNotes.back();
    EXPECT_TRUE(last.link && last.logo && last.tabs && last.pages);
    EXPECT_TRUE(dlg.InitResult());
}

TEST_F(MainWindowTest, ChildrenStandAtTheirPlacesAfterStart) {
    auto& dlg = Start();
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 806);
    EXPECT_EQ(window.Height(), 627);
    CRect client;
    dlg.GetClientRect(&client);

    // The tabs are 173 wide and 16 apart, so their left edges advance by 189: 31, 220, 409, 598.
    // They end at y = 120, where the pages begin. The four pages share one rectangle because they
    // take turns, and its right edge is read from the client area rather than fixed. The link's
    // rectangle overlaps the logo's, which is possible because the link stays hidden.
    const struct {
        const char* name;
        CWnd& child;
        RECT at;
    } places[] = {
        {"tab 1000", dlg.m_tabSsqFuShi, {31, 83, 204, 120}},
        {"tab 1001", dlg.m_tabSsqDanTuo, {220, 83, 393, 120}},
        {"tab 1002", dlg.m_tabQlcFuShi, {409, 83, 582, 120}},
        {"tab 1003", dlg.m_tabQlcDanTuo, {598, 83, 771, 120}},
        {"page 1", dlg.m_pageSsqFuShi, {0, 120, client.Width(), 577}},
        {"page 2", dlg.m_pageSsqDanTuo, {0, 120, client.Width(), 577}},
        {"page 3", dlg.m_pageQlcFuShi, {0, 120, client.Width(), 577}},
        {"page 4", dlg.m_pageQlcDanTuo, {0, 120, client.Width(), 577}},
        {"site link", dlg.m_linkSite, {50, 40, 300, 60}},
        {"logo", dlg.m_btnLogo, {22, 8, 241, 64}},
    };
    for (const auto& place : places) {
        ASSERT_NE(place.child.GetSafeHwnd(), nullptr) << place.name;
        EXPECT_EQ(Describe(ChildRect(place.child)), Describe(place.at)) << place.name;
    }
    // No browser component yet: both strips are left out.
    EXPECT_EQ(dlg.m_pWebTop, nullptr);
    EXPECT_EQ(dlg.m_pWebBottom, nullptr);
}

TEST_F(MainWindowTest, PageOneIsShownAndItsTabDisabled) {
    auto& dlg = Start();
    EXPECT_EQ(dlg.m_nCurPage, 1);
    EXPECT_TRUE(dlg.m_pageSsqFuShi.IsWindowVisible());
    EXPECT_FALSE(dlg.m_pageSsqDanTuo.IsWindowVisible());
    EXPECT_FALSE(dlg.m_pageQlcFuShi.IsWindowVisible());
    EXPECT_FALSE(dlg.m_pageQlcDanTuo.IsWindowVisible());
    // The tab of the page on show is the disabled one, so it cannot be clicked again.
    EXPECT_FALSE(dlg.m_tabSsqFuShi.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_tabSsqDanTuo.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_tabQlcFuShi.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_tabQlcDanTuo.IsWindowEnabled());
}

TEST_F(MainWindowTest, SiteLinkStaysHiddenAndLogoOpensTheSite) {
    auto& dlg = Start();
    EXPECT_FALSE(dlg.m_linkSite.IsWindowVisible());
    EXPECT_EQ(dlg.m_linkSite.GetURL(), kv::SiteBaseUrl());
    EXPECT_EQ(dlg.m_linkSite.GetUnderline(), CHyperLink::ulAlways);

    EXPECT_TRUE(dlg.m_btnLogo.IsWindowVisible());
    EXPECT_EQ(dlg.m_btnLogo.GetURL(), kv::SiteBaseUrl());
    EXPECT_NE(dlg.m_btnLogo.GetBitmapIn(), nullptr);
    EXPECT_EQ(dlg.m_btnLogo.GetBitmapOut(), nullptr);
    EXPECT_NE(dlg.m_btnLogo.GetBtnCursor(), nullptr);

    // Going to another page or minimising and restoring never shows the link.
    dlg.ShowPage(3);
    dlg.ShowWindow(SW_MINIMIZE);
    dlg.ShowWindow(SW_RESTORE);
    kv::app::tests::Pump();
    EXPECT_FALSE(dlg.m_linkSite.IsWindowVisible());
}

TEST_F(MainWindowTest, SystemMenuEndsWithTheTicketWindowAndTheAboutItem) {
    auto& dlg = Start();
    CMenu* menu = dlg.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = menu->GetMenuItemCount();
    ASSERT_GE(count, 3);
    EXPECT_TRUE(menu->GetMenuState(count - 3, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(menu->GetMenuItemID(count - 2), IDM_TICKET_CHECK);
    EXPECT_EQ(menu->GetMenuItemID(count - 1), IDM_ABOUT);
    CString text;
    menu->GetMenuString(count - 2, text, MF_BYPOSITION);
    EXPECT_STREQ(static_cast<LPCTSTR>(text), "号码对奖(&C)...");
    menu->GetMenuString(count - 1, text, MF_BYPOSITION);
    EXPECT_STREQ(static_cast<LPCTSTR>(text), "关于 Kelvora(&A)...");
}

TEST_F(MainWindowTest, ProgramIconIsTheWindowsBigAndSmallIcon) {
    auto& dlg = Start();
    ASSERT_NE(dlg.m_hAppIcon, nullptr);
    // Handles are compared, not pictures: one icon object has to answer for the big, the small and
    // the drag icon.
    EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_GETICON, ICON_BIG, 0)), dlg.m_hAppIcon);
    EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_GETICON, ICON_SMALL, 0)), dlg.m_hAppIcon);
    EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_QUERYDRAGICON, 0, 0)), dlg.m_hAppIcon);
    // The caption artwork names the program; no title text is drawn over it.
    EXPECT_FALSE(dlg.m_bDrawTitle);
}

TEST_F(MainWindowTest, HeaderAndGroundAreDrawnAroundThePages) {
    auto& dlg = Start();
    CBitmap header;
    ASSERT_TRUE(header.LoadBitmap(IDB_HEADER));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    // The previous bitmap is kept so that it can be selected back, since GDI does not delete a
    // bitmap that is still selected into a device context.
    CBitmap* old = memory.SelectObject(&header);

    // Right of the logo, above the tabs: the header picture unscaled.
    for (const POINT p : {POINT{300, 10}, POINT{500, 70}, POINT{790, 110}}) {
        // The same x and y are read from the window and from the bitmap. They agree only if the
        // picture is drawn from the client's top left corner without scaling.
        EXPECT_EQ(ClientPixel(dlg.GetSafeHwnd(), p.x, p.y), memory.GetPixel(p.x, p.y))
            << p.x << ", " << p.y;
    }
    memory.SelectObject(old);

    // Below the pages, the ground.
    CRect client;
    dlg.GetClientRect(&client);
    // Row 585 lies below the pages, which end at 577. The next point is the last pixel of the
    // client area; its width and height are one past the end, hence the - 1.
    EXPECT_EQ(ClientPixel(dlg.GetSafeHwnd(), 400, 585), kGround);
    EXPECT_EQ(ClientPixel(dlg.GetSafeHwnd(), client.Width() - 1, client.Height() - 1), kGround);
}

TEST_F(MainWindowTest, LogoShowsItsBitmapWhole) {
    auto& dlg = Start();
    CBitmap logo;
    ASSERT_TRUE(logo.LoadBitmap(IDB_LOGO));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* old = memory.SelectObject(&logo);
    kv::app::tests::Pump();
    // The logo has no pixel of its transparent colour: every pixel shows.
    Pixels shown{219, 56, {}};
    Pixels bitmap{219, 56, {}};
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 219; ++x) {
            shown.px.push_back(
                kv::host::headless::ReadClientPixel(dlg.m_btnLogo.GetSafeHwnd(), x, y));
            bitmap.px.push_back(memory.GetPixel(x, y));
        }
    }
    memory.SelectObject(old);
    ExpectSamePixels(shown, bitmap);
}

TEST_F(MainWindowTest, MinimisingLaysOutOnAnEmptyClientAndRestoringAgain) {
    auto& dlg = Start();
    dlg.ShowWindow(SW_MINIMIZE);
    kv::app::tests::Pump();
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(ChildRect(dlg.m_pageSsqFuShi).right, client.Width());

    dlg.ShowWindow(SW_RESTORE);
    kv::app::tests::Pump();
    dlg.GetClientRect(&client);
    EXPECT_GT(client.Width(), 700);
    EXPECT_EQ(Describe(ChildRect(dlg.m_pageSsqFuShi)), Describe({0, 120, client.Width(), 577}));
    EXPECT_EQ(Describe(ChildRect(dlg.m_tabQlcDanTuo)), Describe({598, 83, 771, 120}));
}

}  // namespace
