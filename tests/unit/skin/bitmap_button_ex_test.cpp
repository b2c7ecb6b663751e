// The four-state bitmap button: sizing on binding, its faces, its mouse
// tracking and clicks, and the tooltip for a clipped caption.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "res/resource.h"
#include "skin/bitmap_button_ex.h"
#include "tests/unit/skin/skin_fixture.h"

namespace {

// Owns the test controls and counts the click notifications that arrive from the button, so a test
// can tell a completed click from a press that was abandoned.
class ParentDialog : public CDialog {
public:
    ParentDialog() : CDialog(kTestControlsDialog, nullptr) {}
    int clicks = 0;

protected:
    void OnClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ParentDialog, CDialog)
ON_BN_CLICKED(kTestButtonId, &ParentDialog::OnClicked)
END_MESSAGE_MAP()

class TestButton : public CBitmapButtonEx {
public:
    BOOL Hover() const { return m_bHover; }
    BOOL MouseDown() const { return m_bMouseDown; }
    BOOL TextClipped() const { return m_bTextClipped; }
    INT_PTR HitTest(CPoint point, TOOLINFO* info) const { return OnToolHitTest(point, info); }
};

// Each test gets a fresh, visible parent whose controls are still plain; the test picks a strip
// and binds the button itself. The parent sits at (100, 100), which leaves screen space outside it
// for MoveAway.
class BitmapButtonTest : public SkinTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent_.Create(kTestControlsDialog, nullptr));
        parent_.SetWindowPos(nullptr, 100, 100, 400, 200, SWP_NOZORDER);
        parent_.ShowWindow(SW_SHOW);
        Pump();
    }
    // Destroying the parent also destroys its child controls, which detaches button_ from its
    // window before the member itself goes away.
    void TearDown() override {
        parent_.DestroyWindow();
        Pump();
        SkinTest::TearDown();
    }

    // The strip is set first because binding is the moment the control takes its size from it. A
    // failed assertion here leaves just this helper, and the calling test goes on.
    void Bind(UINT strip, BOOL keepWidth = FALSE) {
        button_.SetBitmapStrip(strip, keepWidth);
        ASSERT_TRUE(button_.SubclassDlgItem(kTestButtonId, &parent_));
        Pump();
    }

    SIZE WindowSize() {
        RECT rc{};
        button_.GetWindowRect(&rc);
        return SIZE{rc.right - rc.left, rc.bottom - rc.top};
    }

    // Forces a repaint without touching the mouse, so the button's state is kept. The picture is
    // taken of the whole parent window, and subtracting the parent's screen position from the
    // button's gives the crop in that picture.
    Pixels Face() {
        button_.Invalidate(FALSE);
        Pump();
        RECT wr{}, pr{};
        button_.GetWindowRect(&wr);
        parent_.GetWindowRect(&pr);
        return ReadWindow(parent_.m_hWnd)
            .Crop(wr.left - pr.left, wr.top - pr.top, wr.right - wr.left, wr.bottom - wr.top);
    }

    // Which quarter of the strip the face shows; -1 for none.
    int ShownQuarter(UINT strip) {
        // Matching needs a face as wide as one quarter, so this suits buttons bound without
        // keepWidth. The first match wins, which means two equal quarters would be reported as the
        // lower index.
        const Pixels strips = ReadResourceBitmap(strip);
        const int q = strips.width / 4;
        const Pixels face = Face();
        for (int i = 0; i < 4; ++i) {
            if (face == strips.Crop(i * q, 0, q, strips.height)) {
                return i;
            }
        }
        return -1;
    }

    void MoveOver() {
        RECT rc{};
        button_.GetWindowRect(&rc);
        MoveMouse(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        Pump();
    }
    // Screen point (5, 5) lies outside the parent, which starts at (100, 100).
    void MoveAway() {
        MoveMouse(POINT{5, 5});
        Pump();
    }

    ParentDialog parent_;
    TestButton button_;
};

// Both cases bind the same control in turn, so the second starts from the 173 x 37 left by the
// first and still has to end at 146 x 29.
TEST_F(BitmapButtonTest, BindingTakesTheSizeOfOneStateImage) {
    struct Case {
        UINT strip;
        SIZE size;  // the control's template size is 80 x 22 dialog units
    };
    const Case cases[] = {{IDB_TAB_SSQ_FUSHI, {173, 37}}, {IDB_CALCULATE, {146, 29}}};
    for (const Case& c : cases) {
        TestButton button;
        button.SetBitmapStrip(c.strip, FALSE);
        ASSERT_TRUE(button.SubclassDlgItem(kTestButtonId, &parent_));
        RECT rc{};
        button.GetWindowRect(&rc);
        EXPECT_EQ(rc.right - rc.left, c.size.cx) << "strip " << c.strip;
        EXPECT_EQ(rc.bottom - rc.top, c.size.cy) << "strip " << c.strip;
        EXPECT_EQ(button.GetButtonStyle() & BS_TYPEMASK, BS_OWNERDRAW);
        // The local button dies at the end of the pass while the control lives on. Detaching keeps
        // the CWnd destructor from destroying the control, which the next pass binds again.
        button.UnsubclassWindow();
    }
}

