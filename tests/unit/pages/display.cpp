/*
 * Forwards to the headless driver, pumping messages after each mouse or key action so that its
 * effects are done before the caller goes on.
 */
#include "tests/unit/pages/display.h"

#include "tests/support/headless_driver.h"

namespace kv::pages::testing::display {

void Start(const kv::res::ResourceModule& resources) {
    kv::headless::Install();
    kv::headless::Reset();
    kv::res::SetResourceModule(&resources);
}

void Pump() {
    kv::headless::PumpMessages();
}

void MovePointer(POINT screen) {
    kv::headless::MoveMouse(screen.x, screen.y);
    Pump();
}

// Moves first so the press lands at the given point, and leaves the button down until ReleaseLeft.
void PressLeft(POINT screen) {
    kv::headless::MoveMouse(screen.x, screen.y);
    kv::headless::MouseDown();
    Pump();
}

void ReleaseLeft(POINT screen) {
    kv::headless::MoveMouse(screen.x, screen.y);
    kv::headless::MouseUp();
    Pump();
}

void PressKey(UINT virtualKey) {
    kv::headless::KeyPress(virtualKey);
    Pump();
}

COLORREF ScreenPixel(POINT screen) {
    return kv::headless::ReadScreenPixel(screen.x, screen.y);
}

}  // namespace kv::pages::testing::display
