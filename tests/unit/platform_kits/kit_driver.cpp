// The kit tests on the headless display.
#include <gtest/gtest.h>

#include "tests/support/headless_driver.h"
#include "tests/unit/platform_kits/kit_fixture.h"

namespace kv::kits::tests {
namespace {

// Installs the headless display before the first test runs, as the tests create windows.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { kv::host::headless::Install(); }
};

// The initialiser runs before main, so the environment is registered in time. GoogleTest owns the
// object and deletes it.
const auto* const g_display = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

}  // namespace

void Pump() {
    kv::host::headless::PumpMessages();
}

void MoveTo(CWnd& wnd, POINT client) {
    // The point is a copy, converted because the mouse works in screen coordinates.
    wnd.ClientToScreen(&client);
    kv::host::headless::MoveMouse(client.x, client.y);
    Pump();
}

void ClickAt(CWnd& wnd, POINT client) {
    wnd.ClientToScreen(&client);
    kv::host::headless::Click(client.x, client.y);
    Pump();
}

void MoveAway() {
    kv::host::headless::MoveMouse(kv::host::headless::kScreenWidth - 1,
                                  kv::host::headless::kScreenHeight - 1);
    Pump();
}

COLORREF PixelAt(CWnd& wnd, int x, int y) {
    // Pending paints must finish first, or the pixel could be an old one.
    Pump();
    return kv::host::headless::ReadClientPixel(wnd.GetSafeHwnd(), x, y);
}

}  // namespace kv::kits::tests
