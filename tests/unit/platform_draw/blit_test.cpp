// Block transfers copy exact pixels; stretching takes the nearest pixel.
#include "tests/unit/platform_draw/draw_fixture.h"

namespace kv::draw::tests {
namespace {

// A bitmap whose pixel (x, y) is RGB(x, y, 7), selected into a memory DC.
class BlitTest : public SurfaceTest {
protected:
    // Since each source pixel encodes its own position, a copied pixel tells where it came from.
    // The target starts white, a colour no source pixel has, so untouched pixels stand out.
    BlitTest() : SurfaceTest(16, 12) {
        screen_ = CreateScreenDC();
        source_ = CreateCompatibleDC(screen_);
        bitmap_ = CreateCompatibleBitmap(screen_, 6, 4);
        old_ = SelectObject(source_, bitmap_);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                SetPixel(source_, x, y, RGB(x, y, 7));
            }
        }
    }
    ~BlitTest() override {
        // A bitmap cannot be deleted properly while it is selected into a DC, so the original one
        // goes back first.
        SelectObject(source_, old_);
        DeleteObject(bitmap_);
        DeleteDC(source_);
        DeleteDC(screen_);
    }

    HDC screen_, source_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

TEST_F(BlitTest, BitBltCopiesExactPixels) {
    ASSERT_TRUE(BitBlt(dc_, 3, 2, 4, 3, source_, 1, 1, SRCCOPY));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(surface_->Pixel(3 + x, 2 + y), RGB(1 + x, 1 + y, 7)) << x << "," << y;
        }
    }
    // The copy covers columns 3 to 6, so columns 2 and 7 are its untouched neighbours.
    EXPECT_EQ(surface_->Pixel(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(surface_->Pixel(7, 2), RGB(255, 255, 255));
}

TEST_F(BlitTest, BitBltFromPartlyOutsideTheSourceLeavesTheTargetThere) {
    ASSERT_TRUE(BitBlt(dc_, 0, 0, 5, 3, source_, 4, -1, SRCCOPY));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The copy starts at source (4, -1). Only source columns 4 and 5 exist from there, and
            // row -1 does not, which leaves target columns 0 and 1 from row 1 down.
            const bool inside = x < 2 && y >= 1;
            EXPECT_EQ(surface_->Pixel(x, y), inside ? RGB(4 + x, y - 1, 7) : RGB(255, 255, 255))
                << x << "," << y;
        }
    }
}

TEST_F(BlitTest, BitBltOntoItselfReadsBeforeWriting) {
    // Shifts the picture one column to the right within the same bitmap. Copying in place from
    // left to right would smear column 0 over the whole row.
    ASSERT_TRUE(BitBlt(source_, 1, 0, 5, 4, source_, 0, 0, SRCCOPY));
    for (int x = 1; x < 6; ++x) {
        EXPECT_EQ(GetPixel(source_, x, 2), RGB(x - 1, 2, 7));
    }
}

struct StretchCase {
    int sourceWidth;
    int targetWidth;
    std::vector<int> columns;  // source column shown in each target column
};

class StretchTest : public BlitTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(StretchTest, EveryTargetPixelTakesTheNearestSourcePixel) {
    const StretchCase& c = GetParam();
    SetStretchBltMode(dc_, HALFTONE);  // no smoothing, whatever the mode
    // One source row is stretched to two, and the check reads the second of them, so the vertical
    // direction is covered too.
    ASSERT_TRUE(StretchBlt(dc_, 0, 0, c.targetWidth, 2, source_, 0, 0, c.sourceWidth, 1, SRCCOPY));
    for (int x = 0; x < c.targetWidth; ++x) {
        EXPECT_EQ(surface_->Pixel(x, 1), RGB(c.columns[static_cast<size_t>(x)], 0, 7))
            << "target column " << x;
    }
}

// The nearest source column is the one under the target pixel's centre, (2x + 1) * source / (2 *
// target) rounded down. For 3 to 4 this gives 3/8, 9/8, 15/8 and 21/8, so 0, 1, 1, 2; for 6 to 3
// it gives 1, 3, 5.
INSTANTIATE_TEST_SUITE_P(Widths, StretchTest,
                         ::testing::Values(StretchCase{3, 4, {0, 1, 1, 2}},
                                           StretchCase{2, 6, {0, 0, 0, 1, 1, 1}},
                                           StretchCase{6, 3, {1, 3, 5}},
                                           StretchCase{4, 4, {0, 1, 2, 3}}));

