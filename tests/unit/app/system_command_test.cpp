// The About item of the system menu, the About box, and Escape on the main
// window. Inside a modal loop the test acts through idle steps.
#include "app/about_dlg.h"
#include "platform/kits/kit_desktop.h"
#include "res/site_address.h"
#include "tests/support/headless_driver.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

using kv::app::tests::WhenIdle;

std::string WindowText(HWND hwnd) {
    char text[256] = {};
    ::GetWindowText(hwnd, text, sizeof(text));
    return text;
}

// The About box open now, if any: the active window when it is not the main one.
HWND OpenAboutBox(HWND main) {
    HWND active = ::GetActiveWindow();
    return active != nullptr && active != main ? active : nullptr;
}

// As a click on a Cancel button would: the framework ends its own modal loop.
void CloseBox(HWND box, int id = IDCANCEL) {
    ::SendMessage(box, WM_COMMAND, id, 0);
}

CHyperLink* AboutLink(HWND box) {
    return dynamic_cast<CHyperLink*>(CWnd::FromHandlePermanent(::GetDlgItem(box, IDC_ABOUT_LINK)));
}

class SystemCommandTest : public MainWindowTest, public ::testing::WithParamInterface<UINT> {};

TEST_P(SystemCommandTest, AboutCommandWithAnyLowBitsOpensTheAboutBox) {
    auto& dlg = Start();
    std::string caption;
    bool mainEnabled = true;
    WhenIdle([&] {
        HWND box = OpenAboutBox(dlg.GetSafeHwnd());
        ASSERT_NE(box, nullptr);
        caption = WindowText(box);
        mainEnabled = dlg.IsWindowEnabled();
        CloseBox(box);
    });
    dlg.SendMessage(WM_SYSCOMMAND, GetParam(), 0);
    kv::app::tests::Pump();
    EXPECT_EQ(caption, "关于 Kelvora");
    // While the box is open the main window takes no input.
    EXPECT_FALSE(mainEnabled);
    EXPECT_TRUE(dlg.IsWindowEnabled());
}

INSTANTIATE_TEST_SUITE_P(LowBits, SystemCommandTest,
                         ::testing::Values(0x10u, 0x11u, 0x13u, 0x18u, 0x1Fu));

TEST_F(MainWindowTest, OtherSystemCommandsOpenNoAboutBox) {
    auto& dlg = Start();
    dlg.SendMessage(WM_SYSCOMMAND, 0x30, 0);
    kv::app::tests::Pump();
    EXPECT_EQ(OpenAboutBox(dlg.GetSafeHwnd()), nullptr);
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersionAndTheLinkAndEnterClosesIt) {
    auto& dlg = Start();
    std::string version, linkText, linkUrl;
    int underline = 0;
    BOOL visited = TRUE;
    WhenIdle([&] {
        HWND box = OpenAboutBox(dlg.GetSafeHwnd());
        ASSERT_NE(box, nullptr);
        for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (WindowText(child).starts_with("Kelvora")) {
                version = WindowText(child);
            }
        }
        linkText = WindowText(::GetDlgItem(box, IDC_ABOUT_LINK));
        if (CHyperLink* link = AboutLink(box)) {
            linkUrl = link->GetURL();
            underline = link->GetUnderline();
            visited = link->GetVisited();
        }
        // The OK button has the focus; Enter ends the box through it.
        kv::app::tests::PressKey(VK_RETURN);
    });
    dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUT, 0);
    kv::app::tests::Pump();

    EXPECT_EQ(version, "Kelvora1.0 版");
    EXPECT_EQ(linkText, "Tesvane-福利彩票模拟购买平台");
    EXPECT_EQ(linkUrl, kv::SiteBaseUrl());
    EXPECT_EQ(underline, CHyperLink::ulAlways);
    EXPECT_FALSE(visited);
}

class OpensEverything : public kv::kits::KitDesktop {
public:
    bool OpenAddress(const std::string& address, std::string&) override {
        opened.push_back(address);
        return true;
    }
    bool OpenAsWebPage(const std::string&, std::string&) override { return false; }
    void Warn(HWND, const std::string&) override {}
    std::vector<std::string> opened;
};

TEST_F(MainWindowTest, AboutLinkOpensTheSiteAtEveryClickAndIsUnvisitedAtEveryOpening) {
    auto& dlg = Start();
    OpensEverything desktop;
    kv::kits::SetKitDesktop(&desktop);
    std::vector<BOOL> visited;  // at opening, then after the two clicks
    HWND box = nullptr;
    auto clickLink = [&] {
        CRect rc;
        AboutLink(box)->GetClientRect(&rc);
        kv::app::tests::ClickClient(AboutLink(box)->GetSafeHwnd(), rc.CenterPoint());
    };
    for (int opening = 0; opening < 2; ++opening) {
        WhenIdle([&] {
            box = OpenAboutBox(dlg.GetSafeHwnd());
            ASSERT_NE(AboutLink(box), nullptr);
            visited.push_back(AboutLink(box)->GetVisited());
            clickLink();
        });
        WhenIdle([&] {
            // A click of its own, not the second half of a double click.
            kv::host::headless::AdvanceTime(2000);
            clickLink();
        });
        WhenIdle([&] {
            visited.push_back(AboutLink(box)->GetVisited());
            CloseBox(box, IDOK);
        });
        dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUT, 0);
        kv::app::tests::Pump();
    }
    kv::kits::SetKitDesktop(nullptr);

    EXPECT_EQ(visited, (std::vector<BOOL>{FALSE, TRUE, FALSE, TRUE}));
    const std::string site(kv::SiteBaseUrl());
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{site, site, site, site}));
}

TEST_F(MainWindowTest, WithoutItsTemplateTheAboutBoxDoesNotOpen) {
    auto& dlg = Start();
    Resources().HideDialog(IDD_ABOUTBOX);
    dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUT, 0);
    kv::app::tests::Pump();
    EXPECT_EQ(OpenAboutBox(dlg.GetSafeHwnd()), nullptr);
    EXPECT_TRUE(dlg.IsWindowEnabled());
}

TEST_F(MainWindowTest, EscapeEndsTheMainWindow) {
    InspectableKelvoraDlg dlg;
    WhenIdle([] { kv::app::tests::PressKey(VK_ESCAPE); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

}  // namespace
