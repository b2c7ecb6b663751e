// The odds of a bet: every outcome of the draw with its exact number of draws, which add up
// to all draws for every bet the forms allow; and the expected return against a walk over
// every single draw for a few small bets, each draw's tickets looked up in the rules.
#include "engine/bet_odds.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <span>
#include <vector>

#include "tests/support/ticket_enumerator.h"

namespace kv::engine {
namespace {

constexpr std::int64_t kSsqDraws = 1107568LL * 16;
constexpr std::int64_t kQlcDraws = 2035800LL * 23;

void ExpectWhole(const AnyBet& bet, std::int64_t allDraws) {
    const BetOdds odds = OddsOf(bet, {}, false);
    ASSERT_EQ(odds.allDraws, allDraws);
    std::int64_t sum = 0;
    std::int64_t prize = 0;
    for (const OutcomeOdds& outcome : odds.outcomes) {
        ASSERT_GT(outcome.draws, 0);
        sum += outcome.draws;
        prize += outcome.payout.total > 0 ? outcome.draws : 0;
    }
    ASSERT_EQ(sum, allDraws) << "bet form " << bet.index();
    ASSERT_EQ(odds.prizeDraws, prize);
}

TEST(BetOddsTest, OutcomesCoverEveryDrawExactlyOnceForEveryBet) {
    for (int red = 6; red <= 20; ++red) {
        for (int blue = 1; blue <= 16; ++blue) {
            ExpectWhole(SsqFuShiBet{red, 0, blue, 0}, kSsqDraws);
        }
    }
    for (int banker = 1; banker <= 5; ++banker) {
        for (int drag = 1; drag <= 19; ++drag) {
            ExpectWhole(SsqDanTuoBet{banker, 0, drag, 0, 7, 0}, kSsqDraws);
        }
    }
    for (int bought = 7; bought <= 20; ++bought) {
        ExpectWhole(QlcFuShiBet{bought, 0, 0}, kQlcDraws);
    }
    for (int banker = 1; banker <= 6; ++banker) {
        for (int drag = 1; drag <= 19; ++drag) {
            ExpectWhole(QlcDanTuoBet{banker, 0, drag, 0, 0}, kQlcDraws);
        }
    }
}

TEST(BetOddsTest, OneTicketOfSsqHasTheKnownOdds) {
    const BetOdds odds = OddsOf(SsqFuShiBet{6, 0, 1, 0}, {}, false);
    ASSERT_FALSE(odds.outcomes.empty());
    const OutcomeOdds& best = odds.outcomes.front();
    EXPECT_EQ(std::get<SsqFuShiBet>(best.hits).redHit, 6);
    EXPECT_EQ(std::get<SsqFuShiBet>(best.hits).blueHit, 1);
    EXPECT_EQ(best.draws, 1);  // one in 17,721,088
    // Levels 1 to 6 in 1, 15, 162, 5265 + 2430, 58500 + 78975 and 1043640 draws: the known
    // one in 14.9.
    EXPECT_EQ(odds.prizeDraws, 1 + 15 + 162 + (5265 + 2430) + (58500 + 78975) + 1043640);
}

TEST(BetOddsTest, TaxAndCostComparisonUseWhatIsKeptBesideThePrizes) {
    // Seven QLC numbers, 20 times: six basic hits pay 20 x 2330 = 46600 yuan, taxed to 37280.
    const PrizeRules twenty{20, false, {}};
    const BetOdds before = OddsOf(QlcFuShiBet{7, 0, 0}, twenty, false);
    const BetOdds after = OddsOf(QlcFuShiBet{7, 0, 0}, twenty, true);
    EXPECT_FALSE(before.kept);
    ASSERT_TRUE(after.kept);
    EXPECT_LT(after.kept->expectedReturn, before.expectedReturn);
    EXPECT_DOUBLE_EQ(after.kept->returnPerYuan, after.kept->expectedReturn / 40);  // 20 x 2 yuan
    // The figures before tax stay what they are without the tax.
    EXPECT_EQ(after.expectedReturn, before.expectedReturn);
    EXPECT_EQ(after.atLeastCostDraws, before.atLeastCostDraws);
    EXPECT_EQ(after.prizeDraws, before.prizeDraws);
    for (const OutcomeOdds& outcome : after.outcomes) {
        const auto& hits = std::get<QlcFuShiBet>(outcome.hits);
        if (hits.basicHit == 6 && hits.specialHit == 0) {
            EXPECT_EQ(outcome.payout.total, 46600);
            EXPECT_EQ(outcome.taxed.keptFen, 3728000);
        }
    }
}

// ---- every draw, one by one ----

using Numbers = std::vector<int>;

// Calls visit(draw) for every choice of k numbers of 1..pool, in rising order.
template <typename Visit>
void ForEachChoice(int pool, int k, Visit visit) {
    std::vector<int> pick(k);
    for (int i = 0; i < k; ++i) {
        pick[i] = i + 1;
    }
    while (true) {
        visit(pick);
        int i = k - 1;
        while (i >= 0 && pick[i] == pool - k + i + 1) {
            --i;
        }
        if (i < 0) {
            return;
        }
        ++pick[i];
        for (int j = i + 1; j < k; ++j) {
            pick[j] = pick[j - 1] + 1;
        }
    }
}

std::int64_t Money(const kv::tests::TicketTally& tally, std::span<const PrizeLevel> table) {
    std::int64_t money = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        money += std::int64_t{tally.levels[i]} * table[i].prize;
    }
    return money;
}

// Sum over every SSQ draw of the bet's money in that draw. Draws that hit the same numbers
// of the bet pay the same, so each such set is looked up once, with its first draw.
std::int64_t SsqMoneyOverEveryDraw(const kv::tests::SsqNumbers& bet) {
    const Numbers reds = kv::tests::detail::Joined(bet.bankers, bet.drags);
    std::array<unsigned, 34> bit{};
    for (std::size_t i = 0; i < reds.size(); ++i) {
        bit[reds[i]] = 1u << i;
    }
    std::map<unsigned, std::pair<std::int64_t, Numbers>> byHits;
    ForEachChoice(33, 6, [&](const std::vector<int>& draw) {
        unsigned key = 0;
        for (int red : draw) {
            key |= bit[red];
        }
        auto& entry = byHits[key];
        if (entry.first++ == 0) {
            entry.second = draw;
        }
    });
    std::int64_t sum = 0;
    for (const auto& [key, entry] : byHits) {
        for (int blue = 1; blue <= 16; ++blue) {
            sum += entry.first *
                   Money(kv::tests::TallySsqTickets(bet, {entry.second, blue}), SsqPrizeTable);
        }
    }
    return sum;
}

std::int64_t QlcMoneyOverEveryDraw(const kv::tests::QlcNumbers& bet) {
    const Numbers numbers = kv::tests::detail::Joined(bet.bankers, bet.drags);
    std::array<unsigned, 31> bit{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        bit[numbers[i]] = 1u << i;
    }
    const unsigned all = (1u << numbers.size()) - 1;
    // Key: the bet's numbers among the basics, and the bet's number that is the special
    // (numbers.size() for a special outside the bet).
    std::map<std::pair<unsigned, std::size_t>, std::pair<std::int64_t, Numbers>> byHits;
    ForEachChoice(30, 7, [&](const std::vector<int>& draw) {
        unsigned key = 0;
        for (int number : draw) {
            key |= bit[number];
        }
        const int hitCount = __builtin_popcount(key);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if ((all & ~key) & (1u << i)) {
                auto& entry = byHits[{key, i}];
                if (entry.first++ == 0) {
                    entry.second = draw;
                }
            }
        }
        auto& outside = byHits[{key, numbers.size()}];
        if (outside.first == 0) {
            outside.second = draw;
        }
        outside.first += 23 - (static_cast<int>(numbers.size()) - hitCount);
    });
    std::int64_t sum = 0;
    for (const auto& [key, entry] : byHits) {
        int special = 0;
        if (key.second < numbers.size()) {
            special = numbers[key.second];
        } else {
            // Any number neither drawn nor bought.
            for (int n = 1; n <= 30 && special == 0; ++n) {
                const bool drawn =
                    std::find(entry.second.begin(), entry.second.end(), n) != entry.second.end();
                const bool bought = std::find(numbers.begin(), numbers.end(), n) != numbers.end();
                special = drawn || bought ? 0 : n;
            }
        }
        sum += entry.first *
               Money(kv::tests::TallyQlcTickets(bet, {entry.second, special}), QlcPrizeTable);
    }
    return sum;
}

