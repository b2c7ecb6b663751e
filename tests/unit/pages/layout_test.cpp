// Where the controls stand and how the page looks: fixed pixel places that
// the page applies whenever it is moved, red on white labels, the page's
// ground outside its picture, and result texts inside their table columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/unit/pages/page_harness.h"

namespace kv::pages::tests {
namespace {

constexpr COLORREF kRed = RGB(198, 17, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGround = RGB(215, 222, 229);

std::string Describe(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

class LayoutTest : public ::testing::TestWithParam<const PageKind*> {};

std::string KindName(const ::testing::TestParamInfo<const PageKind*>& info) {
    return info.param->name;
}

TEST_P(LayoutTest, EveryControlStandsAtItsPlaceWhereverThePageIsMoved) {
    PageHarness h(*GetParam());
    const RECT places[] = {kPagePlace, {0, 120, 1000, 700}, {40, 10, 600, 300}};
    for (const RECT& place : places) {
        h.PlacePage(place);
        SCOPED_TRACE("page at " + Describe(place));
        for (const ExpectedPlace& expected : h.kind().places) {
            EXPECT_EQ(Describe(h.PlaceOf(expected.id)), Describe(expected.rect))
                << "control " << expected.id;
        }
    }
}

// Every pixel of a label lies between white and the text red: the text is
// drawn in red on a white ground, with at most a blend at glyph edges.
bool IsRedOnWhite(COLORREF c) {
    const int g = GetGValue(c);
    const int b = GetBValue(c);
    const int r = GetRValue(c);
    // The share of red along the line from white: the same for all three channels.
    const double a = (255.0 - g) / (255.0 - GetGValue(kRed));
    const double expectedR = 255.0 - a * (255.0 - GetRValue(kRed));
    const double expectedB = 255.0 - a * (255.0 - GetBValue(kRed));
    return a >= 0 && a <= 1.0001 && std::abs(r - expectedR) <= 8 && std::abs(b - expectedB) <= 8;
}

void ExpectRedOnWhite(PageHarness& h, const RECT& label, int id) {
    int red = 0;
    int white = 0;
    for (int y = label.top; y < label.bottom; ++y) {
        for (int x = label.left; x < label.right; ++x) {
            const COLORREF c = h.PagePixel(x, y);
            ASSERT_TRUE(IsRedOnWhite(c)) << "label " << id << " at " << x << "," << y;
            red += c == kRed ? 1 : 0;
            white += c == kWhite ? 1 : 0;
        }
    }
    EXPECT_GT(red, 8) << "label " << id;
    EXPECT_GT(white, red) << "label " << id;
}

TEST_P(LayoutTest, LabelsDrawRedOnWhite) {
    PageHarness h(*GetParam());
    h.ClickCalculate();  // the initial choice shows the total ￥0元
    for (int id : {h.kind().summaryId, h.kind().totalId}) {
        ASSERT_TRUE(h.Shown(id));
        ExpectRedOnWhite(h, h.PlaceOf(id), id);
    }
}

TEST_P(LayoutTest, GroundOutsideThePictureIsGreyBlue) {
    PageHarness h(*GetParam());
    h.PlacePage({0, 100, 820, 590});  // wider and taller than the 800 x 470 picture
    RECT client;
    h.page().GetClientRect(&client);
    EXPECT_EQ(h.PagePixel(810, 10), kGround);
    EXPECT_EQ(h.PagePixel(client.right - 1, client.bottom - 1), kGround);
    EXPECT_EQ(h.PagePixel(10, 480), kGround);
    // Inside the picture: its white results table.
    EXPECT_EQ(h.PagePixel(330, 170), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Pages, LayoutTest,
                         ::testing::Values(&SsqFuShiKind(), &SsqDanTuoKind(), &QlcFuShiKind(),
                                           &QlcDanTuoKind()),
                         KindName);

// A run of non-white pixels along a line: a rule of the table or a border.
struct Rule {
    int first;
    int last;
};

// The table's rules, found in the page as painted before any result shows.
struct TableGrid {
    std::vector<Rule> columnRules;  // vertical rules right of the condition column, then the edge
    std::vector<Rule> rowRules;     // the header band's rule, then one below each level
    RECT totalBox;                  // inside the orange box's border
};

std::vector<Rule> RulesAlong(PageHarness& h, bool horizontal, int at, int from, int to) {
    std::vector<Rule> rules;
    int start = -1;
    for (int i = from; i <= to; ++i) {
        const bool ink = i < to && (horizontal ? h.PagePixel(i, at) : h.PagePixel(at, i)) != kWhite;
        if (ink && start < 0) {
            start = i;
        } else if (!ink && start >= 0) {
            rules.push_back({start, i - 1});
            start = -1;
        }
    }
    return rules;
}

TableGrid FindGrid(PageHarness& h) {
    TableGrid grid;
    // Along the first level's band, right of the condition texts, up to the
    // table's own right edge.
    grid.columnRules = RulesAlong(h, true, 158, 250, 781);
    // Down the winning-tickets column, from the header band to the total row.
    grid.rowRules = RulesAlong(h, false, 335, 150, 386);
    // The orange box: its border across the middle of the total row and down it.
    const std::vector<Rule> sides = RulesAlong(h, true, 404, 548, 790);
    const std::vector<Rule> ends = RulesAlong(h, false, 700, 383, 426);
    if (sides.size() >= 2 && ends.size() >= 2) {
        grid.totalBox = {sides[0].last + 1, ends[0].last + 1, sides[1].first, ends[1].first};
    }
    return grid;
}

struct InkBox {
    RECT box;
    int pixels;
};

// The bounding box of the red text pixels inside a label.
std::optional<InkBox> RedInk(PageHarness& h, const RECT& label) {
    RECT box = {label.right, label.bottom, label.left, label.top};
    int pixels = 0;
    for (int y = label.top; y < label.bottom; ++y) {
        for (int x = label.left; x < label.right; ++x) {
            if (h.PagePixel(x, y) == kRed) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
                ++pixels;
            }
        }
    }
    if (pixels == 0) {
        return std::nullopt;
    }
    return InkBox{box, pixels};
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

struct FilledPage {
    const PageKind& (*kind)();
    std::vector<std::pair<int, int>> choices;  // a bet that wins most levels of the page
    friend void PrintTo(const FilledPage& c, std::ostream* os) { *os << c.kind().name; }
};

class TableColumnsTest : public ::testing::TestWithParam<FilledPage> {};

TEST_P(TableColumnsTest, EachShownTextLiesInsideItsColumnAndRow) {
    PageHarness h(GetParam().kind());
    const TableGrid grid = FindGrid(h);
    const size_t levels = h.kind().rows.size();
    // Three column rules (before winning tickets, prize per ticket and money)
    // and the table's right edge; one band per level between the row rules.
    ASSERT_EQ(grid.columnRules.size(), 4u);
    ASSERT_EQ(grid.rowRules.size(), levels + 1);

    for (const auto& [listId, value] : GetParam().choices) {
        h.Choose(listId, value);
    }
    h.ClickCalculate();

    int shownRows = 0;
    for (size_t level = 0; level < levels; ++level) {
        const auto& ids = h.kind().rows[level];
        if (!h.Shown(ids[0])) {
            continue;
        }
        ++shownRows;
        for (int column = 0; column < 3; ++column) {
            const RECT cell = {grid.columnRules[column].last + 1, grid.rowRules[level].last + 1,
                               grid.columnRules[column + 1].first, grid.rowRules[level + 1].first};
            const RECT label = h.PlaceOf(ids[column]);
            ExpectRedOnWhite(h, label, ids[column]);
            const std::optional<InkBox> ink = RedInk(h, label);
            ASSERT_TRUE(ink.has_value()) << "label " << ids[column] << " shows no text";
            EXPECT_TRUE(Inside(ink->box, cell))
                << "label " << ids[column] << ": text " << Describe(ink->box) << " outside "
                << Describe(cell);
        }
    }
    EXPECT_GE(shownRows, 2);

    const std::optional<InkBox> total = RedInk(h, h.PlaceOf(h.kind().totalId));
    ASSERT_TRUE(total.has_value());
    EXPECT_TRUE(Inside(total->box, grid.totalBox))
        << "total " << Describe(total->box) << " outside " << Describe(grid.totalBox);
}

const FilledPage kFilledPages[] = {
    {SsqFuShiKind, {{1009, 20}, {1008, 6}, {1010, 16}, {1011, 1}}},
    {SsqDanTuoKind, {{1014, 2}, {1015, 2}, {1016, 6}, {1017, 4}, {1018, 3}, {1019, 1}}},
    {QlcFuShiKind, {{1015, 20}, {1016, 7}, {1017, 1}}},
    {QlcDanTuoKind, {{1016, 2}, {1017, 2}, {1018, 8}, {1019, 4}, {1020, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Pages, TableColumnsTest, ::testing::ValuesIn(kFilledPages),
                         [](const auto& info) { return info.param.kind().name; });

}  // namespace
}  // namespace kv::pages::tests