TEST_F(BitmapButtonTest, KeepingTheWidthTakesOnlyTheHeight) {
    CWnd* control = parent_.GetDlgItem(kTestLongButtonId);
    RECT before{};
    control->GetWindowRect(&before);
    // There is a middle to repeat only if the control is wider than the 146-pixel image.
    ASSERT_GT(before.right - before.left, 146);
    TestButton wide;
    wide.SetBitmapStrip(IDB_CALCULATE, TRUE);
    ASSERT_TRUE(wide.SubclassDlgItem(kTestLongButtonId, &parent_));
    RECT wr{}, pr{};
    wide.GetWindowRect(&wr);
    EXPECT_EQ(wr.right - wr.left, before.right - before.left);
    EXPECT_EQ(wr.bottom - wr.top, 29);
    // Wider than its face: the ends keep their columns, the middle repeats.
    MoveAway();
    wide.Invalidate(FALSE);
    Pump();
    parent_.GetWindowRect(&pr);
    const Pixels face =
        ReadWindow(parent_.m_hWnd).Crop(wr.left - pr.left, wr.top - pr.top, wr.right - wr.left, 29);
    // The image's 146 columns split into 8 fixed on the left, 4 that repeat and 134 fixed on the
    // right. Quarter 0 is the normal face, hence the mouse being moved away before the repaint.
    const Pixels quarter = ReadResourceBitmap(IDB_CALCULATE).Crop(0, 0, 146, 29);
    ExpectSamePixels(face.Crop(0, 0, 8, 29), quarter.Crop(0, 0, 8, 29));
    ExpectSamePixels(face.Crop(face.width - 134, 0, 134, 29), quarter.Crop(12, 0, 134, 29));
    // The middle cycles through source columns 8 to 11: x = 13 must equal column 8 + 5 % 4 = 9.
    for (int x = 8; x < face.width - 134; ++x) {
        ASSERT_TRUE(SamePixels(face.Crop(x, 0, 1, 29), quarter.Crop(8 + (x - 8) % 4, 0, 1, 29)))
            << x;
    }
    wide.UnsubclassWindow();
}

// Fixes the order of the images in a strip: 0 normal, 1 pressed, 2 mouse over, 3 disabled.
// Disabled wins over the mouse being there, and enabling brings the mouse-over face back without
// the test moving the mouse again.
TEST_F(BitmapButtonTest, ShowsOneFacePerState) {
    Bind(IDB_TAB_SSQ_DANTUO);
    MoveAway();
    EXPECT_EQ(ShownQuarter(IDB_TAB_SSQ_DANTUO), 0) << "normal";
    MoveOver();
    EXPECT_EQ(ShownQuarter(IDB_TAB_SSQ_DANTUO), 2) << "mouse over";
    LeftDown();
    Pump();
    EXPECT_EQ(ShownQuarter(IDB_TAB_SSQ_DANTUO), 1) << "pressed";
    LeftUp();
    Pump();
    button_.EnableWindow(FALSE);
    MoveOver();
    EXPECT_EQ(ShownQuarter(IDB_TAB_SSQ_DANTUO), 3) << "disabled, with the mouse over it";
    button_.EnableWindow(TRUE);
    EXPECT_EQ(ShownQuarter(IDB_TAB_SSQ_DANTUO), 2) << "enabled again under the mouse";
}

// A press is remembered while the cursor is outside, but the release counts as a click only over
// the button. Letting go outside must clear both flags and give up the capture, or later mouse
// input would still go to the button.
TEST_F(BitmapButtonTest, PressDragOffAndReleaseSendsNoClick) {
    Bind(IDB_TAB_QLC_FUSHI);
    MoveOver();
    LeftDown();
    Pump();
    EXPECT_TRUE(button_.Hover());
    EXPECT_TRUE(button_.MouseDown());
    MoveAway();
    EXPECT_TRUE(button_.MouseDown()) << "the press goes on outside";
    EXPECT_EQ(ShownQuarter(IDB_TAB_QLC_FUSHI), 2) << "mouse-over face while pressed outside";
    LeftUp();
    Pump();
    EXPECT_EQ(parent_.clicks, 0);
    EXPECT_FALSE(button_.Hover());
    EXPECT_FALSE(button_.MouseDown());
    EXPECT_NE(::GetCapture(), button_.m_hWnd);
    EXPECT_EQ(ShownQuarter(IDB_TAB_QLC_FUSHI), 0);
}

