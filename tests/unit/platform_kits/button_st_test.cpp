// The button kit: its picture with the transparent colour, the second
// picture while the mouse is away, its cursor, and the address it opens.
#include "platform/kits/button_st.h"

#include "tests/unit/platform_kits/kit_fixture.h"

namespace kv::kits::tests {
namespace {

// Larger than the 24 x 12 picture in both directions, so a margin of bare face surrounds it: the
// picture starts at ((40 - 24) / 2, (20 - 12) / 2) = (8, 4).
constexpr SIZE kButtonSize{40, 20};
// Where the centred picture's top-left corner falls in the button.
constexpr POINT kPictureAt{(kButtonSize.cx - kPictureSize.cx) / 2,
                           (kButtonSize.cy - kPictureSize.cy) / 2};

// Turns the dialog's push button into a CButtonST for each test. Tests change it, pump so that it
// repaints, and then read its pixels.
class ButtonTest : public KitTest {
protected:
    void SetUp() override {
        // The base creates the dialog, which must exist before one of its controls can be
        // subclassed.
        KitTest::SetUp();
        ASSERT_TRUE(button_.SubclassDlgItem(kButtonId, &dialog_));
        // Sets the size in pixels, since the template's dialog units depend on the font and would
        // make the picture's position vary.
        button_.MoveWindow(10, 10, kButtonSize.cx, kButtonSize.cy);
        Pump();
    }

    // The colour of the picture's pixel (x, y) as the button shows it.
    COLORREF Shown(int x, int y) { return PixelAt(button_, kPictureAt.x + x, kPictureAt.y + y); }

