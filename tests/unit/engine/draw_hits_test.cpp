// Real numbers against a real draw: the hits the engine derives, counted by the engine, agree
// with every ticket of the bet looked up in the rules, for many seeded random bets of every
// form, the QLC special number among the bankers included.
#include "engine/draw_hits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "engine/any_bet.h"
#include "tests/support/ticket_enumerator.h"

namespace kv::engine {
namespace {

using Numbers = std::vector<std::int32_t>;

// One generator stands behind every choice of a test, so each call shifts all later ones: an added
// or reordered pick gives different bets and draws from there on, while the same seed and call
// order repeat them under the same standard library.
class Picker {
public:
    explicit Picker(unsigned seed) : m_random(seed) {}

    // `count` distinct numbers of 1..pool, none of `taken`; they join `taken`.
    Numbers Pick(int count, int pool, Numbers& taken) {
        // Shuffling the numbers still free and taking the first `count` gives distinct picks with
        // no retries. At least `count` numbers must be free, or the copy below would run past the
        // end; picking 16 blues of 16 just fits.
        Numbers all(pool);
        std::iota(all.begin(), all.end(), 1);
        std::erase_if(all, [&](int n) { return std::ranges::find(taken, n) != taken.end(); });
        std::shuffle(all.begin(), all.end(), m_random);
        Numbers picked(all.begin(), all.begin() + count);
        taken.insert(taken.end(), picked.begin(), picked.end());
        return picked;
    }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }

private:
    std::mt19937 m_random;
};

std::vector<int> Ints(const Numbers& numbers) {
    return {numbers.begin(), numbers.end()};
}

std::vector<std::int32_t> LevelTickets(const PrizeBreakdown& breakdown) {
    std::vector<std::int32_t> levels;
    for (const auto& level : breakdown.levels) {
        levels.push_back(level.tickets);
    }
    return levels;
}

// Draws mostly among the bet's own numbers, so that high levels come up.
SsqDraw DrawSsq(Picker& picker, const Numbers& betReds, const Numbers& blues) {
    SsqDraw draw;
    Numbers reds = betReds;
    // A banker-drag bet can have as few as 3 reds, 1 banker and 2 drags, so the wish for up to 6
    // hits is capped by what the bet holds.
    const int fromBet = std::min<int>(picker.Between(0, 6), static_cast<int>(reds.size()));
    Numbers chosen;
    for (int i = 0; i < fromBet; ++i) {
        const int at = picker.Between(0, static_cast<int>(reds.size()) - 1);
        chosen.push_back(reds[at]);
        reds.erase(reds.begin() + at);
    }
    // The whole bet is barred here, not only the chosen reds, so the filling numbers are all
    // misses and the draw hits exactly fromBet reds.
    Numbers taken = betReds;
    Numbers rest = picker.Pick(6 - fromBet, 33, taken);
    chosen.insert(chosen.end(), rest.begin(), rest.end());
    std::copy(chosen.begin(), chosen.end(), draw.reds.begin());
    // Half the draws take a bought blue; the others take any of 16, which can be a bought one as
    // well. With 4 blues bought that makes 1/2 + 1/2 x 4/16, a hit in about 5 of 8 draws.
    draw.blue = picker.Between(0, 1) ? blues[picker.Between(0, static_cast<int>(blues.size()) - 1)]
                                     : picker.Between(1, 16);
    return draw;
}

QlcDraw DrawQlc(Picker& picker, const Numbers& betNumbers) {
    Numbers pool = betNumbers;
    Numbers chosen;
    const int fromBet = std::min<int>(picker.Between(0, 7), static_cast<int>(pool.size()));
    for (int i = 0; i < fromBet; ++i) {
        const int at = picker.Between(0, static_cast<int>(pool.size()) - 1);
        chosen.push_back(pool[at]);
        // After the loop `pool` holds the bet's numbers that were not drawn, from which the
        // special number can come.
        pool.erase(pool.begin() + at);
    }
    Numbers taken = betNumbers;
    Numbers rest = picker.Pick(7 - fromBet, 30, taken);
    chosen.insert(chosen.end(), rest.begin(), rest.end());
    QlcDraw draw;
    std::copy(chosen.begin(), chosen.end(), draw.basics.begin());
    // The special number: one of the bet's numbers left, often, or any number not drawn.
    if (!pool.empty() && picker.Between(0, 2) > 0) {
        draw.special = pool[picker.Between(0, static_cast<int>(pool.size()) - 1)];
    } else {
        // Starting the barred list with the seven basics keeps the special number different from
        // them; it can still be one of the bet's.
        Numbers drawn(chosen.begin(), chosen.end());
        draw.special = picker.Pick(1, 30, drawn)[0];
    }
    return draw;
}

constexpr int kBetsPerForm = 1500;

TEST(DrawHitsTest, SsqFuShiAgreesWithItsTickets) {
    Picker picker(1701);
    for (int i = 0; i < kBetsPerForm; ++i) {
        // Reds and blues are numbered separately, so red 3 must not bar blue 3.
        Numbers taken, blueTaken;
        const Numbers reds = picker.Pick(picker.Between(6, 12), 33, taken);
        const Numbers blues = picker.Pick(picker.Between(1, 16), 16, blueTaken);
        const SsqDraw draw = DrawSsq(picker, reds, blues);
        const SsqFuShiBet bet = SsqFuShiHits(reds, blues, draw);
        const auto counted = CountSsqFuShi(bet);
        // The hits come from a real draw, so a rejection here is an error in itself.
        ASSERT_TRUE(counted) << i;
        const auto tally = kv::tests::TallySsqTickets(
            {{}, Ints(reds), Ints(blues)},
            {std::vector<int>(draw.reds.begin(), draw.reds.end()), draw.blue});
        ASSERT_EQ(tally.levels, LevelTickets(*counted)) << i;
        // The levels leave out tickets that win nothing; the total catches a miscount among those.
        ASSERT_EQ(tally.tickets, TicketsOf(bet)) << i;
    }
}

TEST(DrawHitsTest, SsqDanTuoAgreesWithItsTickets) {
    Picker picker(1702);
    for (int i = 0; i < kBetsPerForm; ++i) {
        Numbers taken, blueTaken;
        const Numbers bankers = picker.Pick(picker.Between(1, 5), 33, taken);
        // 1 banker and 2 drags cannot fill a ticket of six. Such bets stay in: they must be
        // counted as 0 tickets, not rejected.
        const Numbers drags = picker.Pick(picker.Between(2, 10), 33, taken);
        const Numbers blues = picker.Pick(picker.Between(1, 16), 16, blueTaken);
        // `taken` now holds bankers and drags together, which is the whole bet.
        const SsqDraw draw = DrawSsq(picker, taken, blues);
        const SsqDanTuoBet bet = SsqDanTuoHits(bankers, drags, blues, draw);
        const auto counted = CountSsqDanTuo(bet);
        ASSERT_TRUE(counted) << i;
        const auto tally = kv::tests::TallySsqTickets(
            {Ints(bankers), Ints(drags), Ints(blues)},
            {std::vector<int>(draw.reds.begin(), draw.reds.end()), draw.blue});
        ASSERT_EQ(tally.levels, LevelTickets(*counted)) << i;
        ASSERT_EQ(tally.tickets, TicketsOf(bet)) << i;
    }
}

TEST(DrawHitsTest, QlcFuShiAgreesWithItsTickets) {
    Picker picker(1703);
    for (int i = 0; i < kBetsPerForm; ++i) {
        Numbers taken;
        const Numbers numbers = picker.Pick(picker.Between(7, 12), 30, taken);
        const QlcDraw draw = DrawQlc(picker, numbers);
        const QlcFuShiBet bet = QlcFuShiHits(numbers, draw);
        const auto counted = CountQlcFuShi(bet);
        ASSERT_TRUE(counted) << i;
        const auto tally = kv::tests::TallyQlcTickets(
            {{}, Ints(numbers)},
            {std::vector<int>(draw.basics.begin(), draw.basics.end()), draw.special});
        ASSERT_EQ(tally.levels, LevelTickets(*counted)) << i;
        ASSERT_EQ(tally.tickets, TicketsOf(bet)) << i;
    }
}

TEST(DrawHitsTest, QlcDanTuoAgreesWithItsTicketsWhereverTheSpecialNumberIs) {
    Picker picker(1704);
    int specialAmongBankers = 0;
    for (int i = 0; i < kBetsPerForm; ++i) {
        Numbers taken;
        const Numbers bankers = picker.Pick(picker.Between(1, 6), 30, taken);
        const Numbers drags = picker.Pick(picker.Between(2, 10), 30, taken);
        const QlcDraw draw = DrawQlc(picker, taken);
        const QlcDanTuoBet bet = QlcDanTuoHits(bankers, drags, draw);
        specialAmongBankers += bet.specialInBanker ? 1 : 0;
        const auto counted = CountQlcDanTuo(bet);
        ASSERT_TRUE(counted) << i;
        const auto tally = kv::tests::TallyQlcTickets(
            {Ints(bankers), Ints(drags)},
            {std::vector<int>(draw.basics.begin(), draw.basics.end()), draw.special});
        ASSERT_EQ(tally.levels, LevelTickets(*counted))
            << i << (bet.specialInBanker ? " special among the bankers" : "");
        ASSERT_EQ(tally.tickets, TicketsOf(bet)) << i;
    }
    // Without enough such draws the agreement above would say little about this case; more than
    // 150 of the 1500 must have it.
    EXPECT_GT(specialAmongBankers, kBetsPerForm / 10);
}

TEST(DrawHitsTest, SpecialAmongBankersWinsOnlyLevelsWithTheSpecialNumber) {
    // Bankers 1 2 3, the special; drags 4..9. Draw 1 2 4 5 6 7 20 + 3.
    const Numbers bankers{1, 2, 3};
    const Numbers drags{4, 5, 6, 7, 8, 9};
    const QlcDanTuoBet bet = QlcDanTuoHits(bankers, drags, {{1, 2, 4, 5, 6, 7, 20}, 3});
    // The banker 3 is the special number, so it counts through specialInBanker and not as a third
    // hit.
    EXPECT_EQ(bet.bankerHit, 2);
    EXPECT_EQ(bet.dragHit, 4);
    EXPECT_TRUE(bet.specialInBanker);
    // 3 bankers and 4 of 6 drags make 15 tickets, and 1 + 8 + 6 is 15: every ticket wins, since
    // even with two missed drags it holds four basics and the special number.
    const auto counted = CountQlcDanTuo(bet);
    ASSERT_TRUE(counted);
    // Every ticket holds 1 2 3 and four of the drags: all four hit drags once, three of
    // them with a missed drag 4 x 2 times, two of them with both missed drags 6 times.
    EXPECT_EQ(LevelTickets(*counted), (std::vector<std::int32_t>{0, 1, 0, 8, 0, 6, 0}));
}

}  // namespace
}  // namespace kv::engine
