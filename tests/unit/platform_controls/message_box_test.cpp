/*
 * Inspects a modal message box from inside its own message loop. MessageBox returns only once the
 * box is closed, so a test first queues a step with WhenIdle; the step runs while the box is up,
 * examines it and presses the key that ends it. LookThenPress copies its findings into seen_,
 * which the test checks after the call. Queuing has to come before MessageBox, or no key would
 * arrive to close the box.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/wnd/controls/message_box.h"
#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

// Holds at most 127 bytes of text; anything longer is cut.
std::string TextOf(HWND hwnd) {
    char buffer[128] = {};
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

class MessageBoxTest : public ControlsTest {
protected:
    // What the box looked like while it was up.
    struct Seen {
        HWND box = nullptr;
        std::string caption;
        std::string text;
        std::string button;
        // Starts as true so that a look that never ran fails the check for a disabled owner.
        bool ownerEnabled = true;
        int warningPixels = 0;
        COLORREF besideTheSign = 0;
    };

    // Queues a look at the box, then the key that should close it.
    void LookThenPress(UINT key) {
        // The key is captured by value because this function has returned by the time the step
        // runs.
        kv::host::headless::WhenIdle([this, key] {
            Seen s;
            // MessageBox does not hand out its window, so the box is found as the active one.
            s.box = GetActiveWindow();
            s.caption = TextOf(s.box);
            s.text = TextOf(GetDlgItem(s.box, 0xFFFF));
            s.button = TextOf(GetDlgItem(s.box, IDOK));
            s.ownerEnabled = IsWindowEnabled(parent_) != FALSE;
            RECT client;
            GetClientRect(s.box, &client);
            s.warningPixels = CountClientPixels(s.box, RECT{0, 0, 60, 60}, RGB(255, 255, 0));
            RECT sign;
            GetWindowRect(GetDlgItem(s.box, 0x14), &sign);
            // The sign's top left corner lies outside its shape, so the box's background must show
            // through there.
            s.besideTheSign = kv::host::headless::ReadScreenPixel(sign.left, sign.top);
            // Stored before the key press, which leads to the box being destroyed.
            seen_ = s;
            kv::host::headless::KeyPress(key);
        });
    }

    Seen seen_;
};

TEST_F(MessageBoxTest, ShowsTheTextOverADisabledOwnerAndEnterClosesIt) {
    LookThenPress(VK_RETURN);
    const int result = MessageBox(parent_, "Unable to open hyperlink: no handler", "错误",
                                  MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(result, IDOK);
    // Zero means the queued look has run and nothing is left over for a later box.
    EXPECT_EQ(kv::host::headless::PendingSteps(), 0u);
    ASSERT_NE(seen_.box, nullptr);
    EXPECT_NE(seen_.box, parent_);
    EXPECT_EQ(seen_.caption, "错误");
    EXPECT_EQ(seen_.text, "Unable to open hyperlink: no handler");
    EXPECT_EQ(seen_.button, "确定");
    EXPECT_FALSE(seen_.ownerEnabled);
    EXPECT_GT(seen_.warningPixels, 100);  // the warning sign
    EXPECT_EQ(seen_.besideTheSign, GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(IsWindow(seen_.box));
    EXPECT_TRUE(IsWindowEnabled(parent_));
    EXPECT_EQ(kv::host::headless::BeepCount(), 1);
}

TEST_F(MessageBoxTest, EscapeAnswersOkToo) {
    LookThenPress(VK_ESCAPE);
    // A null caption falls back to the default "错误". With OK as the sole button, Escape returns
    // IDOK, not IDCANCEL. Without an icon flag there is neither sign nor beep.
    EXPECT_EQ(MessageBox(parent_, "text", nullptr, MB_OK), IDOK);
    EXPECT_EQ(seen_.caption, "错误");
    EXPECT_EQ(seen_.warningPixels, 0);
    EXPECT_EQ(kv::host::headless::BeepCount(), 0);
}

TEST_F(MessageBoxTest, LongTextWidensAndWrapsTheBoxWithinTheScreen) {
    // Has its own step because it measures the box instead of reading its controls.
    kv::host::headless::WhenIdle([this] {
        RECT rc;
        GetWindowRect(GetActiveWindow(), &rc);
        seen_.box = GetActiveWindow();
        EXPECT_GT(rc.right - rc.left, 300);
        EXPECT_LT(rc.right - rc.left, 600);
        EXPECT_GE(rc.left, 0);
        EXPECT_LE(rc.right, kv::host::headless::kScreenWidth);
        kv::host::headless::KeyPress(VK_RETURN);
    });
    // The run of 60 letters has no place to break, which pushes the width past 300, while the
    // words after it must wrap to keep the box under 600.
    std::string text(60, 'x');
    text += " a long reason for the failure that does not fit on one line of the box at all";
    EXPECT_EQ(MessageBox(parent_, text.c_str(), "t", MB_OK | MB_ICONWARNING), IDOK);
    EXPECT_NE(seen_.box, nullptr);
}

}  // namespace
}  // namespace kv::wnd::controls::tests
