// The application object: the skin font, the main window run modally, and
// the end of the program when it closes.
#include "app/kelvora_app.h"
#include "app/kelvora_dlg.h"
#include "skin/skin_font.h"
#include "tests/unit/app/app_driver.h"
#include "tests/unit/app/app_test_resources.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTest, RunsTheMainWindowUntilItClosesAndAnswersFalse) {
    kv::res::SetResourceModule(&TestResources());
    g_skinFont.DeleteObject();
    bool mainWindowShown = false;
    bool skinFontMade = false;
    kv::app::tests::WhenIdle([&] {
        CWnd* main = AfxGetMainWnd();
        mainWindowShown = dynamic_cast<CKelvoraDlg*>(main) != nullptr && main->IsWindowVisible();
        skinFontMade = g_skinFont.GetSafeHandle() != nullptr;
        kv::app::tests::PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(AfxGetApp()->InitInstance());
    EXPECT_TRUE(mainWindowShown);
    EXPECT_TRUE(skinFontMade);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

}  // namespace
