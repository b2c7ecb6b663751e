/*
 * Checks winning tickets per prize level, the prize total and the number of tickets bought against
 * fixed figures, for SSQ bets with and without bankers. Each table row gives one whole bet to the
 * counting function. The ticket function then gets only the bought numbers of the same bet, since
 * hits don't change how many tickets it holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"
#include "tests/unit/engine/breakdown_expectations.h"

namespace kv::engine {
namespace {

struct SsqFuShiCase {
    const char* what;
    SsqFuShiBet bet;
    // Winning tickets for levels 1 to 6, first prize first.
    std::vector<int> levels;
    int total;
    int tickets;
};

class SsqFuShiTest : public ::testing::TestWithParam<SsqFuShiCase> {};

TEST_P(SsqFuShiTest, CountsEveryLevelAndTheTickets) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.what);
    const auto breakdown = CountSsqFuShi(c.bet);
    // ASSERT ends the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(breakdown.has_value());
    ExpectBreakdown(*breakdown, SsqPrizeTable, c.levels, c.total);
    EXPECT_EQ(TicketsSsqFuShi(c.bet.redBought, c.bet.blueBought), c.tickets);
}

// Worked case, 8 reds with 5 hit and 2 blues with 1 hit: C(8,6) x 2 = 56 tickets. Level 4 gets 3
// tickets with 5 reds and no blue, plus C(5,4) x C(3,2) = 15 with 4 reds and the blue, 18 in all.
INSTANTIATE_TEST_SUITE_P(
    PageChoices, SsqFuShiTest,
    ::testing::Values(
        SsqFuShiCase{"initial choice", {6, 0, 1, 0}, {0, 0, 0, 0, 0, 0}, 0, 1},
        SsqFuShiCase{"one ticket, all hit", {6, 6, 1, 1}, {1, 0, 0, 0, 0, 0}, 7574662, 1},
        SsqFuShiCase{"7 red, 6 hit", {7, 6, 1, 1}, {1, 0, 6, 0, 0, 0}, 7592662, 7},
        SsqFuShiCase{"8 red, 5 hit, 2 blue", {8, 5, 2, 1}, {0, 0, 3, 18, 25, 0}, 12850, 56},
        SsqFuShiCase{"3 red hit, blue missed", {10, 3, 1, 0}, {0, 0, 0, 0, 0, 0}, 0, 210},
        SsqFuShiCase{"3 red hit, blue hit", {10, 3, 1, 1}, {0, 0, 0, 0, 35, 175}, 1225, 210},
        SsqFuShiCase{"4 red hit, 3 blue missed", {12, 4, 3, 0}, {0, 0, 0, 0, 84, 0}, 840, 2772},
        SsqFuShiCase{"2 red hit with the blue", {6, 2, 1, 1}, {0, 0, 0, 0, 0, 1}, 5, 1},
        SsqFuShiCase{
            "largest bet", {20, 6, 16, 1}, {1, 15, 84, 2625, 27755, 30030}, 12134307, 620160}));

// One step outside 6 to 20 reds the answer is 0, even for 21, where C(21,6) is not zero.
TEST(SsqFuShiTest, RedCountOutsideTheListHoldsNoTicket) {
    EXPECT_EQ(TicketsSsqFuShi(5, 1), 0);
    EXPECT_EQ(TicketsSsqFuShi(21, 1), 0);
}

struct SsqDanTuoCase {
    const char* what;
    SsqDanTuoBet bet;
    std::vector<int> levels;
    int total;
    int tickets;
};

class SsqDanTuoTest : public ::testing::TestWithParam<SsqDanTuoCase> {};

TEST_P(SsqDanTuoTest, CountsEveryLevelAndTheTickets) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.what);
    const auto breakdown = CountSsqDanTuo(c.bet);
    ASSERT_TRUE(breakdown.has_value());
    ExpectBreakdown(*breakdown, SsqPrizeTable, c.levels, c.total);
    EXPECT_EQ(TicketsSsqDanTuo(c.bet.bankerBought, c.bet.dragBought, c.bet.blueBought), c.tickets);
}

// Bankers are in every ticket, so drags fill the other 6 - bankers places: 2 bankers and 6 drags
// give C(6,4) = 15 tickets, and 3 blues make 45. With 1 banker and 3 drags five places can't be
// filled, so the bet holds 0 tickets, yet its breakdown is present with every level at zero.
INSTANTIATE_TEST_SUITE_P(
    PageChoices, SsqDanTuoTest,
    ::testing::Values(
        SsqDanTuoCase{
            "initial choice fills no ticket", {1, 0, 1, 0, 1, 0}, {0, 0, 0, 0, 0, 0}, 0, 0},
        SsqDanTuoCase{"one ticket, all hit", {1, 1, 5, 5, 1, 1}, {1, 0, 0, 0, 0, 0}, 7574662, 1},
        SsqDanTuoCase{"2 bankers, 6 drags", {2, 2, 6, 4, 1, 1}, {1, 0, 8, 6, 0, 0}, 7599862, 15},
        SsqDanTuoCase{
            "2 bankers, 6 drags, 3 blue", {2, 2, 6, 4, 3, 1}, {1, 2, 8, 22, 12, 0}, 8050508, 45},
        SsqDanTuoCase{
            "1 banker, 10 drags, 2 blue", {1, 1, 10, 3, 2, 1}, {0, 0, 0, 21, 126, 126}, 6090, 504},
        SsqDanTuoCase{
            "a banker missed, blue missed", {3, 2, 8, 2, 1, 0}, {0, 0, 0, 0, 6, 0}, 60, 56},
        SsqDanTuoCase{"5 bankers, 19 drags, 16 blue",
                      {5, 5, 19, 1, 16, 1},
                      {1, 15, 18, 270, 0, 0},
                      11037607,
                      304},
        SsqDanTuoCase{
            "too few drags to fill a ticket", {1, 0, 3, 0, 1, 0}, {0, 0, 0, 0, 0, 0}, 0, 0}));

}  // namespace
}  // namespace kv::engine
