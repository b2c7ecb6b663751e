// The top band of the main window drags it; the rest is client area or the
// skinned frame's.
#include "tests/unit/app/main_window_fixture.h"

namespace {

struct HitCase {
    const char* name;
    POINT window;  // window coordinates
    enum { kCaption, kClient, kFrame } expect;
};

// A parameter carries the point and the expected answer, and the fixture makes a new main window
// for every case, so the cases do not influence one another.
class HitTestTest : public MainWindowTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestTest, AnswersByTheBand) {
    auto& dlg = Start();
    CRect rc;
    dlg.GetWindowRect(&rc);
    // WM_NCHITTEST takes screen coordinates, so the window's own corner is added. With the window
    // at (100, 50), the point {400, 109} is asked for as (500, 159).
    const CPoint screen(rc.left + GetParam().window.x, rc.top + GetParam().window.y);
    const LRESULT hit = dlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    switch (GetParam().expect) {
        case HitCase::kCaption:
            EXPECT_EQ(hit, HTCAPTION);
            break;
        case HitCase::kClient:
            EXPECT_EQ(hit, HTCLIENT);
            break;
        case HitCase::kFrame:
            // The skinned frame's own answer: its edge, neither band nor client.
            EXPECT_EQ(hit, HTBORDER);
            break;
    }
}

// The points sit on both sides of the borders between the answers. Row 109 is still caption and
// row 110 is client. On the left, x = 2 in the band belongs to the frame, yet x = 805, the last
// column of the 806-pixel window, is caption.
INSTANTIATE_TEST_SUITE_P(
    Points, HitTestTest,
    ::testing::Values(HitCase{"LastBandRow", {400, 109}, HitCase::kCaption},
                      HitCase{"BelowTheBand", {400, 110}, HitCase::kClient},
                      HitCase{"TopLeftOfTheBand", {3, 0}, HitCase::kCaption},
                      HitCase{"RightEdgeInTheBand", {805, 60}, HitCase::kCaption},
                      HitCase{"LeftEdgeInTheBand", {2, 60}, HitCase::kFrame},
                      HitCase{"LeftmostColumnInTheCaption", {0, 12}, HitCase::kFrame},
                      HitCase{"LeftEdgeBelowTheBand", {1, 300}, HitCase::kFrame},
                      HitCase{"PageArea", {400, 300}, HitCase::kClient}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, PressInTheBandOnTheBackgroundDragsTheWindow) {
    auto& dlg = Start();
    CRect rc;
    dlg.GetWindowRect(&rc);

    const int before = kv::app::tests::MoveDrags(Hwnd());
    kv::app::tests::PressLeft(POINT{rc.left + 400, rc.top + 109});
    kv::app::tests::ReleaseLeft(POINT{rc.left + 400, rc.top + 109});
    EXPECT_EQ(kv::app::tests::MoveDrags(Hwnd()), before + 1);

    kv::app::tests::PressLeft(POINT{rc.left + 400, rc.top + 110});
    kv::app::tests::ReleaseLeft(POINT{rc.left + 400, rc.top + 110});
    EXPECT_EQ(kv::app::tests::MoveDrags(Hwnd()), before + 1);
}

}  // namespace
