/*
 * Supplies the dialog and the recording desktop that the kit tests share. A click reaches
 * KitDialog as a notification and is noted before normal handling, while the kits' requests end up
 * in FakeDesktop's lists, whether they succeed or not.
 */
#include "tests/unit/platform_kits/kit_fixture.h"

#include "tests/unit/platform_kits/kit_resources.h"

namespace kv::kits::tests {

bool FakeDesktop::OpenAddress(const std::string& address, std::string& reason) {
    calls.push_back("scheme " + address);
    if (!schemeHandlerWorks) {
        reason = "no handler for the scheme";
    }
    return schemeHandlerWorks;
}

bool FakeDesktop::OpenAsWebPage(const std::string& address, std::string& reason) {
    calls.push_back("page " + address);
    if (!pageHandlerWorks) {
        reason = "no web browser";
    }
    return pageHandlerWorks;
}

void FakeDesktop::Warn(HWND, const std::string& text) {
    warnings.push_back(text);
}

BOOL KitDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        clicked.push_back(LOWORD(wParam));
    }
    return CDialog::OnCommand(wParam, lParam);
}

void KitTest::SetUp() {
    // Resources must be in place before Create looks for the dialog template.
    kv::res::SetResourceModule(&KitResources());
    SetKitDesktop(&desktop_);
    ASSERT_TRUE(dialog_.Create(kDialogId, nullptr));
    Pump();
}

void KitTest::TearDown() {
    MoveAway();
    dialog_.DestroyWindow();
    Pump();
    // desktop_ dies with the fixture, so the kits must let go of it here.
    SetKitDesktop(nullptr);
}

}  // namespace kv::kits::tests
