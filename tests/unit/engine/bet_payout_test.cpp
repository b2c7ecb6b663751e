// Paying a counted bet: the multiple, a draw's own prizes for the floating levels, SSQ's
// 福运奖, and the tax on a win over 10,000 yuan.
#include "engine/bet_answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/income_tax.h"

namespace kv::engine {
namespace {

struct PayoutCase {
    const char* what;
    AnyBet bet;
    // The multiple, whether 福运奖 is in force, and the draw's own prizes as pairs of level and yuan.
    PrizeRules rules;
    std::vector<std::int64_t> tickets;  // per level, 福运奖 last when in force
    std::vector<std::int64_t> prizes;   // per level
    std::int64_t cost;
    std::int64_t total;
    // Floating levels for which the rules bring no prize of the draw's own, so the table's amount
    // stands in: SSQ gives {1, 2}, and {2} once a first prize is given.
    std::vector<std::int32_t> referenceLevels;
};

class PayoutTest : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(PayoutTest, PaysEveryLevel) {
    const PayoutCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const BetAnswer answer = AnswerBet(c.bet, {c.rules});
    ASSERT_FALSE(answer.rejection);
    const BetPayout* const payout = &answer.payout;
    // Six levels in SSQ, seven with 福运奖, seven in QLC. It has to hold before the loop indexes
    // levels by the expected count.
    ASSERT_EQ(payout->levels.size(), c.tickets.size());
    for (std::size_t i = 0; i < c.tickets.size(); ++i) {
        EXPECT_EQ(payout->levels[i].tickets, c.tickets[i]) << "level " << i + 1;
        EXPECT_EQ(payout->levels[i].level.prize, c.prizes[i]) << "level " << i + 1;
        // The tickets already include the multiple, so it must not be applied again here: at 5
        // times, the 6 third prizes are 30 tickets of 3000 yuan.
        EXPECT_EQ(payout->levels[i].money, c.tickets[i] * c.prizes[i]) << "level " << i + 1;
    }
    EXPECT_EQ(payout->cost, c.cost);
    EXPECT_EQ(payout->total, c.total);
    EXPECT_EQ(payout->referenceLevels, c.referenceLevels);
}

// Yuan per ticket from level 1 down, as paid when the draw brings no prizes of its own.
const std::vector<std::int64_t> kSsqPrizes{7574662, 223663, 3000, 200, 10, 5};
// 福运奖 is appended as a seventh entry, so the places of levels 1 to 6 do not move.
const std::vector<std::int64_t> kSsqFuyunPrizes{7574662, 223663, 3000, 200, 10, 5, 5};
const std::vector<std::int64_t> kQlcPrizes{1415896, 23656, 2330, 200, 50, 10, 5};

// In the plain case, 7 reds make 7 tickets at 2 yuan, 14 in all; one has all six reds and six have
// five, so 7574662 + 6 x 3000 = 7592662. The largest bet has 38760 x 16 = 620160 tickets, and 99
// times 2 yuan each gives the cost of 122791680. With 10 reds, 3 hit and the blue missed, the
// three hits join any 3 of the 7 other reds: 35 tickets of 5 yuan, 175. With the blue hit, those
// 35 pay as fifth prizes and 福运奖 gets none.
INSTANTIATE_TEST_SUITE_P(
    Rules, PayoutTest,
    ::testing::Values(PayoutCase{"plain",
                                 SsqFuShiBet{7, 6, 1, 1},
                                 {},
                                 {1, 0, 6, 0, 0, 0},
                                 kSsqPrizes,
                                 14,
                                 7592662,
                                 {1, 2}},
                      PayoutCase{"5 times",
                                 SsqFuShiBet{7, 6, 1, 1},
                                 {5, false, {}},
                                 {5, 0, 30, 0, 0, 0},
                                 kSsqPrizes,
                                 70,
                                 37963310,
                                 {1, 2}},
                      PayoutCase{"largest bet 99 times past 32 bits with a draw's prizes",
                                 SsqFuShiBet{20, 6, 16, 1},
                                 {99, false, {{1, 10000000}, {2, 5000000}}},
                                 {99, 1485, 8316, 259875, 2747745, 2972970},
                                 {10000000, 5000000, 3000, 200, 10, 5},
                                 122791680,
                                 8534265300,
                                 {}},
                      PayoutCase{"a draw's first prize",
                                 SsqDanTuoBet{2, 2, 6, 4, 3, 1},
                                 {1, false, {{1, 5000000}}},
                                 {1, 2, 8, 22, 12, 0},
                                 {5000000, 223663, 3000, 200, 10, 5},
                                 90,
                                 5475846,
                                 {2}},
                      PayoutCase{"QLC third prize floats",
                                 QlcFuShiBet{8, 7, 0},
                                 {1, false, {{3, 2000}}},
                                 {1, 0, 7, 0, 0, 0, 0},
                                 {1415896, 23656, 2000, 200, 50, 10, 5},
                                 16,
                                 1429896,
                                 {1, 2}},
                      PayoutCase{"QLC banker-drag 3 times",
                                 QlcDanTuoBet{2, 2, 8, 4, 1},
                                 {3, false, {}},
                                 {0, 3, 9, 36, 36, 54, 18},
                                 kQlcPrizes,
                                 336,
                                 101568,
                                 {1, 2, 3}},
                      PayoutCase{"福运奖 for 3 red, blue missed",
                                 SsqFuShiBet{10, 3, 1, 0},
                                 {1, true, {}},
                                 {0, 0, 0, 0, 0, 0, 35},
                                 kSsqFuyunPrizes,
                                 420,
                                 175,
                                 {1, 2}},
                      PayoutCase{"3 red with the blue stay fifth prizes",
                                 SsqFuShiBet{10, 3, 1, 1},
                                 {1, true, {}},
                                 {0, 0, 0, 0, 35, 175, 0},
                                 kSsqFuyunPrizes,
                                 420,
                                 1225,
                                 {1, 2}},
                      PayoutCase{"福运奖 beside other levels",
                                 SsqFuShiBet{8, 5, 2, 1},
                                 {1, true, {}},
                                 {0, 0, 3, 18, 25, 0, 10},
                                 kSsqFuyunPrizes,
                                 112,
                                 12900,
                                 {1, 2}},
                      PayoutCase{"福运奖 in banker-drag, twice",
                                 SsqDanTuoBet{1, 1, 10, 3, 2, 1},
                                 {2, true, {}},
                                 {0, 0, 0, 42, 252, 252, 210},
                                 kSsqFuyunPrizes,
                                 2016,
                                 13230,
                                 {1, 2}},
                      PayoutCase{"QLC knows no 福运奖",
                                 QlcFuShiBet{7, 0, 0},
                                 {1, true, {}},
                                 {0, 0, 0, 0, 0, 0, 0},
                                 kQlcPrizes,
                                 2,
                                 0,
                                 {1, 2, 3}}));

TEST(PayoutTest, RejectedBetIsNotPaidButKeepsItsSize) {
    const PrizeRules fiveTimes{5, false, {}};
    // All 16 blue numbers are bought, so one of them must be drawn and a blue hit of 0 cannot
    // happen. The second option asks for the tax, to show that a rejected bet gets none even then.
    const BetAnswer answer = AnswerBet(SsqFuShiBet{20, 6, 16, 0}, {fiveTimes, true});
    EXPECT_EQ(answer.rejection, BetRejection::BlueMissedByAll);
    // Without the multiple, unlike the tickets of each level: 38760 red choices x 16 blues. The
    // multiple enters only the cost, 620160 x 2 yuan x 5 = 6201600.
    EXPECT_EQ(answer.payout.tickets, 620160);
    EXPECT_EQ(answer.payout.cost, 6201600);
    EXPECT_TRUE(answer.payout.levels.empty());
    EXPECT_EQ(answer.payout.total, 0);
    EXPECT_FALSE(answer.taxed);
}

// What the options add comes with the same answer: the tax on the whole total, and the odds
// of the bought counts, whose outcome of the bet's own hits pays as the bet does.
TEST(PayoutTest, OneAnswerCarriesTheTaxAndTheOddsAskedFor) {
    const SsqFuShiBet bet{7, 6, 1, 1};
    // Tax and odds are both off unless the options ask for them.
    EXPECT_FALSE(AnswerBet(bet).taxed);
    EXPECT_FALSE(AnswerBet(bet).odds);
    const BetAnswer answer = AnswerBet(bet, {{2, false, {}}, true, true});
    ASSERT_TRUE(answer.taxed);
    EXPECT_EQ(answer.payout.total, 2 * 7592662);
    // The total is in yuan and the tax in fen, so 20 percent of it is total x 100 x 20 / 100, or
    // total x 20.
    EXPECT_EQ(answer.taxed->taxFen, 2 * 7592662 * 20);
    ASSERT_TRUE(answer.odds);
    // The odds list the outcomes of the bought counts, 7 reds and 1 blue, whatever the bet itself
    // hit, so the one with the bet's own 6 and 1 has to be searched for.
    const auto same = std::find_if(answer.odds->outcomes.begin(), answer.odds->outcomes.end(),
                                   [](const OutcomeOdds& o) {
                                       const auto& hits = std::get<SsqFuShiBet>(o.hits);
                                       return hits.redHit == 6 && hits.blueHit == 1;
                                   });
    // Without a match the iterator is the end and must not be dereferenced below.
    ASSERT_NE(same, answer.odds->outcomes.end());
    // Holds only if the multiple of 2 reaches the odds as well: both sides are 15185324 yuan.
    EXPECT_EQ(same->payout.total, answer.payout.total);
}

// The total is in yuan, the other two in fen. That keeps the sums in whole numbers, as 20 percent
// of a whole yuan is 20 fen; tax and kept add up to 100 times the total.
struct TaxCase {
    std::int64_t total;
    std::int64_t taxFen;
    std::int64_t keptFen;
};

class TaxTest : public ::testing::TestWithParam<TaxCase> {};

// Once a win passes 10000 yuan the whole of it is taxed, not just the part above. 10000 is kept in
// full, while 10001 pays 2000.20 and keeps 8000.80, less than the smaller win.
TEST_P(TaxTest, TakesTwentyPercentOfAWinOverTenThousand) {
    const TaxCase& c = GetParam();
    const TaxedWin taxed = TaxWin(c.total);
    EXPECT_EQ(taxed.taxFen, c.taxFen) << c.total;
    EXPECT_EQ(taxed.keptFen, c.keptFen) << c.total;
}

// 10000 and 10001 stand on either side of the limit, which itself is still free of tax. The last
// total is that of the largest bet above; it is past 32 bits in yuan already, and its amounts in
// fen are larger still.
INSTANTIATE_TEST_SUITE_P(Wins, TaxTest,
                         ::testing::Values(TaxCase{0, 0, 0}, TaxCase{9999, 0, 999900},
                                           TaxCase{10000, 0, 1000000},
                                           TaxCase{10001, 200020, 800080},
                                           TaxCase{7592662, 151853240, 607412960},
                                           TaxCase{8534265300, 170685306000, 682741224000}));

}  // namespace
}  // namespace kv::engine