std::int64_t EngineMoneySum(const AnyBet& bet) {
    std::int64_t sum = 0;
    for (const OutcomeOdds& outcome : OddsOf(bet, {}, false).outcomes) {
        sum += outcome.draws * outcome.payout.total;
    }
    return sum;
}

void ExpectExpectedReturn(const AnyBet& bet, std::int64_t enumerated, std::int64_t allDraws) {
    EXPECT_EQ(EngineMoneySum(bet), enumerated);
    EXPECT_NEAR(OddsOf(bet, {}, false).expectedReturn,
                static_cast<double>(enumerated) / static_cast<double>(allDraws), 1e-9);
}

TEST(BetOddsTest, SsqExpectedReturnAgreesWithEveryDraw) {
    ExpectExpectedReturn(SsqFuShiBet{7, 0, 2, 0},
                         SsqMoneyOverEveryDraw({{}, {1, 2, 3, 4, 5, 6, 7}, {1, 2}}), kSsqDraws);
    ExpectExpectedReturn(SsqDanTuoBet{2, 0, 5, 0, 1, 0},
                         SsqMoneyOverEveryDraw({{1, 2}, {3, 4, 5, 6, 7}, {1}}), kSsqDraws);
}

TEST(BetOddsTest, QlcExpectedReturnAgreesWithEveryDraw) {
    ExpectExpectedReturn(QlcFuShiBet{8, 0, 0},
                         QlcMoneyOverEveryDraw({{}, {1, 2, 3, 4, 5, 6, 7, 8}}), kQlcDraws);
    ExpectExpectedReturn(QlcDanTuoBet{2, 0, 6, 0, 0},
                         QlcMoneyOverEveryDraw({{1, 2}, {3, 4, 5, 6, 7, 8}}), kQlcDraws);
}

}  // namespace
}  // namespace kv::engine
