/*
 * Passes mouse, key and pixel requests to the headless host, and pumps after each input so the
 * page has handled it before the next step or before ScreenPixel reads the result.
 */
#include "tests/unit/pages/display.h"

#include "tests/support/headless_driver.h"

namespace kv::pages::tests::display {

void Start(const kv::res::ResourceModule& resources) {
    kv::host::headless::Install();
    kv::host::headless::Reset();
    kv::res::SetResourceModule(&resources);
}

void Pump() {
    kv::host::headless::PumpMessages();
}

void MovePointer(POINT screen) {
    kv::host::headless::MoveMouse(screen.x, screen.y);
    Pump();
}

void PressLeft(POINT screen) {
    // The pointer moves first so the button goes down at this point, wherever it was before.
    kv::host::headless::MoveMouse(screen.x, screen.y);
    kv::host::headless::MouseDown();
    Pump();
}

void ReleaseLeft(POINT screen) {
    kv::host::headless::MoveMouse(screen.x, screen.y);
    kv::host::headless::MouseUp();
    Pump();
}

void PressKey(UINT virtualKey) {
    kv::host::headless::KeyPress(virtualKey);
    Pump();
}

COLORREF ScreenPixel(POINT screen) {
    return kv::host::headless::ReadScreenPixel(screen.x, screen.y);
}

}  // namespace kv::pages::tests::display