    CButtonST button_;
};

TEST_F(ButtonTest, ShowsItsPictureCentredWithTheFaceThroughTheTransparentColour) {
    ASSERT_EQ(button_.SetBitmaps(kRedPicture, RGB(0, 255, 0)), DWORD{CButtonST::BTNST_OK});
    Pump();
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(Shown(0, 0), RGB(255, 0, 0));
    // Checking the opposite corner as well shows that the picture is drawn at its own size,
    // neither stretched nor cut.
    EXPECT_EQ(Shown(kPictureSize.cx - 1, kPictureSize.cy - 1), RGB(255, 0, 0));
    EXPECT_EQ(Shown(kGreenBlock.left, kGreenBlock.top), face);
    EXPECT_EQ(Shown(kGreenBlock.right - 1, kGreenBlock.bottom - 1), face);
    // The block's right edge is exclusive, so column 16 is already red again.
    EXPECT_EQ(Shown(kGreenBlock.right, kGreenBlock.top), RGB(255, 0, 0));
    // This point lies in the margin, outside the picture.
    EXPECT_EQ(PixelAt(button_, 1, 1), face);
}

TEST_F(ButtonTest, WithAnotherTransparentColourEveryPixelShows) {
    // No pixel of the picture has this colour, so nothing is left out and the green block shows as
    // it is.
    button_.SetBitmaps(kRedPicture, RGB(1, 2, 3));
    Pump();
    EXPECT_EQ(Shown(kGreenBlock.left, kGreenBlock.top), RGB(0, 255, 0));
    EXPECT_EQ(Shown(0, 0), RGB(255, 0, 0));
}

TEST_F(ButtonTest, OnePictureShowsWhetherOrNotTheMouseIsOver) {
    button_.SetBitmaps(kRedPicture, RGB(0, 255, 0));
    // The point (2, 2) is in the margin: the whole button counts as under the mouse, not just its
    // picture.
    MoveTo(button_, POINT{2, 2});
    EXPECT_TRUE(button_.IsMouseOver());
    EXPECT_EQ(Shown(0, 0), RGB(255, 0, 0));
    MoveAway();
    EXPECT_EQ(Shown(0, 0), RGB(255, 0, 0));
}

// The first picture belongs to the mouse being over the button and the second to it being away, so
// the button starts out blue.
TEST_F(ButtonTest, SecondPictureShowsWhileTheMouseIsAway) {
    button_.SetBitmaps(kRedPicture, RGB(0, 255, 0), kBluePicture, RGB(0, 255, 0));
    Pump();
    EXPECT_EQ(Shown(0, 0), RGB(0, 0, 255));
    MoveTo(button_, POINT{2, 2});
    EXPECT_EQ(Shown(0, 0), RGB(255, 0, 0));
    MoveAway();
    EXPECT_FALSE(button_.IsMouseOver());
    EXPECT_EQ(Shown(0, 0), RGB(0, 0, 255));
}

TEST_F(ButtonTest, PictureThatCannotBeLoadedLeavesTheFaceBare) {
    EXPECT_EQ(button_.SetBitmaps(kMissingId, RGB(0, 255, 0)),
              DWORD{CButtonST::BTNST_INVALIDRESOURCE});
    Pump();
    EXPECT_EQ(button_.GetBitmapIn(), nullptr);
    EXPECT_EQ(Shown(0, 0), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(ButtonTest, ShowsItsCursorOverTheButtonOnly) {
    ASSERT_EQ(button_.SetBtnCursor(kCursorId), DWORD{CButtonST::BTNST_OK});
    // A null cursor here could make the comparisons below pass or fail for the wrong reason.
    ASSERT_NE(button_.GetBtnCursor(), nullptr);
    MoveTo(button_, POINT{5, 5});
    EXPECT_EQ(::GetCursor(), button_.GetBtnCursor());
    // The button starts at (10, 10), so this point belongs to the dialog alone.
    MoveTo(dialog_, POINT{2, 2});
    EXPECT_NE(::GetCursor(), button_.GetBtnCursor());
}

TEST_F(ButtonTest, CursorThatCannotBeLoadedLeavesTheNormalOne) {
    EXPECT_EQ(button_.SetBtnCursor(kMissingId), DWORD{CButtonST::BTNST_INVALIDRESOURCE});
    EXPECT_EQ(button_.GetBtnCursor(), nullptr);
    MoveTo(button_, POINT{5, 5});
    // With no cursor of its own the button shows the standard arrow.
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(ButtonTest, ClickTakesTheFocusOpensTheAddressAndReachesTheParent) {
    // An address as long as the kit's store was ever meant to hold.
    const std::string address = "http://" + std::string(242, 'k') + ".example/x";
    // Seven characters of scheme, 242 of filler and ten of ending make 259.
    ASSERT_EQ(address.size(), 259u);
    button_.SetURL(address.c_str());
    EXPECT_EQ(button_.GetURL(), address);
    // Puts the focus on another button first, so that the click has to move it.
    dialog_.GetDlgItem(kOtherButtonId)->SetFocus();

    ClickAt(button_, POINT{5, 5});
    EXPECT_EQ(CWnd::GetFocus(), &button_);
    EXPECT_EQ(desktop_.calls, std::vector<std::string>{"scheme " + address});
    // Opening the address does not swallow the click: the parent still gets its notification,
    // exactly once.
    EXPECT_EQ(dialog_.clicked, std::vector<int>{kButtonId});
}

TEST_F(ButtonTest, AddressThatCannotBeOpenedIsNotReported) {
    desktop_.schemeHandlerWorks = false;
    desktop_.pageHandlerWorks = false;
    button_.SetURL("http://kelvora.example");
    ClickAt(button_, POINT{5, 5});
    // The button tries the scheme handler only. Unlike the hyperlink it neither falls back to the
    // page handler nor warns.
    EXPECT_EQ(desktop_.calls.size(), 1u);
    EXPECT_TRUE(desktop_.warnings.empty());
}

TEST_F(ButtonTest, WithoutAnAddressAClickOpensNothing) {
    ClickAt(button_, POINT{5, 5});
    EXPECT_TRUE(desktop_.calls.empty());
    EXPECT_EQ(dialog_.clicked, std::vector<int>{kButtonId});
}

}  // namespace
}  // namespace kv::kits::tests
