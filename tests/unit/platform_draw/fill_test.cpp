// Fills, 3-D frames and clipping.
#include "platform/draw/afx_gdi.h"
#include "tests/unit/platform_draw/draw_fixture.h"

namespace kv::draw::tests {
namespace {

class FillTest : public SurfaceTest {
protected:
    // A small surface lets a test spell out the whole picture as text.
    FillTest() : SurfaceTest(8, 6) {}
};

TEST_F(FillTest, FillRectCoversLeftToRightMinusOne) {
    // Right and bottom are excluded, so this fills columns 1 to 3 and rows 1 and 2.
    RECT rc{1, 1, 4, 3};
    FillRect(dc_, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT sys{5, 0, 7, 2};
    // FillRect accepts a system colour index plus one in place of a brush handle; the one keeps
    // index 0 apart from null.
    FillRect(dc_, &sys, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_HIGHLIGHT + 1)));
    EXPECT_EQ(Picture({0, 0, 8, 4}, {{GetSysColor(COLOR_HIGHLIGHT), 'h'}}),
              ".....hh.\n"
              ".###.hh.\n"
              ".###....\n"
              "........\n");
}

TEST_F(FillTest, FillSolidRectLeavesTheBackgroundColourSet) {
    CDC* dc = CDC::FromHandle(dc_);
    dc->FillSolidRect(2, 1, 3, 2, RGB(10, 20, 30));
    // The fill sets the DC's background colour and does not put the old one back, so later drawing
    // that uses that colour sees the change.
    EXPECT_EQ(dc->GetBkColor(), RGB(10, 20, 30));
    CRect rc(0, 4, 2, 6);
    dc->FillSolidRect(&rc, RGB(0, 0, 0));
    EXPECT_EQ(Picture({0, 0, 8, 6}, {{RGB(10, 20, 30), 'x'}}),
              "........\n"
              "..xxx...\n"
              "..xxx...\n"
              "........\n"
              "##......\n"
              "##......\n");
}

TEST_F(FillTest, Draw3dRectPutsTopLeftAndBottomRightColours) {
    CDC* dc = CDC::FromHandle(dc_);
    // The first colour takes the top row and the left column. The second takes the right column
    // and the bottom row, including the corners at (5, 1) and (1, 4).
    dc->Draw3dRect(CRect(1, 1, 6, 5), RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(Picture({0, 0, 8, 6}, {{RGB(255, 0, 0), 'r'}, {RGB(0, 0, 255), 'b'}}),
              "........\n"
              ".rrrrb..\n"
              ".r...b..\n"
              ".r...b..\n"
              ".bbbbb..\n"
              "........\n");
}

TEST_F(FillTest, SelectedClipRegionCutsDrawing) {
    HRGN clip = CreateRectRgn(2, 1, 5, 4);
    SelectClipRgn(dc_, clip);
    DeleteObject(clip);  // the DC keeps its own copy
    RECT all{0, 0, 8, 6};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT box{};
    EXPECT_EQ(GetClipBox(dc_, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{2, 1, 5, 4}));
    // A null region removes the clip, so the line below reaches all eight columns of row 5,
    // outside the old box.
    SelectClipRgn(dc_, nullptr);
    MoveToEx(dc_, 0, 5, nullptr);
    LineTo(dc_, 8, 5);
    EXPECT_EQ(Picture({0, 0, 8, 6}),
              "........\n"
              "..###...\n"
              "..###...\n"
              "..###...\n"
              "........\n"
              "########\n");
}

TEST(SurfaceDC, OriginMovesDrawingAndClipStaysInSurfacePixels) {
    auto surface = std::make_shared<Surface>(10, 6);
    surface->Fill(RGB(255, 255, 255));
    HRGN clip = CreateRectRgn(3, 0, 10, 6);
    // Device (0, 0) is surface (2, 1), but the clip given here is in surface pixels and does not
    // move with the origin.
    HDC dc = CreateSurfaceDC(surface, POINT{2, 1}, clip);
    DeleteObject(clip);
    RECT rc{0, 0, 3, 2};  // surface 2..4, 1..2, cut at x = 3
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HRGN own = CreateRectRgn(0, 0, 10, 1);  // device pixels: surface row 1
    // The selected region narrows the creation clip and does not replace it. In surface pixels it
    // starts at column 2, yet grey begins at column 3 and stops at the surface edge.
    SelectClipRgn(dc, own);
    DeleteObject(own);
    RECT wide{-5, -5, 20, 20};
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    FillRect(dc, &wide, grey);
    EXPECT_EQ(Picture(*surface, {0, 0, 10, 4}, {{RGB(128, 128, 128), 'g'}}),
              "..........\n"
              "...ggggggg\n"
              "...##.....\n"
              "..........\n");
    EXPECT_EQ(DCOrigin(dc).x, 2);
    RECT box = DCClipBoxOnSurface(dc);
    EXPECT_EQ(box, (RECT{3, 1, 10, 2}));
    RECT damage = surface->TakeDamage();
    EXPECT_EQ(damage, (RECT{0, 0, 10, 6}));  // the Fill above
    DeleteObject(grey);
    DeleteDC(dc);
}

TEST(SurfaceDC, DrawingMarksOnlyWhatItTouchedAsDamaged) {
    auto surface = std::make_shared<Surface>(20, 20);
    // Empties the damage gathered so far, so that the next call reports just the fill below.
    surface->TakeDamage();
    HDC dc = CreateSurfaceDC(surface, POINT{5, 5}, nullptr);
    RECT rc{1, 2, 4, 3};
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT damage = surface->TakeDamage();
    // The rectangle is moved by the origin (5, 5): 1 + 5, 2 + 5, 4 + 5 and 3 + 5.
    EXPECT_EQ(damage, (RECT{6, 7, 9, 8}));
    DeleteDC(dc);
}

}  // namespace
}  // namespace kv::draw::tests
