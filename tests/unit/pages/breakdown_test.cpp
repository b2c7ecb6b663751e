// The breakdown the calculate button shows: which result rows appear, their
// three texts and the total; rows that win nothing stay or become hidden; a
// rejected bet clears the breakdown on every page.
#include <gtest/gtest.h>

#include <utility>

#include "tests/unit/pages/page_harness.h"

namespace kv::pages::tests {
namespace {

using Choices = std::vector<std::pair<int, int>>;  // list id, value

struct ShownRow {
    int level;
    const char* count;
    const char* perTicket;
    const char* money;
};

struct BreakdownCase {
    const char* name;
    // A function rather than an object, so the page's description is fetched when the test runs
    // and not while the static case tables are being built.
    const PageKind& (*kind)();
    Choices choices;
    std::vector<ShownRow> shown;  // every other row is hidden
    const char* total;
    // Gives GoogleTest a short name to print; without it a failing parameter would be dumped as
    // raw bytes.
    friend void PrintTo(const BreakdownCase& c, std::ostream* os) { *os << c.name; }
};

// Lists not named keep their present value, which is the page's initial choice or what an earlier
// call chose.
void ChooseAll(PageHarness& h, const Choices& choices) {
    for (const auto& [listId, value] : choices) {
        h.Choose(listId, value);
    }
}

// Walks all rows of the page, not just the expected ones, so a row that shows when it should not
// also fails. The total must be visible even when nothing is won.
void ExpectBreakdown(PageHarness& h, const std::vector<ShownRow>& shown, const char* total) {
    const PageKind& kind = h.kind();
    EXPECT_TRUE(h.Shown(kind.totalId));
    EXPECT_EQ(h.Text(kind.totalId), total);
    for (size_t i = 0; i < kind.rows.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        const auto& ids = kind.rows[i];
        const ShownRow* row = nullptr;
        for (const ShownRow& r : shown) {
            if (r.level == level) {
                row = &r;
            }
        }
        SCOPED_TRACE("level " + std::to_string(level));
        for (int id : ids) {
            EXPECT_EQ(h.Shown(id), row != nullptr) << "label " << id;
        }
        if (row != nullptr) {
            EXPECT_EQ(h.Text(ids[0]), row->count);
            EXPECT_EQ(h.Text(ids[1]), row->perTicket);
            EXPECT_EQ(h.Text(ids[2]), row->money);
        }
    }
}

class BreakdownTest : public ::testing::TestWithParam<BreakdownCase> {};

TEST_P(BreakdownTest, ShowsTheWinningRowsAndTheTotal) {
    const BreakdownCase& c = GetParam();
    PageHarness h(c.kind());
    ChooseAll(h, c.choices);
    h.ClickCalculate();
    ExpectBreakdown(h, c.shown, c.total);
}

// Worked through for SsqFuShiSevenRed: 7 reds with 6 hit and 1 blue hit make 7 tickets. One leaves
// out the missed red and wins level 1; the other 6 leave out a hit red and win level 3, so 6 x
// 3000 = 18000 and the total is 7574662 + 18000 = 7592662. In SsqFuShiLargest level 4 adds two
// ways of winning: 6 x 14 x 15 = 1260 tickets with five reds and no blue, and 15 x 91 = 1365 with
// four reds and the blue, 2625 together.
const BreakdownCase kCases[] = {
    // The initial choice wins nothing: only the total appears.
    {"SsqFuShiInitial", SsqFuShiKind, {}, {}, "￥0元"},
    {"SsqDanTuoInitial", SsqDanTuoKind, {}, {}, "￥0元"},
    {"QlcFuShiInitial", QlcFuShiKind, {}, {}, "￥0元"},
    {"QlcDanTuoInitial", QlcDanTuoKind, {}, {}, "￥0元"},
    {"SsqFuShiSevenRed",
     SsqFuShiKind,
     {{1009, 7}, {1008, 6}, {1011, 1}},
     {{1, "1注", "￥7574662元", "￥7574662元"}, {3, "6注", "￥3000元", "￥18000元"}},
     "￥7592662元"},
    {"SsqFuShiLargest",
     SsqFuShiKind,
     {{1009, 20}, {1008, 6}, {1010, 16}, {1011, 1}},
     {{1, "1注", "￥7574662元", "￥7574662元"},
      {2, "15注", "￥223663元", "￥3354945元"},
      {3, "84注", "￥3000元", "￥252000元"},
      {4, "2625注", "￥200元", "￥525000元"},
      {5, "27755注", "￥10元", "￥277550元"},
      {6, "30030注", "￥5元", "￥150150元"}},
     "￥12134307元"},
    {"SsqDanTuoTwoBankers",
     SsqDanTuoKind,
     {{1014, 2}, {1015, 2}, {1016, 6}, {1017, 4}, {1018, 3}, {1019, 1}},
     {{1, "1注", "￥7574662元", "￥7574662元"},
      {2, "2注", "￥223663元", "￥447326元"},
      {3, "8注", "￥3000元", "￥24000元"},
      {4, "22注", "￥200元", "￥4400元"},
      {5, "12注", "￥10元", "￥120元"}},
     "￥8050508元"},
    {"QlcFuShiTwelve",
     QlcFuShiKind,
     {{1015, 12}, {1016, 6}, {1017, 1}},
     {{2, "1注", "￥23656元", "￥23656元"},
      {3, "5注", "￥2330元", "￥11650元"},
      {4, "30注", "￥200元", "￥6000元"},
      {5, "60注", "￥50元", "￥3000元"},
      {6, "150注", "￥10元", "￥1500元"},
      {7, "150注", "￥5元", "￥750元"}},
     "￥46556元"},
    {"QlcFuShiSevenHitSpecialMissed",
     QlcFuShiKind,
     {{1016, 7}},
     {{1, "1注", "￥1415896元", "￥1415896元"}},
     "￥1415896元"},
    {"QlcDanTuoTwoBankers",
     QlcDanTuoKind,
     {{1016, 2}, {1017, 2}, {1018, 8}, {1019, 4}, {1020, 1}},
     {{2, "1注", "￥23656元", "￥23656元"},
      {3, "3注", "￥2330元", "￥6990元"},
      {4, "12注", "￥200元", "￥2400元"},
      {5, "12注", "￥50元", "￥600元"},
      {6, "18注", "￥10元", "￥180元"},
      {7, "6注", "￥5元", "￥30元"}},
     "￥33856元"},
    {"QlcDanTuoSpecialAmongDrags",
     QlcDanTuoKind,
     {{1017, 1}, {1018, 7}, {1019, 6}, {1020, 1}},
     {{1, "1注", "￥1415896元", "￥1415896元"}, {2, "6注", "￥23656元", "￥141936元"}},
     "￥1557832元"},
};

// Test names may hold only letters, digits and underscores and must differ within the suite, so a
// new case needs a fresh name of that kind.
INSTANTIATE_TEST_SUITE_P(Pages, BreakdownTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST does not use the fixture class of the same name; the parameterized tests run under
// the suite Pages/BreakdownTest.
TEST(BreakdownTest, SecondCalculationHidesARowThatNoLongerWins) {
    PageHarness h(SsqFuShiKind());
    ChooseAll(h, {{1009, 7}, {1008, 6}, {1011, 1}});
    h.ClickCalculate();
    // Five hits of 7 reds with the blue: 2 tickets keep all five hits, 5 keep four of them with
    // both misses, 7 in all. Level 1, shown before, must go.
    h.Choose(1008, 5);
    h.ClickCalculate();
    ExpectBreakdown(h, {{3, "2注", "￥3000元", "￥6000元"}, {4, "5注", "￥200元", "￥1000元"}},
                    "￥7000元");
}

TEST(BreakdownTest, BoughtCountChangedAfterwardsMovesOnlyTheSummary) {
    PageHarness h(SsqFuShiKind());
    ChooseAll(h, {{1009, 7}, {1008, 6}, {1011, 1}});
    h.ClickCalculate();
    std::vector<PageHarness::LabelState> before = h.Labels();
    // No calculation follows this choice. 8 reds give 28 tickets, at 2 yuan the summary's 56,
    // while the other labels still belong to the 7-red bet.
    h.Choose(1009, 8);
    std::vector<PageHarness::LabelState> after = h.Labels();
    EXPECT_EQ(h.Text(1017), "共28注,￥56元");
    // Labels() lists the summary line first; the breakdown keeps the old bet's texts.
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(std::vector(before.begin() + 1, before.end()),
              std::vector(after.begin() + 1, after.end()));
}

// A rejected bet leaves no result on the page: every row hidden, and where the total would
// stand the engine's reason in Chinese, whether a breakdown was showing or the page was
// fresh. The summary line keeps the bet's size.
struct RejectionCase {
    const char* name;
    const PageKind& (*kind)();
    Choices first;  // calculated first when not empty
    Choices then;   // the impossible bet, calculated second
    const char* reason;
    friend void PrintTo(const RejectionCase& c, std::ostream* os) { *os << c.name; }
};

class RejectionTest : public ::testing::TestWithParam<RejectionCase> {};

TEST_P(RejectionTest, EmptiesTheRowsAndSaysWhy) {
    const RejectionCase& c = GetParam();
    PageHarness h(c.kind());
    if (!c.first.empty()) {
        ChooseAll(h, c.first);
        h.ClickCalculate();
        ASSERT_TRUE(h.Shown(c.kind().totalId));
    }
    // These choices go on top of `first`: SsqFuShiEveryBlueMissed only sets 1011 to 0 and keeps
    // the 16 blues chosen before.
    ChooseAll(h, c.then);
    // Read after the choices, which already update the summary, and before the click, which must
    // leave it alone.
    const std::string summary = h.Text(c.kind().summaryId);
    h.ClickCalculate();
    EXPECT_TRUE(h.Shown(c.kind().totalId));
    EXPECT_EQ(h.Text(c.kind().totalId), c.reason);
    // The reason has the whole orange box, also after the page is laid out again.
    const RECT box{557, 390, 775, 418};
    // The cast gives a const reference, whose address can be taken even if PlaceOf returns by
    // value; a temporary lasts until the end of the statement.
    EXPECT_TRUE(::EqualRect(&box, &static_cast<const RECT&>(h.PlaceOf(c.kind().totalId))));
    h.PlacePage(RECT{0, 120, 900, 600});
    EXPECT_TRUE(::EqualRect(&box, &static_cast<const RECT&>(h.PlaceOf(c.kind().totalId))));
    for (const auto& ids : c.kind().rows) {
        for (int id : ids) {
            EXPECT_FALSE(h.Shown(id)) << "label " << id;
        }
    }
    EXPECT_EQ(h.Text(c.kind().summaryId), summary);
}

// Where a bet breaks several rules, the expected reason also fixes which one is reported. In
// SsqDanTuoMoreBankerHitsThanBankers 3 banker hits exceed 2 bankers, but 3 + 4 = 7 also exceeds
// the 6 reds drawn, and the total is named. In QlcDanTuoMoreBankerHitsThanBankers 3 + 4 = 7 fits
// the 7 basic numbers, so the bankers are named. QlcDanTuoMoreMissedThanUndrawn buys 6 + 19 = 25
// numbers with no hit, while only 30 - 7 - 1 = 22 are left undrawn.
const RejectionCase kRejections[] = {
    {"SsqFuShiEveryBlueMissed",
     SsqFuShiKind,
     {{1009, 20}, {1008, 6}, {1010, 16}, {1011, 1}},
     {{1011, 0}},
     "16 个蓝号全买，蓝号却未命中"},
    {"SsqDanTuoMoreBankerHitsThanBankers",
     SsqDanTuoKind,
     {{1014, 2}, {1015, 2}, {1016, 6}, {1017, 4}, {1018, 3}, {1019, 1}},
     {{1015, 3}},
     "命中总数多于开奖号码数"},
    {"SsqDanTuoSevenRedHits",
     SsqDanTuoKind,
     {},
     {{1014, 3}, {1015, 3}, {1016, 10}, {1017, 4}},
     "命中总数多于开奖号码数"},
    {"SsqDanTuoMoreDragHitsThanDrags",
     SsqDanTuoKind,
     {},
     {{1016, 3}, {1017, 4}},
     "拖码命中数多于所买拖码数"},
    {"SsqDanTuoEveryBlueMissed",
     SsqDanTuoKind,
     {{1014, 1}, {1015, 1}, {1016, 5}, {1017, 5}, {1019, 1}},
     {{1018, 16}, {1019, 0}},
     "16 个蓝号全买，蓝号却未命中"},
    {"QlcFuShiSpecialBeyondSevenBasicHits",
     QlcFuShiKind,
     {{1016, 7}},
     {{1017, 1}},
     "命中数多于所买号码数"},
    {"QlcDanTuoMoreBankerHitsThanBankers",
     QlcDanTuoKind,
     {{1016, 2}, {1017, 2}, {1018, 8}, {1019, 4}, {1020, 1}},
     {{1017, 3}},
     "胆码命中数多于所买胆码数"},
    {"QlcDanTuoThirteenBasicHits",
     QlcDanTuoKind,
     {},
     {{1016, 6}, {1017, 6}, {1018, 19}, {1019, 7}},
     "命中总数多于开奖号码数"},
    {"QlcDanTuoNoDragLeftForTheSpecial",
     QlcDanTuoKind,
     {{1018, 6}, {1017, 1}, {1019, 6}},
     {{1020, 1}},
     "特别号命中，但每个拖码都已命中基本号"},
    {"QlcDanTuoMoreMissedThanUndrawn",
     QlcDanTuoKind,
     {{1016, 6}, {1017, 6}, {1018, 19}, {1019, 1}},
     {{1017, 0}, {1019, 0}},
     "未中号码多于开奖后剩下的号码"},
};

INSTANTIATE_TEST_SUITE_P(Pages, RejectionTest, ::testing::ValuesIn(kRejections),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::pages::tests
