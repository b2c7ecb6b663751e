// Lines and polygons cover exactly the pixels the platform's do.
#include "tests/unit/platform_draw/draw_fixture.h"

namespace kv::draw::tests {
namespace {

// Draws lines, polygons and rectangles on a small white surface and compares the result with text
// pictures, one character a pixel. Black shows as '#', white as '.', and other colours get their
// letter from the legend passed to Picture. Pens and brushes are selected into the fixture's DC,
// and those a test creates are deselected before they are deleted.
class LineTest : public SurfaceTest {
protected:
    LineTest() : SurfaceTest(12, 8) {}
};

TEST_F(LineTest, StraightLinesStopBeforeTheirEndPoint) {
    MoveToEx(dc_, 1, 1, nullptr);
    // Each LineTo starts at the current position and moves it to its end point. The end pixel is
    // left out, and the next line draws it as its first; the last end, (2, 2), therefore stays
    // white.
    LineTo(dc_, 6, 1);  // right
    LineTo(dc_, 6, 5);  // down
    LineTo(dc_, 2, 5);  // left
    LineTo(dc_, 2, 2);  // up
    EXPECT_EQ(Picture({0, 0, 8, 7}),
              "........\n"
              ".######.\n"
              "......#.\n"
              "..#...#.\n"
              "..#...#.\n"
              "..#####.\n"
              "........\n");
    POINT pos{};
    GetCurrentPositionEx(dc_, &pos);
    EXPECT_EQ(pos.x, 2);
    EXPECT_EQ(pos.y, 2);
}

TEST_F(LineTest, SlantedLinesFollowBresenham) {
    MoveToEx(dc_, 0, 0, nullptr);
    // The row is x / 3 rounded to the nearest: x 0 and 1 lie on row 0, x 2 to 4 on row 1, and x 5
    // on row 2. The end point (6, 2) is not drawn.
    LineTo(dc_, 6, 2);
    MoveToEx(dc_, 9, 0, nullptr);
    LineTo(dc_, 6, 3);
    EXPECT_EQ(Picture({0, 0, 10, 4}),
              "##.......#\n"
              "..###...#.\n"
              ".....#.#..\n"
              "..........\n");
}

TEST_F(LineTest, PenColourAndNullPen) {
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc_, red);
    MoveToEx(dc_, 0, 0, nullptr);
    LineTo(dc_, 3, 0);
    // Selecting the null pen also releases the red one. The next line moves the position but marks
    // nothing.
    SelectObject(dc_, GetStockObject(NULL_PEN));
    MoveToEx(dc_, 0, 1, nullptr);
    LineTo(dc_, 3, 1);
    EXPECT_EQ(Picture({0, 0, 4, 2}, {{RGB(255, 0, 0), 'r'}}),
              "rrr.\n"
              "....\n");
    SelectObject(dc_, old);
    DeleteObject(red);
}

// The arrow of the skinned drop-down list: a filled triangle outlined with
// the default black pen, 7, 5, 3 and 1 pixels wide.
TEST_F(LineTest, ArrowTriangleIsFilledAndOutlined) {
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc_, blue);
    int cx = 6, cy = 2;
    // The corners are (2, 2), (8, 2) and (5, 5), so each row down loses one pixel on either side.
    POINT pts[3] = {{cx - 4, cy}, {cx + 2, cy}, {cx - 1, cy + 3}};
    Polygon(dc_, pts, 3);
    std::map<COLORREF, char> legend{{RGB(0, 0, 255), 'b'}};
    EXPECT_EQ(Picture({0, 0, 11, 7}, legend),
              "...........\n"
              "...........\n"
              "..#######..\n"
              "...#bbb#...\n"
              "....#b#....\n"
              ".....#.....\n"
              "...........\n");
    // Without a pen the fill alone shows the rule: left and top edges in,
    // right and bottom edges out.
    SelectObject(dc_, GetStockObject(NULL_PEN));
    // Clears the outlined triangle, whose pixels would otherwise remain around the bare fill.
    surface_->Fill(RGB(255, 255, 255));
    Polygon(dc_, pts, 3);
    // The area starts at y 1, so the fill begins in its second row. The rows cover x 2 to 7, 3 to
    // 6 and 4 to 5; the right edge at 8 and the tip at y 5 are out.
    EXPECT_EQ(Picture({0, 1, 11, 6}, legend),
              "...........\n"
              "..bbbbbb...\n"
              "...bbbb....\n"
              "....bb.....\n"
              "...........\n");
    SelectObject(dc_, old);
    DeleteObject(blue);
}

TEST_F(LineTest, RectangleOutlinesAndFills) {
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ old = SelectObject(dc_, green);
    // Right and bottom are exclusive: the outline runs from x 1 to 5 and y 1 to 4, leaving 3 x 2
    // pixels for the brush.
    Rectangle(dc_, 1, 1, 6, 5);
    EXPECT_EQ(Picture({0, 0, 7, 6}, {{RGB(0, 255, 0), 'g'}}),
              ".......\n"
              ".#####.\n"
              ".#ggg#.\n"
              ".#ggg#.\n"
              ".#####.\n"
              ".......\n");
    SelectObject(dc_, old);
    DeleteObject(green);
}

}  // namespace
}  // namespace kv::draw::tests
