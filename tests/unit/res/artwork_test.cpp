// What the pictures must show for the windows drawn over them: page labels
// inside their spans, plain white where controls stand, strips whose states
// read as intended.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "res/catalogue.h"
#include "res/kelvora_resources.h"
#include "res/resource.h"
#include "tests/unit/res/image_files.h"

namespace kv {
namespace {

using tests::BmpFile;
using tests::Rgb;

// Checks the artwork by reading pixels of the parsed bitmaps at the places where controls and
// texts lie over them. The tests fetch pictures by id through the resource module, and the ink and
// luminance helpers reduce a region to one number, which is held against a threshold or another
// region. The page tests walk one shared table of coordinates, given in bitmap pixels with both
// corners of a box included. The last test leaves pixels aside and compares the embedded bytes
// with the files on disk.
struct Box {
    int x1, y1, x2, y2;  // inclusive
};

BmpFile Bitmap(int id) {
    auto bmp = BmpFile::Parse(KelvoraResources().FindBitmap(id));
    if (!bmp) {
        ADD_FAILURE() << "bitmap " << id << " does not load";
        static const std::uint8_t empty[54] = {'B', 'M'};
        return *BmpFile::Parse(std::span<const std::uint8_t>(empty, 0));
    }
    return *bmp;
}

bool IsWhite(Rgb c) {
    // The match is exact: a pixel of 254, 255, 255 already counts as ink, so even a faint smoothed
    // edge that strays out of a span is noticed.
    return c == Rgb{255, 255, 255};
}

double Luminance(Rgb c) {
    // The weights add up to 1, so the result keeps the 0 to 255 scale of the channels: white gives
    // 255, pure green about 150.
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Pixels in the box that are not plain white.
int InkIn(const BmpFile& bmp, Box b) {
    int ink = 0;
    // Both bounds are visited: {10, 5, 12, 6} covers 3 by 2 pixels. A box whose second corner lies
    // before its first covers none and gives 0.
    for (int y = b.y1; y <= b.y2; ++y) {
        for (int x = b.x1; x <= b.x2; ++x) {
            ink += !IsWhite(bmp.Pixel(x, y));
        }
    }
    return ink;
}

double MeanLuminance(const BmpFile& bmp, Box b) {
    double sum = 0;
    for (int y = b.y1; y <= b.y2; ++y) {
        for (int x = b.x1; x <= b.x2; ++x) {
            sum += Luminance(bmp.Pixel(x, y));
        }
    }
    // The added 1 in each direction matches the inclusive bounds of the loops; without it a box
    // one pixel wide would divide by zero.
    return sum / ((b.x2 - b.x1 + 1) * (b.y2 - b.y1 + 1));
}

// A label's ink lies inside its span: some ink there, none in a 3-pixel
// ring of white panel around it.
void ExpectInkOnlyInside(const BmpFile& bmp, Box span, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_GT(InkIn(bmp, span), 20);
    const int m = 3;
    // The strips above and below take the corners, the side strips only the rows of the span, so
    // no pixel is looked at twice. For the span 61, 36 to 167, 49 they are rows 33 to 35 and 50 to
    // 52 over x 58 to 170, then x 58 to 60 and 168 to 170 over rows 36 to 49.
    EXPECT_EQ(InkIn(bmp, {span.x1 - m, span.y1 - m, span.x2 + m, span.y1 - 1}), 0) << "above";
    EXPECT_EQ(InkIn(bmp, {span.x1 - m, span.y2 + 1, span.x2 + m, span.y2 + m}), 0) << "below";
    EXPECT_EQ(InkIn(bmp, {span.x1 - m, span.y1, span.x1 - 1, span.y2}), 0) << "left";
    EXPECT_EQ(InkIn(bmp, {span.x2 + 1, span.y1, span.x2 + m, span.y2}), 0) << "right";
}

struct Place {
    int x, y;
};

struct Line {
    int x, y, width;
};

// The layout of one page picture. Level texts need only y ranges because their columns are the
// same on all pages; the button needs only x because its top and size are the same.
struct PageArt {
    int bitmap;
    std::vector<Box> labels;                     // input panel labels, colon included
    std::vector<std::pair<int, int>> levelRows;  // y ranges of the level texts
    std::vector<Place> lists;                    // each drop-down list, 45 x 20
    Line summary;                                // the summary line, 15 high
    int buttonX;
    std::vector<int> resultRows;  // y of each result row
};

// Six levels here and seven below. The result rows further down have the same counts, one row for
// each level.
const std::vector<std::pair<int, int>> kSsqLevels = {{165, 176}, {191, 202}, {217, 228},
                                                     {244, 271}, {288, 315}, {331, 375}};
const std::vector<std::pair<int, int>> kQlcLevels = {{165, 176}, {198, 209}, {231, 242}, {264, 275},
                                                     {297, 308}, {330, 341}, {363, 375}};
const std::vector<int> kSsqResultRows = {162, 192, 218, 252, 295, 350};
const std::vector<int> kQlcResultRows = {162, 197, 230, 264, 297, 330, 360};

// Built on the first call and shared by the tests after that. The two pages of a kind use the same
// level and result rows, so a change to one of those lists affects both.
const std::vector<PageArt>& Pages() {
    static const std::vector<PageArt> pages = {
        {IDB_SSQ_FUSHI_BK,
         {{61, 36, 167, 49},
          {241, 36, 321, 49},
          {432, 36, 512, 49},
          {586, 36, 666, 49},
          {62, 72, 116, 83}},
         kSsqLevels,
         {{178, 34}, {333, 34}, {523, 32}, {678, 32}},
         {128, 72, 180},
         310,
         kSsqResultRows},
        {IDB_SSQ_DANTUO_BK,
         {{61, 36, 167, 49},
          {241, 36, 347, 49},
          {432, 36, 538, 49},
          {612, 36, 718, 49},
          {62, 72, 142, 83},
          {209, 72, 289, 83},
          {356, 72, 410, 83}},
         kSsqLevels,
         {{178, 34}, {356, 34}, {548, 32}, {726, 32}, {152, 68}, {297, 68}},
         {420, 72, 150},
         570,
         kSsqResultRows},
        {IDB_QLC_FUSHI_BK,
         {{61, 38, 115, 49}, {238, 38, 318, 49}, {448, 38, 528, 49}, {62, 72, 116, 83}},
         kQlcLevels,
         {{123, 34}, {325, 34}, {535, 34}},
         {128, 72, 170},
         310,
         kQlcResultRows},
        {IDB_QLC_DANTUO_BK,
         {{61, 36, 141, 49},
          {215, 36, 295, 49},
          {432, 36, 512, 49},
          {586, 36, 666, 49},
          {62, 72, 142, 83},
          {216, 72, 270, 83}},
         kQlcLevels,
         {{150, 34}, {305, 34}, {520, 32}, {673, 32}, {150, 68}},
         {283, 72, 170},
         480,
         kQlcResultRows},
    };
    return pages;
}

TEST(ResourceArtwork, PageLabelsStayInsideTheirSpans) {
    for (const auto& page : Pages()) {
        const BmpFile bmp = Bitmap(page.bitmap);
        for (const Box& span : page.labels) {
            ExpectInkOnlyInside(
                bmp, span,
                "bitmap " + std::to_string(page.bitmap) + " label at x " + std::to_string(span.x1));
        }
    }
}

TEST(ResourceArtwork, LevelNamesAndConditionsStayInTheirRows) {
    // The name column and the condition column, clear of the column rules.
    const Box columns[] = {{30, 0, 145, 0}, {152, 0, 266, 0}};
    for (const auto& page : Pages()) {
        const BmpFile bmp = Bitmap(page.bitmap);
        for (std::size_t level = 0; level < page.levelRows.size(); ++level) {
            SCOPED_TRACE("bitmap " + std::to_string(page.bitmap) + " level " +
                         std::to_string(level + 1));
            // The range is inclusive: for rows 165 to 176 the blank margins are 163 to 164 and 177
            // to 178. The y values of the column boxes are unused; only their x range is taken.
            const auto [top, bottom] = page.levelRows[level];
            for (const Box& c : columns) {
                EXPECT_GT(InkIn(bmp, {c.x1, top, c.x2, bottom}), 20);
                EXPECT_EQ(InkIn(bmp, {c.x1, top - 2, c.x2, top - 1}), 0) << "above";
                EXPECT_EQ(InkIn(bmp, {c.x1, bottom + 1, c.x2, bottom + 2}), 0) << "below";
            }
        }
    }
}

TEST(ResourceArtwork, ControlsStandOnPlainWhite) {
    for (const auto& page : Pages()) {
        SCOPED_TRACE("bitmap " + std::to_string(page.bitmap));
        const BmpFile bmp = Bitmap(page.bitmap);
        for (const Place& list : page.lists) {
            // The list covers 45 by 20 pixels, so the last column is x + 44 and the last row y +
            // 19. A list at 178, 34 takes x 178 to 222 and y 34 to 53.
            EXPECT_EQ(InkIn(bmp, {list.x, list.y, list.x + 44, list.y + 19}), 0)
                << "list at x " << list.x;
        }
        const Line& s = page.summary;
        EXPECT_EQ(InkIn(bmp, {s.x, s.y, s.x + s.width - 1, s.y + 14}), 0) << "summary line";
        // An area of 146 by 29 pixels. On the first page the summary line ends at x 307 and the
        // button starts at 310, so the two areas stay apart.
        EXPECT_EQ(InkIn(bmp, {page.buttonX, 64, page.buttonX + 145, 92}), 0) << "button";
        for (int y : page.resultRows) {
            // The left edges of the three fields of a result row, each field 120 by 15 pixels.
            for (int x : {273, 407, 600}) {
                EXPECT_EQ(InkIn(bmp, {x, y, x + 119, y + 14}), 0) << "result at " << x << "," << y;
            }
        }
        EXPECT_EQ(InkIn(bmp, {565, 397, 684, 411}), 0) << "total field";
    }
}

TEST(ResourceArtwork, PagesCarryTheTotalBoxAndTheRedFootnote) {
    for (const auto& page : Pages()) {
        SCOPED_TRACE("bitmap " + std::to_string(page.bitmap));
        const BmpFile bmp = Bitmap(page.bitmap);
        // One point on each edge of the total box: left, right, top and bottom. They surround the
        // total field of x 565 to 684 and y 397 to 411 that has to stay white.
        for (const auto& [x, y] : {std::pair{553, 400}, {778, 400}, {660, 387}, {660, 420}}) {
            const Rgb c = bmp.Pixel(x, y);
            EXPECT_TRUE(c.r > 200 && c.g > 90 && c.g < 170 && c.b < 90)
                << "box edge at " << x << "," << y;
        }
        int red = 0;
        for (int y = 430; y < 450; ++y) {
            for (int x = 40; x < 500; ++x) {
                const Rgb c = bmp.Pixel(x, y);
                // Green below 80 keeps the orange of the box edge, which has more than 90, from
                // counting as red.
                red += c.r > 150 && c.g < 80 && c.b < 80;
            }
        }
        EXPECT_GT(red, 100);
        EXPECT_EQ(bmp.Pixel(5, 5), (Rgb{215, 222, 228})) << "ground";
    }
}

TEST(ResourceArtwork, TabsShowSlateThenThreeShadesOfOrange) {
    for (int id : {IDB_TAB_SSQ_FUSHI, IDB_TAB_SSQ_DANTUO, IDB_TAB_QLC_FUSHI, IDB_TAB_QLC_DANTUO}) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        const BmpFile bmp = Bitmap(id);
        std::vector<Rgb> plates;
        for (int k = 0; k < 4; ++k) {
            // One sample for each image, 10 pixels in from its left edge: x 10, 183, 356 and 529.
            plates.push_back(bmp.Pixel(k * 173 + 10, 30));
        }
        EXPECT_LT(plates[0].r, 120);
        EXPECT_GT(plates[0].b, plates[0].r) << "slate is bluish";
        for (int k = 1; k < 4; ++k) {
            EXPECT_GT(plates[k].r, 180) << k;
            EXPECT_GT(plates[k].r, plates[k].g + 60) << k;
            EXPECT_GT(plates[k].g, plates[k].b) << k;
        }
        // Each pair is compared, since two shades that both differ from a third could still be
        // equal to each other.
        EXPECT_NE(plates[1], plates[2]);
        EXPECT_NE(plates[2], plates[3]);
        EXPECT_NE(plates[1], plates[3]);
        for (int k = 0; k < 4; ++k) {
            EXPECT_GT(InkIn(bmp, {k * 173 + 20, 10, k * 173 + 152, 28}), 0) << "label " << k;
        }
    }
}

TEST(ResourceArtwork, CaptionButtonsArePressedDarkestAndHoverLightest) {
    const std::pair<int, int> strips[] = {{IDB_CAPTION_MIN, 31},
                                          {IDB_CAPTION_CLOSE, 31},
                                          {IDB_CAPTION_MAX, 29},
                                          {IDB_CAPTION_RESTORE, 29}};
    for (const auto& [id, width] : strips) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        const BmpFile bmp = Bitmap(id);
        double mean[4];
        for (int k = 0; k < 4; ++k) {
            // Image k starts at k * width. With width 31 the last one covers x 93 to 123, over
            // rows 0 to 25.
            mean[k] = MeanLuminance(bmp, {k * width, 0, k * width + width - 1, 25});
        }
        // Image 1 is the pressed state and image 2 the hover state. Each list leaves out the image
        // under test, as a strict comparison with itself would fail.
        for (int k : {0, 2, 3}) {
            EXPECT_LT(mean[1], mean[k]) << k;
        }
        for (int k : {0, 1, 3}) {
            EXPECT_GT(mean[2], mean[k]) << k;
        }
    }
}

TEST(ResourceArtwork, CaptionBarNamesTheProgramAndStretchesWithoutSeams) {
    const BmpFile bmp = Bitmap(IDB_CAPTION);
    int light = 0;
    for (int y = 0; y < 26; ++y) {
        for (int x = 20; x < 100; ++x) {
            light += Luminance(bmp.Pixel(x, y)) > 200;
        }
    }
    EXPECT_GT(light, 30) << "the name at the left";
    // Columns 750 to 779 are repeated to widen the bar: each row is one colour.
    for (int y = 0; y < 26; ++y) {
        for (int x = 750; x < 780; ++x) {
            // Column 750 is the reference for its row; rows may differ from one another. The
            // assertion ends the test at the first mismatch, so a bad bar does not report up to
            // 780 pixels.
            ASSERT_EQ(bmp.Pixel(x, y), bmp.Pixel(750, y)) << x << "," << y;
        }
    }
}

TEST(ResourceArtwork, HeaderIsALightGradientAboveADarkBand) {
    const BmpFile bmp = Bitmap(IDB_HEADER);
    const double top = Luminance(bmp.Pixel(400, 1));
    const double middle = Luminance(bmp.Pixel(400, 60));
    const double band = Luminance(bmp.Pixel(400, 100));
    EXPECT_GT(top, middle);
    // The margin of 80 demands a clear step between gradient and band, where the gradient itself
    // need only darken.
    EXPECT_GT(middle, band + 80);
    EXPECT_GT(top, 200);
}

TEST(ResourceArtwork, EmbeddedImagesAreTheCommittedFilesByteForByte) {
    auto check = [](std::span<const ImageEntry> table, auto find) {
        for (const auto& entry : table) {
            // The path is relative, so the test has to run from the directory that holds res. A
            // file that cannot be opened ends the check of its own table only, because the
            // assertion returns from the lambda and not from the test.
            std::ifstream in(std::string("res/") + entry.file, std::ios::binary);
            ASSERT_TRUE(in) << entry.file;
            const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>()};
            const auto bytes = find(static_cast<unsigned>(entry.id));
            // With both ends given, std::equal also compares lengths, so a truncated or extended
            // copy fails as well as a changed byte.
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), file.begin(), file.end()))
                << entry.file;
        }
    };
    const auto& module = KelvoraResources();
    check(BitmapTable(), [&](unsigned id) { return module.FindBitmap(id); });
    check(IconTable(), [&](unsigned id) { return module.FindIcon(id); });
    check(CursorTable(), [&](unsigned id) { return module.FindCursor(id); });
}

}  // namespace
}  // namespace kv
