/*
 * Forwards the app tests' actions to the in-memory host, so the tests need not call it directly.
 * PressLeft, ReleaseLeft and ClientPixel pump the queue themselves, while ClickClient and PressKey
 * do not call Pump.
 */
#include "tests/unit/app/app_driver.h"

#include "tests/support/headless_driver.h"

namespace app_test {

void StartHeadlessDisplay() {
    kv::headless::Install();
}

void Pump() {
    kv::headless::PumpMessages();
}

void ClickClient(HWND window, POINT client) {
    ::ClientToScreen(window, &client);
    kv::headless::Click(client.x, client.y);
}

void PressLeft(POINT screen) {
    // The pointer moves first, so the button goes down at the given point.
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
}

COLORREF ClientPixel(HWND window, int x, int y) {
    // Pending paints must be presented first, or the pixel could show an older state.
    Pump();
    return kv::headless::ReadClientPixel(window, x, y);
}

int MoveDrags(HWND topLevel) {
    const auto* native = kv::headless::NativeOf(topLevel);
    // -1 marks a window without a native window, as distinct from one with 0 drags.
    return native != nullptr ? native->moveDrags : -1;
}

void SetDesktopFontReadable(bool readable) {
    kv::headless::SetDesktopFontAvailable(readable);
}

void WhenIdle(std::function<void()> step) {
    kv::headless::WhenIdle(std::move(step));
}

}  // namespace app_test
