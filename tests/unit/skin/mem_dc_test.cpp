// The off-screen surface: which sizes it accepts, its colour format, and the
// one-block copy out.
#include <gtest/gtest.h>

#include "skin/mem_dc.h"
#include "tests/unit/skin/skin_fixture.h"

namespace {

class MemDCTest : public SkinTest {};

// Each side is limited on its own, and a refused size shows only as a null m_hDC after
// construction.
TEST_F(MemDCTest, AcceptsSidesFromOneTo10239) {
    struct Case {
        int cx, cy;
        bool made;
    };
    const Case cases[] = {{1, 1, true},      {10239, 1, true}, {1, 10239, true}, {10240, 1, false},
                          {1, 10240, false}, {0, 5, false},    {5, 0, false},    {-3, 5, false}};
    for (const Case& c : cases) {
        CMemDC mem(c.cx, c.cy);
        EXPECT_EQ(mem.m_hDC != nullptr, c.made) << c.cx << " x " << c.cy;
    }
}

TEST_F(MemDCTest, HasTheScreensColoursAndCopiesOutInOneBlock) {
    const Pixels copied = DrawInto(12, 8, RGB(0, 0, 0), [](CDC* target) {
        CMemDC mem(10, 6);
        mem.FillSolidRect(0, 0, 10, 6, RGB(200, 30, 40));
        mem.FillSolidRect(2, 1, 3, 2, RGB(10, 220, 90));
        // The block lands one pixel in, so surface pixel (2, 1) is read back at (3, 2) and the
        // last one, (9, 5), at (10, 6). That leaves a one-pixel border of the 12 x 8 target in its
        // black fill.
        target->BitBlt(1, 1, 10, 6, &mem, 0, 0, SRCCOPY);
    });
    EXPECT_EQ(copied.At(1, 1), RGB(200, 30, 40));
    EXPECT_EQ(copied.At(3, 2), RGB(10, 220, 90));
    EXPECT_EQ(copied.At(10, 6), RGB(200, 30, 40));
    EXPECT_TRUE(copied.BorderIs(1, RGB(0, 0, 0)));
}

TEST_F(MemDCTest, ARefusedSurfaceCopiesNothing) {
    const Pixels copied = DrawInto(4, 4, RGB(9, 9, 9), [](CDC* target) {
        // A width of 0 leaves the DC null, so both the fill and the copy from it must leave the
        // target's own fill as it was.
        CMemDC mem(0, 4);
        mem.FillSolidRect(0, 0, 4, 4, RGB(200, 30, 40));
        target->BitBlt(0, 0, 4, 4, &mem, 0, 0, SRCCOPY);
    });
    EXPECT_TRUE(copied.AllAre(RGB(9, 9, 9)));
}

}  // namespace
