#include "tests/unit/skin/skin_fixture.h"

#include <memory>

#include "skin/skin_font.h"
#include "tests/support/headless_driver.h"

SkinTest::SkinTest() {
    static const bool installed = [] {
        kv::host::headless::Install();
        return true;
    }();
    (void)installed;
    kv::host::headless::Reset();
    kv::res::SetResourceModule(&TheTestResources());
    TheTestResources().ShowAllBitmaps();
    if (g_skinFont.m_hObject == nullptr) {
        LOGFONT lf{};
        ::SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
        g_skinFont.CreateFontIndirect(&lf);
    }
}

void SkinTest::TearDown() {
    kv::host::headless::Reset();
}

void Pump() {
    kv::host::headless::PumpMessages();
}

void MoveMouse(POINT screen) {
    kv::host::headless::MoveMouse(screen.x, screen.y);
}

void MoveMouse(HWND window, int windowX, int windowY) {
    MoveMouse(WindowToScreen(window, windowX, windowY));
}

void LeftDown() {
    kv::host::headless::MouseDown();
}

void LeftUp() {
    kv::host::headless::MouseUp();
}

void LetTimePass() {
    kv::host::headless::AdvanceTime(1000);
}

POINT WindowToScreen(HWND window, int x, int y) {
    RECT rc{};
    ::GetWindowRect(window, &rc);
    // For a window at (60, 50), the point (384, 13) becomes (444, 63).
    return POINT{rc.left + x, rc.top + y};
}

Pixels ReadWindow(HWND window) {
    Pump();
    std::unique_ptr<kv::draw::Surface> shot = kv::host::headless::Screenshot(window);
    Pixels out;
    if (!shot) {
        return out;
    }
    out.width = shot->Width();
    out.height = shot->Height();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.px.push_back(shot->Pixel(x, y));
        }
    }
    return out;
}
