// Composition of the three-piece stretch image, read back pixel by pixel
// against the real artwork.
#include <gtest/gtest.h>

#include <functional>

#include "res/resource.h"
#include "skin/db_stretch_image.h"
#include "tests/unit/skin/pixels.h"
#include "tests/unit/skin/skin_fixture.h"

namespace {

constexpr COLORREF kUntouched = RGB(1, 2, 3);

class StretchImageTest : public SkinTest {
protected:
    // The first quarter of a 692 x 37 tab strip: the 173 x 37 face of a button.
    Pixels TabQuarter() { return ReadResourceBitmap(IDB_TAB_SSQ_FUSHI).Crop(0, 0, 173, 37); }

    DBStretchImage& ButtonFace() {
        HBITMAP quarter = CutBitmap(IDB_TAB_SSQ_FUSHI, 0, 0, 173, 37);
        face_.SetBitmap(quarter, 8, 12, TRUE);
        ::DeleteObject(quarter);
        return face_;
    }

    DBStretchImage face_;
};

struct HorizontalCase {
    const char* name;
    int width;
    // Source column shown at each target column.
    std::function<int(int)> sourceColumn;
};

TEST_F(StretchImageTest, ComposesAButtonFaceAtEachWidth) {
    const HorizontalCase cases[] = {
        {"exact size", 173, [](int x) { return x; }},
        {"wider: middle tiled", 300,
         [](int x) { return x < 8            ? x
                            : x >= 300 - 161 ? x - 300 + 173
                                             : 8 + (x - 8) % 4; }},
        {"ends overlap, narrow first piece whole", 100,
         [](int x) { return x < 8 ? x : x - 100 + 173; }},
        {"too short for either end", 15, [](int x) { return x < 7 ? x : x - 15 + 173; }},
    };
    const Pixels source = TabQuarter();
    ASSERT_EQ(source.width, 173);
    DBStretchImage& face = ButtonFace();
    EXPECT_EQ(face.GetWidth(), 173);
    EXPECT_EQ(face.GetHeight(), 37);

    for (const HorizontalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels drawn = DrawInto(c.width + 2, 37 + 2, kUntouched,
                                      [&](CDC* dc) { face.Draw(dc, 1, 1, c.width, 37); });
        for (int y = 0; y < 37; ++y) {
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(drawn.At(x + 1, y + 1), source.At(c.sourceColumn(x), y))
                    << "at (" << x << ", " << y << ")";
            }
        }
        EXPECT_TRUE(drawn.BorderIs(1, kUntouched));
    }
}

TEST_F(StretchImageTest, ExactSizeReproducesTheCaptionBitmap) {
    DBStretchImage caption;
    caption.Load(IDB_CAPTION, 750, 780, TRUE);
    ASSERT_EQ(caption.GetWidth(), 806);
    ASSERT_EQ(caption.GetHeight(), 26);
    const Pixels drawn =
        DrawInto(806, 26, kUntouched, [&](CDC* dc) { caption.Draw(dc, 0, 0, 806, 26); });
    ExpectSamePixels(drawn, ReadResourceBitmap(IDB_CAPTION));
}

TEST_F(StretchImageTest, StretchesAVerticalEdgeAcrossAndTilesItAlong) {
    DBStretchImage edge;
    edge.Load(IDB_FRAME_RIGHT, 140, 180, FALSE);
    const Pixels source = ReadResourceBitmap(IDB_FRAME_RIGHT);
    ASSERT_EQ(source.width, 3);
    ASSERT_EQ(source.height, 207);

    const int height = 300;
    const Pixels drawn =
        DrawInto(4, height, kUntouched, [&](CDC* dc) { edge.Draw(dc, 0, 0, 4, height); });
    auto sourceRow = [&](int y) {
        return y < 140 ? y : y >= height - 27 ? y - height + 207 : 140 + (y - 140) % 40;
    };
    // Across, the 3 source columns are stretched to 4 in order: each target
    // column is one source column, never going back.
    int lastColumn = 0;
    for (int x = 0; x < 4; ++x) {
        int found = -1;
        for (int sx = lastColumn; sx < 3 && found < 0; ++sx) {
            bool same = true;
            for (int y = 0; y < height && same; ++y) {
                same = drawn.At(x, y) == source.At(sx, sourceRow(y));
            }
            if (same) {
                found = sx;
            }
        }
        ASSERT_GE(found, 0) << "target column " << x << " is no source column";
        lastColumn = found;
    }
    EXPECT_EQ(lastColumn, 2);
}

TEST_F(StretchImageTest, DrawsNothingIntoAnEmptyRectangle) {
    DBStretchImage& face = ButtonFace();
    DBStretchImage never;
    for (DBStretchImage* image : {&face, &never}) {
        for (auto [cx, cy] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {10, -1}}) {
            const Pixels drawn =
                DrawInto(12, 12, kUntouched, [&](CDC* dc) { image->Draw(dc, 1, 1, cx, cy); });
            EXPECT_TRUE(drawn.AllAre(kUntouched)) << cx << " x " << cy;
        }
    }
}

TEST_F(StretchImageTest, AnImageThatNeverLoadedIsAButtonFaceRectangle) {
    DBStretchImage image;
    image.Load(9999, 8, 12, TRUE);
    EXPECT_EQ(image.GetWidth(), 0);
    const Pixels drawn =
        DrawInto(12, 12, kUntouched, [&](CDC* dc) { image.Draw(dc, 1, 1, 10, 10); });
    EXPECT_TRUE(drawn.Crop(1, 1, 10, 10).AllAre(::GetSysColor(COLOR_BTNFACE)));
    EXPECT_TRUE(drawn.BorderIs(1, kUntouched));
}

TEST_F(StretchImageTest, AFailedLoadKeepsThePreviousPieces) {
    DBStretchImage caption;
    caption.Load(IDB_CAPTION, 750, 780, TRUE);
    caption.Load(9999, 750, 780, TRUE);
    EXPECT_EQ(caption.GetWidth(), 806);
    const Pixels drawn =
        DrawInto(806, 26, kUntouched, [&](CDC* dc) { caption.Draw(dc, 0, 0, 806, 26); });
    ExpectSamePixels(drawn, ReadResourceBitmap(IDB_CAPTION));
}

}  // namespace
