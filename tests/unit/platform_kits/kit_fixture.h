// A plain dialog holding one push button and one static text, on the
// headless display, with test images for the button and a stand-in desktop
// that records what the kits ask of it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/afx.h"
#include "platform/kits/kit_desktop.h"

namespace kv::kits::tests {

constexpr UINT kDialogId = 1;
constexpr int kButtonId = 100;
constexpr int kLinkId = 101;
constexpr int kOtherButtonId = 102;
constexpr char kLinkText[] = "链接文字 Link";

// Bitmaps: 24 x 12, red with a pure-green block at 8..15 x 4..7; and 24 x 12 blue.
constexpr int kRedPicture = 1;
constexpr int kBluePicture = 2;
constexpr SIZE kPictureSize{24, 12};
constexpr RECT kGreenBlock{8, 4, 16, 8};
constexpr int kCursorId = 3;
constexpr int kMissingId = 99;

// What the desktop was asked, and what it answers.
class FakeDesktop : public KitDesktop {
public:
    bool OpenAddress(const std::string& address, std::string& reason) override;
    bool OpenAsWebPage(const std::string& address, std::string& reason) override;
    void Warn(HWND owner, const std::string& text) override;

    bool schemeHandlerWorks = true;
    bool pageHandlerWorks = true;
    // "scheme <address>" or "page <address>", in order.
    std::vector<std::string> calls;
    std::vector<std::string> warnings;
};

// The test dialog: it records the click notifications it receives.
class KitDialog : public CDialog {
public:
    KitDialog() : CDialog(kDialogId, nullptr) {}
    std::vector<int> clicked;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class KitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    KitDialog dialog_;
    FakeDesktop desktop_;
};

// Runs every queued message and pending paint.
void Pump();
// The pointer over a point of a window's client area; a left click there.
void MoveTo(CWnd& wnd, POINT client);
void ClickAt(CWnd& wnd, POINT client);
// The pointer somewhere over no window of the program.
void MoveAway();
// The colour shown at a point of a window's client area.
COLORREF PixelAt(CWnd& wnd, int x, int y);

}  // namespace kv::kits::tests
