// The About item of the system menu, the About box, and Escape on the main
// window.
#include "app/about_dlg.h"
#include "platform/kits/kit_desktop.h"
#include "res/site_address.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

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

class SystemCommandTest : public MainWindowTest, public ::testing::WithParamInterface<UINT> {};

TEST_P(SystemCommandTest, AboutCommandWithAnyLowBitsOpensTheAboutBox) {
    auto& dlg = Start();
    std::string caption;
    dlg.RunPosted([&] {
        HWND box = OpenAboutBox(dlg.GetSafeHwnd());
        if (box != nullptr) {
            caption = WindowText(box);
            ::EndDialog(box, IDCANCEL);
        }
    });
    dlg.SendMessage(WM_SYSCOMMAND, GetParam(), 0);
    app_test::Pump();
    EXPECT_EQ(caption, "关于 Kelvora");
    EXPECT_TRUE(dlg.IsWindowEnabled());
}

INSTANTIATE_TEST_SUITE_P(LowBits, SystemCommandTest,
                         ::testing::Values(0x10u, 0x11u, 0x13u, 0x18u, 0x1Fu));

TEST_F(MainWindowTest, OtherSystemCommandsOpenNoAboutBox) {
    auto& dlg = Start();
    bool opened = false;
    dlg.RunPosted([&] { opened = OpenAboutBox(dlg.GetSafeHwnd()) != nullptr; });
    dlg.SendMessage(WM_SYSCOMMAND, 0x20, 0);
    app_test::Pump();
    EXPECT_FALSE(opened);
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersionAndTheLinkAndEnterClosesIt) {
    auto& dlg = Start();
    std::string version, linkText, linkUrl;
    int underline = 0;
    HWND box = nullptr;
    dlg.RunPosted([&] {
        box = OpenAboutBox(dlg.GetSafeHwnd());
        if (box == nullptr) {
            ADD_FAILURE() << "no About box";
            return;
        }
        for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (WindowText(child).starts_with("Kelvora")) {
                version = WindowText(child);
            }
        }
        HWND link = ::GetDlgItem(box, IDC_ABOUT_LINK);
        linkText = WindowText(link);
        if (auto* kit = dynamic_cast<CHyperLink*>(CWnd::FromHandle(link))) {
            linkUrl = kit->GetURL();
            underline = kit->GetUnderline();
        }
        // The OK button has the focus; Enter ends the box through it.
        app_test::PressKey(VK_RETURN);
        dlg.RunPosted([&] {
            if (::IsWindow(box)) {
                ADD_FAILURE() << "Enter left the About box open";
                ::EndDialog(box, IDCANCEL);
            }
        });
    });
    dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUT, 0);
    app_test::Pump();

    EXPECT_EQ(version, "Kelvora1.0 版");
    EXPECT_EQ(linkText, "Tesvane-福利彩票模拟购买平台");
    EXPECT_EQ(linkUrl, kelvora::SiteBaseUrl());
    EXPECT_EQ(underline, CHyperLink::ulAlways);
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

TEST_F(MainWindowTest, AboutLinkIsUnvisitedAtEveryOpening) {
    auto& dlg = Start();
    OpensEverything desktop;
    kv::kits::SetKitDesktop(&desktop);
    std::vector<BOOL> visitedBefore;
    auto clickLinkAndClose = [&] {
        HWND box = OpenAboutBox(dlg.GetSafeHwnd());
        if (box == nullptr) {
            ADD_FAILURE() << "no About box";
            return;
        }
        auto* kit = dynamic_cast<CHyperLink*>(CWnd::FromHandle(::GetDlgItem(box, IDC_ABOUT_LINK)));
        if (kit == nullptr) {
            ADD_FAILURE() << "the About box has no link";
            ::EndDialog(box, IDCANCEL);
            return;
        }
        visitedBefore.push_back(kit->GetVisited());
        for (int i = 0; i < 2; ++i) {
            CRect rc;
            kit->GetClientRect(&rc);
            app_test::ClickClient(kit->GetSafeHwnd(), rc.CenterPoint());
        }
        EXPECT_TRUE(kit->GetVisited());
        EXPECT_EQ(kit->GetTextColour(), kit->GetVisitedColour());
        ::EndDialog(box, IDOK);
    };
    for (int opening = 0; opening < 2; ++opening) {
        dlg.RunPosted(clickLinkAndClose);
        dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUT, 0);
        app_test::Pump();
    }
    kv::kits::SetKitDesktop(nullptr);

    EXPECT_EQ(visitedBefore, (std::vector<BOOL>{FALSE, FALSE}));
    const std::string site(kelvora::SiteBaseUrl());
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{site, site, site, site}));
}

TEST_F(MainWindowTest, WithoutItsTemplateTheAboutBoxDoesNotOpen) {
    auto& dlg = Start();
    Resources().HideDialog(IDD_ABOUTBOX);
    bool opened = false;
    dlg.RunPosted([&] { opened = OpenAboutBox(dlg.GetSafeHwnd()) != nullptr; });
    dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUT, 0);
    app_test::Pump();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(dlg.IsWindowEnabled());
}

TEST_F(MainWindowTest, EscapeEndsTheMainWindow) {
    InspectableKelvoraDlg dlg;
    dlg.afterInit = [](InspectableKelvoraDlg& d) {
        d.RunPosted([&d] {
            app_test::PressKey(VK_ESCAPE);
            // Should Escape not end it, this does, so the test ends.
            d.RunPosted([&d] { d.EndDialog(IDABORT); });
        });
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

}  // namespace
