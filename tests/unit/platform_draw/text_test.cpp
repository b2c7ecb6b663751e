// Text: the Song-style font's crisp bitmaps, colours and background modes,
// and the DrawText layout rules.
#include <cstring>
#include <set>

#include "tests/unit/platform_draw/draw_fixture.h"

namespace kv::draw::tests {
namespace {

// Mixes full-width characters with ASCII digits and a comma, so extents and background cells are
// checked over both kinds in one string.
const char kChinese[] = "共7注,￥14元";

// Returns a font the caller owns: it is deleted after it has been selected out of its DC. A
// negative height asks for an em size, a positive one for a cell height, zero for the default.
HFONT MakeFont(const char* face, LONG height, LONG weight = FW_NORMAL) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = GB2312_CHARSET;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// Gives each test a 200 x 60 surface with a 13-pixel Song font already selected into dc_. The
// tests draw through dc_ and read the result back from surface_, where they take an untouched
// pixel to be white.
class TextTest : public SurfaceTest {
protected:
    TextTest() : SurfaceTest(200, 60) {
        font_ = MakeFont("宋体", -13);
        old_ = SelectObject(dc_, font_);
    }
    ~TextTest() override {
        // The font has to leave the DC before it is deleted, so the earlier object goes back
        // first.
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    // Gathers the distinct colours in a half-open area. Comparing the whole set shows both that
    // the expected colours appear and that no blended shade does.
    std::set<COLORREF> Colours(RECT area) const {
        std::set<COLORREF> seen;
        for (LONG y = area.top; y < area.bottom; ++y) {
            for (LONG x = area.left; x < area.right; ++x) {
                seen.insert(surface_->Pixel(x, y));
            }
        }
        return seen;
    }
    // Finds the half-open bounding box of the pixels that have exactly this colour: a lone pixel
    // at (3, 2) gives {3, 2, 4, 3}. The box starts inverted so that the first match sets all four
    // edges; with no match it stays inverted, with left at the width and right at 0.
    RECT Ink(COLORREF color) const {
        RECT ink{surface_->Width(), surface_->Height(), 0, 0};
        for (int y = 0; y < surface_->Height(); ++y) {
            for (int x = 0; x < surface_->Width(); ++x) {
                if (surface_->Pixel(x, y) == color) {
                    ink.left = std::min<LONG>(ink.left, x),
                    ink.right = std::max<LONG>(ink.right, x + 1);
                    ink.top = std::min<LONG>(ink.top, y),
                    ink.bottom = std::max<LONG>(ink.bottom, y + 1);
                }
            }
        }
        return ink;
    }

    HFONT font_;
    HGDIOBJ old_;
};

// The Chinese and English names of the Song face lead to one family, while a name without a
// mapping passes through unchanged.
TEST(FontMapping, SongFacesAndSystemMapToInstalledFamilies) {
    EXPECT_EQ(FontFamilyFor("宋体"), "AR PL UMing CN");
    EXPECT_EQ(FontFamilyFor("SimSun"), "AR PL UMing CN");
    EXPECT_EQ(FontFamilyFor("System"), "Sans");
    EXPECT_EQ(FontFamilyFor("Some Face"), "Some Face");
}

// A negative height is the em itself with its sign dropped, so -13 gives 13, and 0 picks the
// default of 12. For a positive height the cell is measured through a real font in a DC.
TEST(FontMapping, HeightSignChoosesEmOrCell) {
    LOGFONT lf;
    std::strcpy(lf.lfFaceName, "宋体");
    lf.lfHeight = -13;
    EXPECT_EQ(FontEmPixels(lf), 13);
    lf.lfHeight = 0;
    EXPECT_EQ(FontEmPixels(lf), 12);
    // A positive height is the whole cell, so the em is no larger.
    HDC dc = CreateCompatibleDC(nullptr);
    for (LONG cell : {12, 14, 17}) {
        HFONT font = MakeFont("宋体", cell);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        // The font's cell need not hit the request exactly, so one pixel either way passes: a
        // request for 14 accepts 13 to 15.
        EXPECT_NEAR(tm.tmHeight, cell, 1) << cell;
        lf.lfHeight = cell;
        EXPECT_LE(FontEmPixels(lf), cell);
        SelectObject(dc, old);
        DeleteObject(font);
    }
    DeleteDC(dc);
}

// Smoothed glyph edges would add shades between the text colour and white, so exactly two colours
// means crisp bitmaps. The set also lacks the text colour, and the test fails, if nothing is
// drawn.
TEST_F(TextTest, SongTextAtBitmapSizesHasOnlyTwoColours) {
    for (LONG px : {12, 13, 15, 16}) {
        // Clears the previous size's text, which would otherwise supply the text colour even if
        // this size drew nothing.
        surface_->Fill(RGB(255, 255, 255));
        HFONT font = MakeFont("宋体", -px);
        HGDIOBJ old = SelectObject(dc_, font);
        SetTextColor(dc_, RGB(198, 17, 0));
        // A count of -1 means the string runs up to its terminating zero.
        TextOut(dc_, 4, 4, "高等奖奖金根据近期平均值", -1);
        std::set<COLORREF> seen = Colours({0, 0, 200, 60});
        EXPECT_EQ(seen, (std::set<COLORREF>{RGB(255, 255, 255), RGB(198, 17, 0)})) << px;
        SelectObject(dc_, old);
        DeleteObject(font);
    }
}

TEST_F(TextTest, OpaqueFillsTheCellAndTransparentLeavesTheGround) {
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(dc_, kChinese, -1, &size));
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkColor(dc_, RGB(0, 0, 255));
    SetBkMode(dc_, OPAQUE);
    TextOut(dc_, 10, 5, kChinese, -1);
    // The background has to touch all four edges of the measured extent, counted from the TextOut
    // origin (10, 5), and go no further.
    EXPECT_EQ(Ink(RGB(0, 0, 255)), (RECT{10, 5, 10 + size.cx, 5 + size.cy}));
    EXPECT_EQ(surface_->Pixel(9, 5), RGB(255, 255, 255));

