/*
 * Passes the tests' wishes on to the headless display, adding a Pump where a caller needs the
 * effect at once: a press, a release and a pixel read are pumped, while a click or a key only
 * takes effect at the caller's next Pump.
 */
#include "tests/unit/app/app_driver.h"

#include "tests/support/headless_driver.h"

namespace kv::app::tests {

void StartHeadlessDisplay() {
    kv::host::headless::Install();
}

void Pump() {
    kv::host::headless::PumpMessages();
}

void ClickClient(HWND window, POINT client) {
    ::ClientToScreen(window, &client);
    kv::host::headless::Click(client.x, client.y);
}

void PressLeft(POINT screen) {
    // The pointer moves first, because the button event carries no position.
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
}

COLORREF ClientPixel(HWND window, int x, int y) {
    Pump();
    return kv::host::headless::ReadClientPixel(window, x, y);
}

int MoveDrags(HWND topLevel) {
    // A window without a native one answers -1, which differs from 0, a window never dragged.
    const auto* native = kv::host::headless::NativeOf(topLevel);
    return native != nullptr ? native->moveDrags : -1;
}

void SetDesktopFontReadable(bool readable) {
    kv::host::headless::SetDesktopFontAvailable(readable);
}

void WhenIdle(std::function<void()> step) {
    kv::host::headless::WhenIdle(std::move(step));
}

}  // namespace kv::app::tests