// After the click both flags are down, yet the button holds the capture and shows image 2. Face
// and flags therefore have to be checked separately; moving away then ends the tracking.
TEST_F(BitmapButtonTest, AClickReachesTheParentAndKeepsTracking) {
    Bind(IDB_TAB_QLC_DANTUO);
    MoveOver();
    LeftDown();
    LeftUp();
    Pump();
    EXPECT_EQ(parent_.clicks, 1);
    EXPECT_FALSE(button_.Hover());
    EXPECT_FALSE(button_.MouseDown());
    EXPECT_EQ(::GetCapture(), button_.m_hWnd) << "the capture is taken back to track leaving";
    EXPECT_EQ(ShownQuarter(IDB_TAB_QLC_DANTUO), 2) << "the cursor is still over it";
    MoveAway();
    EXPECT_NE(::GetCapture(), button_.m_hWnd);
    EXPECT_EQ(ShownQuarter(IDB_TAB_QLC_DANTUO), 0);
}

TEST_F(BitmapButtonTest, HidingTheButtonLetsGoOfTheMouse) {
    Bind(IDB_CALCULATE);
    MoveOver();
    ASSERT_EQ(::GetCapture(), button_.m_hWnd);
    // No messages are pumped before the checks, so the button has to let go during the ShowWindow
    // call itself.
    button_.ShowWindow(SW_HIDE);
    EXPECT_FALSE(button_.Hover());
    EXPECT_NE(::GetCapture(), button_.m_hWnd);
}

TEST_F(BitmapButtonTest, OffersATooltipOnlyForAClippedCaption) {
    struct Case {
        const char* caption;
        bool clipped;
        const char* tip;
    };
    // In the last case the tip has a space where the caption has %s.
    const Case cases[] = {
        {"", false, nullptr},
        {"计算", false, nullptr},
        {"奖金%s计算", true, "奖金 计算"},
    };
    Bind(IDB_CALCULATE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        button_.SetWindowText(c.caption);
        // Paints the new caption before the clipped flag and the hit test are read; otherwise they
        // could still reflect the caption of the previous case.
        button_.Invalidate(FALSE);
        button_.UpdateWindow();
        Pump();
        EXPECT_EQ(button_.TextClipped() != FALSE, c.clipped);
        TOOLINFO info{};
        const INT_PTR hit = button_.HitTest(CPoint(10, 10), &info);
        if (!c.clipped) {
            EXPECT_EQ(hit, -1);
            continue;
        }
        ASSERT_EQ(hit, 1);
        EXPECT_EQ(info.cbSize, 44u);
        // Without TTF_IDISHWND the tool is a rectangle inside hwnd, so the right edge must equal
        // the face width of 146.
        EXPECT_EQ(info.uFlags, TTF_SUBCLASS);
        EXPECT_EQ(info.hwnd, button_.m_hWnd);
        EXPECT_EQ(info.uId, 0u);
        EXPECT_EQ(info.rect.right, 146);
        ASSERT_NE(info.lpszText, nullptr);
        EXPECT_EQ(std::string(info.lpszText), c.tip);
        // The hit test hands over a heap string that its caller must free. Here the test is the
        // caller.
        std::free(info.lpszText);
        EXPECT_EQ(button_.HitTest(CPoint(200, 10), &info), -1) << "outside the button";
    }
    // The framework asks for the tip while the mouse rests on the button, and
    // frees the text it was given.
    MoveOver();
    // The loop ends on the clipped caption, so there is a tip to ask for during this wait. Nothing
    // is asserted; the point is that the text can be taken and freed without a crash.
    LetTimePass();
    Pump();
    MoveAway();
    LetTimePass();
    Pump();
}

TEST_F(BitmapButtonTest, AStripOfOddWidthGivesQuartersRoundedDown) {
    Bind(kUnevenStrip);
    EXPECT_EQ(WindowSize().cx, 31);
    EXPECT_EQ(WindowSize().cy, 26);
    MoveAway();
    EXPECT_TRUE(Face().AllAre(kUnevenColors[0]));
    // Image 3 borders on the columns left over by the division, so a quarter taken too wide or too
    // far right would show up as a second colour here.
    button_.EnableWindow(FALSE);
    EXPECT_TRUE(Face().AllAre(kUnevenColors[3])) << "the leftover columns are never shown";
}

// With no bitmap behind the id, the control keeps its template size and paints plain button face,
// but it still has to work as a button and send its click.
TEST_F(BitmapButtonTest, AMissingStripKeepsTheControlsOwnSize) {
    RECT before{};
    parent_.GetDlgItem(kTestButtonId)->GetWindowRect(&before);
    Bind(9999);
    EXPECT_EQ(WindowSize().cx, before.right - before.left);
    EXPECT_EQ(WindowSize().cy, before.bottom - before.top);
    MoveAway();
    EXPECT_TRUE(Face().AllAre(::GetSysColor(COLOR_BTNFACE)));
    MoveOver();
    LeftDown();
    LeftUp();
    Pump();
    EXPECT_EQ(parent_.clicks, 1);
}

}  // namespace