    surface_->Fill(RGB(255, 255, 255));
    SetBkMode(dc_, TRANSPARENT);
    TextOut(dc_, 10, 5, kChinese, -1);
    // The background colour is still blue here, so its absence shows that the mode alone decides
    // whether the cell is filled.
    EXPECT_EQ(Colours({0, 0, 200, 60}), (std::set<COLORREF>{RGB(255, 255, 255), RGB(0, 0, 0)}));
    RECT ink = Ink(RGB(0, 0, 0));
    // Glyphs need not fill their cell, so the ink is only held to lie inside it.
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + size.cx);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + size.cy);
}

// Layout code relies on three ways of measuring giving one answer: the text extent, the font
// metrics and DrawText with DT_CALCRECT.
TEST_F(TextTest, MeasuringAgreesWithDrawing) {
    SIZE size{};
    GetTextExtentPoint32(dc_, kChinese, -1, &size);
    TEXTMETRIC tm;
    GetTextMetrics(dc_, &tm);
    EXPECT_EQ(size.cy, tm.tmHeight);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    // Starts empty, because DT_CALCRECT keeps the left and top corner and moves the right and
    // bottom edges out to the text.
    RECT rc{5, 7, 5, 7};
    int height = DrawText(dc_, kChinese, -1, &rc, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(height, tm.tmHeight);
    EXPECT_EQ(rc, (RECT{5, 7, 5 + size.cx, 7 + size.cy}));
    EXPECT_EQ(surface_->Pixel(6, 8), RGB(255, 255, 255));  // measuring draws nothing
}

// The green background fills the text's cell, so its bounding box shows where DrawText placed the
// text, whatever the shapes of the glyphs.
TEST_F(TextTest, DrawTextAlignsWithinTheRectangle) {
    SIZE size{};
    GetTextExtentPoint32(dc_, "ab", -1, &size);
    SetBkColor(dc_, RGB(0, 255, 0));
    struct Case {
        UINT format;
        RECT cell;
    };
    RECT box{10, 10, 110, 50};
    // The box is 40 high, so text 16 high would start at 10 + (40 - 16) / 2 = 22. An odd remainder
    // is rounded down and leaves the spare pixel below the text.
    LONG midY = 10 + (40 - size.cy) / 2;
    for (const Case& c : {
             // Without alignment flags the text sits in the top left corner.
             Case{DT_SINGLELINE, {10, 10, 10 + size.cx, 10 + size.cy}},
             Case{DT_SINGLELINE | DT_RIGHT, {110 - size.cx, 10, 110, 10 + size.cy}},
             Case{DT_SINGLELINE | DT_CENTER | DT_VCENTER,
                  {10 + (100 - size.cx) / 2, midY, 10 + (100 - size.cx) / 2 + size.cx,
                   midY + size.cy}},
         }) {
        surface_->Fill(RGB(255, 255, 255));
        RECT rc = box;
        DrawText(dc_, "ab", -1, &rc, c.format);
        EXPECT_EQ(Ink(RGB(0, 255, 0)), c.cell) << c.format;
    }
}

TEST_F(TextTest, WordBreakWrapsAndCalcRectMeasuresTheLines) {
    SIZE one{};
    GetTextExtentPoint32(dc_, "alpha", -1, &one);
    // Four pixels of slack beyond "alpha" leave no room for a second word, so the three words
    // should take three lines. The bottom starts at 0 because the measuring call fills it in.
    RECT rc{0, 0, one.cx + 4, 0};
    int height = DrawText(dc_, "alpha beta gamma", -1, &rc, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    EXPECT_EQ(height, 3 * one.cy);
    EXPECT_EQ(rc.bottom, 3 * one.cy);
    // When wrapping, the measured width may shrink to the longest line but must not exceed the
    // width that was given.
    EXPECT_LE(rc.right, one.cx + 4);
    EXPECT_GT(rc.right, 0);
    // Drawing into the measured rectangle breaks the lines the same way.
    RECT again = rc;
    EXPECT_EQ(DrawText(dc_, "alpha beta gamma", -1, &again, DT_WORDBREAK | DT_CENTER), height);
    // Hard line breaks count as lines too; a single line ignores them.
    RECT two{0, 0, 100, 0};
    // The pair \r\n is one break, giving two lines and not three.
    EXPECT_EQ(DrawText(dc_, "a\r\nb", -1, &two, DT_CALCRECT), 2 * one.cy);
    RECT single{0, 0, 100, 0};
    EXPECT_EQ(DrawText(dc_, "a\r\nb", -1, &single, DT_SINGLELINE | DT_CALCRECT), one.cy);
    SIZE joined{};
    GetTextExtentPoint32(dc_, "ab", -1, &joined);
    // In single-line mode the two break characters take no width either, so the result is as wide
    // as "ab".
    EXPECT_EQ(single.right, joined.cx);
}

TEST_F(TextTest, EndEllipsisShortensTextToFit) {
    const char* text = "一二三四五六七八九十";
    SIZE full{};
    GetTextExtentPoint32(dc_, text, -1, &full);
    // Half the full width, so the text cannot fit and has to be shortened.
    RECT rc{0, 0, full.cx / 2, 20};
    RECT measured = rc;
    DrawText(dc_, text, -1, &measured, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_LE(measured.right, rc.right);
    // The lower bound rejects a result that drops nearly all the text and keeps little but the
    // dots.
    EXPECT_GT(measured.right, full.cx / 4);
    SetBkColor(dc_, RGB(0, 255, 0));
    DrawText(dc_, text, -1, &rc, DT_SINGLELINE | DT_END_ELLIPSIS);
    // The rectangle starts at 0, so the edge of the drawn background can be compared directly with
    // the measured right edge.
    EXPECT_EQ(Ink(RGB(0, 255, 0)).right, measured.right);
    // Without the flag the text is only cut at the rectangle.
    RECT plain = rc;
    DrawText(dc_, text, -1, &plain, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(plain.right, full.cx);
}

// A single & is dropped and underlines the character after it, && stands for one literal &, and
// DT_NOPREFIX turns both rules off.
TEST_F(TextTest, PrefixUnderlinesTheMarkedCharacter) {
    SetBkMode(dc_, TRANSPARENT);
    RECT rc{0, 0, 200, 30};
    DrawText(dc_, "&&x", -1, &rc, DT_SINGLELINE | DT_CALCRECT);
    RECT noPrefix{0, 0, 200, 30};
    DrawText(dc_, "&&x", -1, &noPrefix, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    EXPECT_LT(rc.right, noPrefix.right);  // "&x" against "&&x"

    TEXTMETRIC tm;
    GetTextMetrics(dc_, &tm);
    RECT draw{0, 0, 200, 30};
    DrawText(dc_, "关于(&A)", -1, &draw, DT_SINGLELINE);
    SIZE before{}, letter{};
    GetTextExtentPoint32(dc_, "关于(", -1, &before);
    GetTextExtentPoint32(dc_, "A", -1, &letter);
    // With the text at the top, row tmAscent is the first one below the baseline, and the line is
    // expected one row further down. For an ascent of 11 that is row 12.
    LONG underY = tm.tmAscent + 1;
    // Walks only the columns of the letter: they start after the text before it, in which the
    // dropped & takes no room.
    for (LONG x = before.cx; x < before.cx + letter.cx; ++x) {
        EXPECT_EQ(surface_->Pixel(x, underY), RGB(0, 0, 0)) << x;
    }
    surface_->Fill(RGB(255, 255, 255));
    DrawText(dc_, "关于(&A)", -1, &draw, DT_SINGLELINE | DT_NOPREFIX);
    SIZE literal{};
    GetTextExtentPoint32(dc_, "关于(&A)", -1, &literal);
    // The literal & now takes up width, so the ink reaches further right. One letter's width is
    // allowed because the closing bracket may end short of its cell.
    EXPECT_GE(Ink(RGB(0, 0, 0)).right, literal.cx - letter.cx);
}

TEST_F(TextTest, DrawTextIsCutAtItsRectangle) {
    SetBkColor(dc_, RGB(0, 255, 0));
    RECT rc{0, 0, 20, 30};
    DrawText(dc_, kChinese, -1, &rc, DT_SINGLELINE);
    EXPECT_EQ(Ink(RGB(0, 255, 0)).right, 20);
    surface_->Fill(RGB(255, 255, 255));
    DrawText(dc_, kChinese, -1, &rc, DT_SINGLELINE | DT_NOCLIP);
    // The same text and rectangle pass the edge with DT_NOCLIP, which shows that the text was wide
    // enough to be cut in the first case.
    EXPECT_GT(Ink(RGB(0, 255, 0)).right, 20);
}

TEST_F(TextTest, UnknownFacesFallBackAndBoldInksMore) {
    // Draws a sample on a fresh white surface and counts the pixels that are no longer white, so
    // shaded edges count too. It deletes the font it is given, which lets the calls below pass a
    // new font straight in.
    auto inked = [&](HFONT font) {
        surface_->Fill(RGB(255, 255, 255));
        HGDIOBJ old = SelectObject(dc_, font);
        TextOut(dc_, 2, 2, "Kelvora 关于", -1);
        SelectObject(dc_, old);
        DeleteObject(font);
        return surface_->Width() * surface_->Height() - CountPixels(RGB(255, 255, 255));
    };
    int missing = inked(MakeFont("No Such Face Anywhere", -13));
    int normal = inked(MakeFont("System", -13));
    int bold = inked(MakeFont("System", -13, FW_BOLD));
    EXPECT_GT(missing, 0);
    EXPECT_GT(bold, normal);
}

TEST_F(TextTest, InvalidUtf8IsDrawnRatherThanRejected) {
    // 0xE4 opens a three-byte UTF-8 sequence, but the b after it is no continuation byte.
    const char bad[] = {'a', static_cast<char>(0xE4), 'b', 0};
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32(dc_, bad, -1, &size));
    EXPECT_GT(size.cx, 0);
    // The explicit count of 3 stops before the terminating zero.
    EXPECT_TRUE(TextOut(dc_, 0, 0, bad, 3));
}

}  // namespace
}  // namespace kv::draw::tests
