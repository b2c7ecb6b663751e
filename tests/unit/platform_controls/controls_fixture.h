// A desktop for control tests: a top-level parent window that records what
// its controls tell it, spies on the controls' own messages, and drives the
// headless host's pointer, keyboard and clock.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/gdi.h"
#include "platform/wnd/user.h"
#include "tests/support/headless_driver.h"

namespace kv::wnd::controls::tests {

struct Logged {
    HWND hwnd = nullptr;  // who saw the message: the parent or a spied control
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class ControlsTest : public ::testing::Test {
protected:
    static constexpr int kParentX = 100;
    static constexpr int kParentY = 100;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    HWND Create(const char* className, const char* text, DWORD style, int x, int y, int width,
                int height, int id);
    // From now on the control's own messages are recorded too.
    void Spy(HWND control);

    // The WM_COMMAND codes the parent got from control, in order.
    std::vector<WORD> Notifications(HWND control) const;
    // Every recorded message as (window, message) but those of the ignored
    // kinds, which a test names instead of picking the ones it looks at.
    std::vector<std::pair<HWND, UINT>> SequenceIgnoring(std::initializer_list<UINT> ignored) const;
    std::vector<DRAWITEMSTRUCT> DrawItems() const { return drawItems_; }
    void ClearLog();

    // Input through the headless host, each followed by a pump.
    void MoveTo(HWND hwnd, int clientX, int clientY);
    void MoveToScreen(int x, int y);
    void Press();
    void Release();
    void ClickAt(HWND hwnd, int clientX, int clientY);
    void Key(UINT virtualKey, bool alt = false);
    void Pump();
    void Advance(DWORD ms);

    HWND parent_ = nullptr;

    // How the parent answers.
    int measureHeight_ = 0;           // WM_MEASUREITEM; 0 leaves the proposal
    HBRUSH ctlColorBrush_ = nullptr;  // WM_CTLCOLORSTATIC; null: the default
    COLORREF ctlTextColor_ = 0;
    COLORREF ctlBkColor_ = 0;
    HWND relayTo_ = nullptr;  // a tooltip the parent relays its mouse messages to

    std::vector<Logged> log_;
    std::vector<DRAWITEMSTRUCT> drawItems_;
    std::vector<MEASUREITEMSTRUCT> measureItems_;

private:
    static LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT SpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// The number of pixels of color inside rc of the window's client area.
int CountClientPixels(HWND hwnd, const RECT& rc, COLORREF color);
// The box round the pixels of color inside rc; empty when there are none.
RECT ClientPixelBounds(HWND hwnd, const RECT& rc, COLORREF color);

}  // namespace kv::wnd::controls::tests
