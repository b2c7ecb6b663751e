/*
 * Checks QLC counting against worked examples, for plain multiple bets and for banker-drag bets.
 * Each case goes through the engine's counter, and the shared helper compares the result with the
 * prize table level by level. The number of tickets is checked separately, because it depends only
 * on what is bought and not on the hits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "tests/unit/engine/breakdown_expectations.h"

namespace kv::engine {
namespace {

struct QlcFuShiCase {
    const char* what;
    QlcFuShiBet bet;
    std::vector<int> levels;
    int total;
    int tickets;
};

class QlcFuShiTest : public ::testing::TestWithParam<QlcFuShiCase> {};

TEST_P(QlcFuShiTest, CountsEveryLevelAndTheTickets) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.what);
    const auto breakdown = CountQlcFuShi(c.bet);
    ASSERT_TRUE(breakdown.has_value());
    // A fatal failure inside the helper returns only from the helper, so the ticket count below is
    // still checked.
    ExpectBreakdown(*breakdown, QlcPrizeTable, c.levels, c.total);
    EXPECT_EQ(TicketsQlcFuShi(c.bet.bought), c.tickets);
}

// With 8 bought, 6 hit and the special, each ticket leaves one number out. Without the miss it
// wins level 2, without the special level 3, and without one of the 6 basics level 4: 23656 + 2330
// + 6 x 200 = 27186.
INSTANTIATE_TEST_SUITE_P(
    PageChoices, QlcFuShiTest,
    ::testing::Values(
        QlcFuShiCase{"initial choice", {7, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 0, 1},
        QlcFuShiCase{"7 of 7 hit", {7, 7, 0}, {1, 0, 0, 0, 0, 0, 0}, 1415896, 1},
        QlcFuShiCase{"8 bought, 7 hit", {8, 7, 0}, {1, 0, 7, 0, 0, 0, 0}, 1432206, 8},
        QlcFuShiCase{"8 bought, 6 hit and special", {8, 6, 1}, {0, 1, 1, 6, 0, 0, 0}, 27186, 8},
        QlcFuShiCase{"9 bought, 5 hit and special", {9, 5, 1}, {0, 0, 0, 3, 3, 15, 5}, 925, 36},
        QlcFuShiCase{"10 bought, 4 hit", {10, 4, 0}, {0, 0, 0, 0, 0, 0, 20}, 100, 120},
        QlcFuShiCase{
            "12 bought, 6 hit and special", {12, 6, 1}, {0, 1, 5, 30, 60, 150, 150}, 46556, 792},
        QlcFuShiCase{"largest bet", {20, 7, 1}, {1, 7, 84, 252, 1386, 2310, 7700}, 1958508, 77520},
        QlcFuShiCase{"3 hit wins nothing", {15, 3, 1}, {0, 0, 0, 0, 0, 0, 0}, 0, 6435}));

// The list runs from 7 to 20 numbers, and a count just outside either end gives 0.
TEST(QlcFuShiTest, CountOutsideTheListHoldsNoTicket) {
    EXPECT_EQ(TicketsQlcFuShi(6), 0);
    EXPECT_EQ(TicketsQlcFuShi(21), 0);
}

struct QlcDanTuoCase {
    const char* what;
    QlcDanTuoBet bet;
    std::vector<int> levels;
    int total;
    int tickets;
};

class QlcDanTuoTest : public ::testing::TestWithParam<QlcDanTuoCase> {};

TEST_P(QlcDanTuoTest, CountsEveryLevelAndTheTickets) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.what);
    const auto breakdown = CountQlcDanTuo(c.bet);
    ASSERT_TRUE(breakdown.has_value());
    ExpectBreakdown(*breakdown, QlcPrizeTable, c.levels, c.total);
    EXPECT_EQ(TicketsQlcDanTuo(c.bet.bankerBought, c.bet.dragBought), c.tickets);
}

// With the seventh drag as the special, a ticket takes 6 of 7 drags: leaving out the special wins
// level 1, and leaving out one of the others wins level 2, six times. Bets too small for a ticket
// still give a breakdown, with zeros at all levels.
INSTANTIATE_TEST_SUITE_P(
    PageChoices, QlcDanTuoTest,
    ::testing::Values(
        QlcDanTuoCase{
            "initial choice fills no ticket", {1, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 0, 0},
        QlcDanTuoCase{"one ticket, all hit", {1, 1, 6, 6, 0}, {1, 0, 0, 0, 0, 0, 0}, 1415896, 1},
        QlcDanTuoCase{
            "seventh drag is the special", {1, 1, 7, 6, 1}, {1, 6, 0, 0, 0, 0, 0}, 1557832, 7},
        QlcDanTuoCase{
            "2 bankers, 8 drags, 5 hit", {2, 2, 8, 5, 0}, {1, 0, 15, 0, 30, 0, 10}, 1452396, 56},
        QlcDanTuoCase{"2 bankers, 8 drags, 4 hit and special",
                      {2, 2, 8, 4, 1},
                      {0, 1, 3, 12, 12, 18, 6},
                      33856,
                      56},
        QlcDanTuoCase{"a banker missed", {3, 2, 10, 3, 1}, {0, 0, 0, 1, 6, 18, 45}, 905, 210},
        QlcDanTuoCase{"6 bankers, 19 drags", {6, 6, 19, 1, 1}, {1, 1, 17, 0, 0, 0, 0}, 1479162, 19},
        QlcDanTuoCase{
            "too few drags to fill a ticket", {2, 0, 4, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 0, 0}));

}  // namespace
}  // namespace kv::engine
