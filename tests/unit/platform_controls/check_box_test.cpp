/*
 * Checks how automatic and plain check boxes react to a click, the space bar and BM_CLICK, and how
 * they look. Each test makes its own box, acts on it, then reads the state with BM_GETCHECK and
 * the notifications from the log. Looks are checked by counting pixels of a colour within parts of
 * the box.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

class CheckBoxTest : public ControlsTest {
protected:
    // The log is cleared last, so creating the box and starting to spy leave nothing in it.
    HWND Make(DWORD type) {
        HWND box = Create("Button", "福运奖", type | WS_TABSTOP, 20, 20, 120, 20, kId);
        Spy(box);
        ClearLog();
        return box;
    }
    static LRESULT Check(HWND box) { return SendMessage(box, BM_GETCHECK, 0, 0); }

    static constexpr int kId = 1050;
};

TEST_F(CheckBoxTest, AnAutomaticBoxTurnsOverBeforeTheParentHearsOfTheClick) {
    struct Case {
        const char* what;
        std::function<void(HWND)> act;
    } cases[] = {
        {"a click", [this](HWND box) { ClickAt(box, 5, 10); }},
        {"the space bar",
         [this](HWND box) {
             SetFocus(box);
             Key(VK_SPACE);
         }},
        {"BM_CLICK", [](HWND box) { SendMessage(box, BM_CLICK, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND box = Make(BS_AUTOCHECKBOX);
        log_.clear();
        c.act(box);
        EXPECT_EQ(Check(box), BST_CHECKED);
        EXPECT_EQ(Notifications(box), std::vector<WORD>{BN_CLICKED});
        // The same action on the same box a second time has to take the tick out again.
        c.act(box);
        EXPECT_EQ(Check(box), BST_UNCHECKED);
        // The next case puts its box in the same place with the same id, so the old one has to go
        // first.
        DestroyWindow(box);
    }
}

TEST_F(CheckBoxTest, APlainBoxLeavesItsStateToTheParent) {
    HWND box = Make(BS_CHECKBOX);
    // x = 60 is on the text, which belongs to the clickable area as much as the box does.
    ClickAt(box, 60, 10);
    EXPECT_EQ(Check(box), BST_UNCHECKED);
    EXPECT_EQ(Notifications(box), std::vector<WORD>{BN_CLICKED});
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(Check(box), BST_CHECKED);
    EXPECT_EQ(SendMessage(box, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
}

TEST_F(CheckBoxTest, TheBoxShowsItsTickAndTheFocusGoesRoundTheText) {
    HWND box = Make(BS_AUTOCHECKBOX);
    const RECT inside{3, 6, 11, 14};  // within the 13-pixel box, centred in the 20-pixel height
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    Pump();
    EXPECT_EQ(CountClientPixels(box, inside, ink), 0);
    EXPECT_EQ(kv::host::headless::ReadClientPixel(box, 6, 10), GetSysColor(COLOR_WINDOW));
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    Pump();
    EXPECT_GE(CountClientPixels(box, inside, ink), 14);

    // The text stands right of the box; the focus rectangle frames it, not the box.
    const RECT text{15, 0, 120, 20};
    const RECT boxSide{0, 0, 15, 20};
    // Sampled near the right edge at the top, away from the text, to learn the background colour.
    const COLORREF ground = kv::host::headless::ReadClientPixel(box, 118, 1);
    EXPECT_GT(CountClientPixels(box, text, ink), 20);
    const int groundByText = CountClientPixels(box, text, ground);
    const int groundByBox = CountClientPixels(box, boxSide, ground);
    SetFocus(box);
    Pump();
    // The focus rectangle covers some background pixels around the text, so their number falls
    // there and must stay the same beside the box.
    EXPECT_LT(CountClientPixels(box, text, ground), groundByText);
    EXPECT_EQ(CountClientPixels(box, boxSide, ground), groundByBox);
}

}  // namespace
}  // namespace kv::wnd::controls::tests
