// Regions combine as rectangle sets; a rounded rectangle is a stack of rows.
#include <string>

#include "tests/unit/platform_draw/draw_fixture.h"

namespace kv::draw::tests {
namespace {

// Checks region arithmetic by turning regions into text and comparing rows. Rows asks PtInRegion
// about each pixel of an area, with the right and bottom edges left out, so it shows coverage and
// not how the region is split into rectangles. The returned kind, the bounding box and RegionRects
// cover what the text cannot show. CombineTest runs one pair of rectangles through the five
// combine modes, and the other tests look at single operations.
std::string Rows(HRGN rgn, RECT area) {
    std::string out;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            out += PtInRegion(rgn, x, y) ? '#' : '.';
        }
        out += '\n';
    }
    return out;
}

struct CombineCase {
    int mode;
    // The kind CombineRgn must return: SIMPLEREGION for a single rectangle, COMPLEXREGION for a
    // shape that needs several.
    int kind;
    const char* rows;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTest, CombinesTwoOverlappingRectangles) {
    const CombineCase& c = GetParam();
    // The two share just x 2 and 3 on row 1. Neither contains the other, so RGN_DIFF shows whether
    // b was taken from a or a from b.
    HRGN a = CreateRectRgn(0, 0, 4, 2), b = CreateRectRgn(2, 1, 6, 3);
    // CombineRgn writes into an existing region, so an empty one is made to receive the result.
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.kind);
    EXPECT_EQ(Rows(out, {0, 0, 6, 3}), c.rows);
    DeleteObject(a), DeleteObject(b), DeleteObject(out);
}

INSTANTIATE_TEST_SUITE_P(Modes, CombineTest,
                         ::testing::Values(CombineCase{RGN_AND, SIMPLEREGION,
                                                       "......\n"
                                                       "..##..\n"
                                                       "......\n"},
                                           CombineCase{RGN_OR, COMPLEXREGION,
                                                       "####..\n"
                                                       "######\n"
                                                       "..####\n"},
                                           CombineCase{RGN_XOR, COMPLEXREGION,
                                                       "####..\n"
                                                       "##..##\n"
                                                       "..####\n"},
                                           CombineCase{RGN_DIFF, COMPLEXREGION,
                                                       "####..\n"
                                                       "##....\n"
                                                       "......\n"},
                                           CombineCase{RGN_COPY, SIMPLEREGION,
                                                       "####..\n"
                                                       "####..\n"
                                                       "......\n"}));

TEST(Region, DisjointResultIsNullRegion) {
    HRGN a = CreateRectRgn(0, 0, 2, 2), b = CreateRectRgn(5, 5, 6, 6);
    // The first source is also the destination, so it must be read before it is overwritten.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_AND), NULLREGION);
    // Starts with nonzero values, so the zeros expected below prove that GetRgnBox wrote the box
    // even for an empty region.
    RECT box{1, 1, 1, 1};
    EXPECT_EQ(GetRgnBox(a, &box), NULLREGION);
    EXPECT_EQ(box, (RECT{0, 0, 0, 0}));
    DeleteObject(a), DeleteObject(b);
}

TEST(Region, OffsetMovesItAndTheBoxFollows) {
    HRGN r = CreateRectRgn(1, 1, 3, 4);
    // Left and right move from 1 and 3 to 11 and 13, top and bottom from 1 and 4 to 0 and 3.
    EXPECT_EQ(OffsetRgn(r, 10, -1), SIMPLEREGION);
    RECT box{};
    GetRgnBox(r, &box);
    EXPECT_EQ(box, (RECT{11, 0, 13, 3}));
    // Column 12 is the last one inside; 13 is the right edge and is already outside.
    EXPECT_TRUE(PtInRegion(r, 12, 2));
    EXPECT_FALSE(PtInRegion(r, 13, 2));
    std::vector<RECT> rects = RegionRects(r);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (RECT{11, 0, 13, 3}));
    DeleteObject(r);
}

// The window shape of the skinned frame: the box loses its right column and
// bottom row, and a 4 x 4 corner ellipse takes one pixel off each corner row.
TEST(Region, RoundRectangleRows) {
    HRGN r = CreateRoundRectRgn(0, 0, 10, 8, 4, 4);
    EXPECT_EQ(Rows(r, {0, 0, 10, 8}),
              ".#######..\n"
              "#########.\n"
              "#########.\n"
              "#########.\n"
              "#########.\n"
              "#########.\n"
              ".#######..\n"
              "..........\n");
    RECT box{};
    EXPECT_EQ(GetRgnBox(r, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{0, 0, 9, 7}));
    DeleteObject(r);
    // A larger ellipse cuts the corner in steps: two pixels on the first row, one on the second,
    // none from the third. The four rows compared take in the whole top curve.
    HRGN big = CreateRoundRectRgn(0, 0, 12, 10, 8, 8);
    EXPECT_EQ(Rows(big, {0, 0, 12, 4}),
              "..#######...\n"
              ".#########..\n"
              "###########.\n"
              "###########.\n");
    DeleteObject(big);
}

TEST(Region, RegionFromRectsIsTheirUnion) {
    // The rectangles overlap at (1, 1), which must count once: an exclusive combination would
    // leave a hole there.
    RECT parts[] = {{0, 0, 2, 2}, {1, 1, 3, 3}};
    HRGN r = CreateRegionFromRects(parts);
    EXPECT_EQ(Rows(r, {0, 0, 3, 3}),
              "##.\n"
              "###\n"
              ".##\n");
    HRGN same = CreateRectRgn(0, 0, 0, 0);
    // RGN_COPY takes the first source alone, so the second may be null.
    CombineRgn(same, r, nullptr, RGN_COPY);
    EXPECT_TRUE(EqualRgn(r, same));
    DeleteObject(r), DeleteObject(same);
}

}  // namespace
}  // namespace kv::draw::tests
