// The kit tests on the headless display.
#include <gtest/gtest.h>

#include "tests/support/headless_driver.h"
#include "tests/unit/platform_kits/kit_fixture.h"

namespace kv::kits::test {
namespace {

// Installs the headless display once, before the first test creates a window.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { kv::headless::Install(); }
};

// Registered while globals are initialised, so it is in place before the tests run. GoogleTest
// owns the object and deletes it.
const auto* const g_display = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

}  // namespace

void Pump() {
    kv::headless::PumpMessages();
}

// The point is passed by value, so converting it to screen coordinates leaves the caller's copy
// alone.
void MoveTo(CWnd& wnd, POINT client) {
    wnd.ClientToScreen(&client);
    kv::headless::MoveMouse(client.x, client.y);
    Pump();
}

void ClickAt(CWnd& wnd, POINT client) {
    wnd.ClientToScreen(&client);
    kv::headless::Click(client.x, client.y);
    Pump();
}

void MoveAway() {
    kv::headless::MoveMouse(kv::headless::kScreenWidth - 1, kv::headless::kScreenHeight - 1);
    Pump();
}

COLORREF PixelAt(CWnd& wnd, int x, int y) {
    Pump();
    return kv::headless::ReadClientPixel(wnd.GetSafeHwnd(), x, y);
}

}  // namespace kv::kits::test