// The source pixel RGB(2, 1, 7) is the transparent one: where it lands, the
// target keeps what it had; every other pixel is copied as StretchBlt would.
struct TransparentCase {
    const char* name;
    int targetWidth;  // of the source's 6 columns, 2 rows from row 0
    bool ontoItself;
};

class TransparentBltTest : public BlitTest,
                           public ::testing::WithParamInterface<TransparentCase> {};

TEST_P(TransparentBltTest, LeavesTheTargetWhereTheSourceHasTheTransparentColour) {
    const TransparentCase& c = GetParam();
    HDC target = c.ontoItself ? source_ : dc_;
    // When the source is also the target, the copy goes to rows 2 and 3, clear of the rows 0 and 1
    // being read.
    const int top = c.ontoItself ? 2 : 0;
    // Holds the target row that receives source row 1, the row with the transparent pixel. It must
    // be read before the blit overwrites it.
    std::vector<COLORREF> before;
    for (int x = 0; x < c.targetWidth; ++x) {
        before.push_back(GetPixel(target, x, top + 1));
    }
    ASSERT_TRUE(
        TransparentBlt(target, 0, top, c.targetWidth, 2, source_, 0, 0, 6, 2, RGB(2, 1, 7)));
    for (int x = 0; x < c.targetWidth; ++x) {
        // Same centre rule as in the stretch test. At width 12, target columns 4 and 5 give 54/24
        // and 66/24, both column 2, so two pixels keep their old colour.
        const int column = static_cast<int>((2LL * x + 1) * 6 / (2LL * c.targetWidth));
        const COLORREF expected = column == 2 ? before[static_cast<size_t>(x)] : RGB(column, 1, 7);
        EXPECT_EQ(GetPixel(target, x, top + 1), expected) << "target column " << x;
        // Source row 0 has no transparent pixel, since its green value is 0, so it is copied in
        // full.
        EXPECT_EQ(GetPixel(target, x, top), RGB(column, 0, 7)) << "target column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, TransparentBltTest,
                         ::testing::Values(TransparentCase{"Straight", 6, false},
                                           TransparentCase{"Stretched", 12, false},
                                           TransparentCase{"OntoItself", 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlitTest, MonochromeSourceTakesTheTargetsTextAndBackgroundColours) {
    // The highest bit is the leftmost pixel, so the row starts with 0 and then 1. A 0 bit takes
    // the target's text colour and a 1 bit its background colour.
    const BYTE row[2] = {0x40, 0x00};  // black, white
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, row);
    HDC monoDC = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(monoDC, mono);
    SetTextColor(dc_, RGB(200, 0, 0));
    SetBkColor(dc_, RGB(0, 200, 0));
    BitBlt(dc_, 0, 0, 2, 1, monoDC, 0, 0, SRCCOPY);
    EXPECT_EQ(surface_->Pixel(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(surface_->Pixel(1, 0), RGB(0, 200, 0));
    SelectObject(monoDC, old);
    DeleteDC(monoDC);
    DeleteObject(mono);
}

TEST_F(BlitTest, DrawStateDrawsTheBitmapUnscaledAndCut) {
    // Cut to 2 x 3, then at its own size (cx = cy = 0).
    ASSERT_TRUE(DrawState(dc_, nullptr, nullptr, reinterpret_cast<LPARAM>(bitmap_), 0, 1, 1, 2, 3,
                          DST_BITMAP | DSS_NORMAL));
    // The cut piece covers columns 1 and 2 and rows 1 to 3. Source pixel (1, 2) lands at (2, 3),
    // and the pixels just beyond stay white.
    EXPECT_EQ(surface_->Pixel(1, 1), RGB(0, 0, 7));
    EXPECT_EQ(surface_->Pixel(2, 3), RGB(1, 2, 7));
    EXPECT_EQ(surface_->Pixel(3, 1), RGB(255, 255, 255));
    EXPECT_EQ(surface_->Pixel(1, 4), RGB(255, 255, 255));
    SelectObject(source_, old_);  // a bitmap need not be free to be drawn, but be plain
    ASSERT_TRUE(DrawState(dc_, nullptr, nullptr, reinterpret_cast<LPARAM>(bitmap_), 0, 8, 6, 0, 0,
                          DST_BITMAP));
    // At (8, 6) the full 6 x 4 bitmap ends at (13, 9), which shows source pixel (5, 3).
    EXPECT_EQ(surface_->Pixel(13, 9), RGB(5, 3, 7));
    EXPECT_EQ(surface_->Pixel(14, 9), RGB(255, 255, 255));
    EXPECT_EQ(surface_->Pixel(13, 10), RGB(255, 255, 255));
    SelectObject(source_, bitmap_);
}

}  // namespace
}  // namespace kv::draw::tests
