/*
 * Works out the chances of a bet by listing the hit combinations a draw can give it, each with the
 * number of draws behind it, and paying each one through AnswerBet. OutcomeLister fills the list
 * from the bought counts alone; OddsOf then walks it once to tax each payout and add up the sums.
 * Numbers of draws stay whole 64-bit integers, and doubles come in only for the expected returns.
 * Prizes are in yuan and taxed amounts in fen, so both running sums are kept in fen.
 */
#include "engine/bet_odds.h"

#include <algorithm>

#include "engine/bet_answer.h"

namespace kv::engine {
namespace {

// C(n, k) in 64 bits: the numbers of draws outgrow the 32-bit Combination.
std::int64_t Choose(std::int64_t n, std::int64_t k) {
    // Impossible choices count as zero, which lets the listers ask without checking first. Five
    // drags cannot give six hits, so C(5, 6) is 0 and the whole outcome falls away in Add.
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    std::int64_t result = 1;
    for (std::int64_t i = 1; i <= k; ++i) {
        // Multiplying before dividing keeps this exact: after step i the result is C(n - k + i,
        // i), a whole number. For C(33, 6) it runs 28, 406, 4060, 31465, 201376, 1107568.
        result = result * (n - k + i) / i;
    }
    return result;
}

constexpr std::int64_t kSsqReds = 33;
constexpr std::int64_t kSsqBlues = 16;
constexpr std::int64_t kQlcNumbers = 30;

// Lists the outcomes of each form, best first: most hits first, then bankers before drags,
// then the blue or the special number hit before missed.
class OutcomeLister {
public:
    explicit OutcomeLister(std::vector<OutcomeOdds>& out) : m_out(out) {}

    void operator()(const SsqFuShiBet& bet) {
        const std::int32_t n = bet.redBought;
        for (std::int32_t h = std::min(n, 6); h >= 0; --h) {
            // Seven reds bought and six hit give C(7, 6) x C(26, 0) = 7 ways to draw the reds.
            // With two blues bought, AddBlues turns them into 14 draws with the blue hit and 98
            // with it missed.
            const std::int64_t reds = Choose(n, h) * Choose(kSsqReds - n, 6 - h);
            AddBlues(reds, bet.blueBought, [&](std::int32_t hb) {
                return SsqFuShiBet{n, h, bet.blueBought, hb};
            });
        }
    }

    void operator()(const SsqDanTuoBet& bet) {
        const std::int32_t B = bet.bankerBought;
        const std::int32_t D = bet.dragBought;
        for (std::int32_t hits = 6; hits >= 0; --hits) {
            for (std::int32_t hB = std::min(B, hits); hB >= 0; --hB) {
                const std::int32_t hD = hits - hB;
                // With 2 bankers and 6 drags, six hits split as 2+4, 1+5 and 0+6 in 15, 12 and 1
                // ways, together the 28 of C(8, 6).
                const std::int64_t reds =
                    Choose(B, hB) * Choose(D, hD) * Choose(kSsqReds - B - D, 6 - hits);
                AddBlues(reds, bet.blueBought, [&](std::int32_t hb) {
                    return SsqDanTuoBet{B, hB, D, hD, bet.blueBought, hb};
                });
            }
        }
    }

    void operator()(const QlcFuShiBet& bet) {
        const std::int32_t n = bet.bought;
        for (std::int32_t h = std::min(n, 7); h >= 0; --h) {
            const std::int64_t basics = Choose(n, h) * Choose(kQlcNumbers - n, 7 - h);
            // The special number is one of the 23 numbers left: n - h of them are bought.
            Add(QlcFuShiBet{n, h, 1}, basics * (n - h));
            // Eight bought and seven hit give 8 ways for the basics, so 8 x 1 draws with the
            // special hit and 8 x 22 without: 184, which is 8 x 23.
            Add(QlcFuShiBet{n, h, 0}, basics * (kQlcNumbers - 7 - (n - h)));
        }
    }

    void operator()(const QlcDanTuoBet& bet) {
        const std::int32_t B = bet.bankerBought;
        const std::int32_t D = bet.dragBought;
        const std::int64_t others = kQlcNumbers - B - D;
        for (std::int32_t hits = 7; hits >= 0; --hits) {
            for (std::int32_t hB = std::min(B, hits); hB >= 0; --hB) {
                const std::int32_t hD = hits - hB;
                const std::int64_t basics =
                    Choose(B, hB) * Choose(D, hD) * Choose(others, 7 - hits);
                // The 23 numbers left after the basics split into bankers, drags and numbers not
                // bought. When every banker is a basic hit the first product is 0, so no outcome
                // is listed that FindRejection would refuse for want of a banker.
                Add(QlcDanTuoBet{B, hB, D, hD, 1, true}, basics * (B - hB));
                Add(QlcDanTuoBet{B, hB, D, hD, 1, false}, basics * (D - hD));
                Add(QlcDanTuoBet{B, hB, D, hD, 0, false}, basics * (others - (7 - hits)));
            }
        }
    }

private:
    template <typename MakeBet>
    void AddBlues(std::int64_t redDraws, std::int32_t blueBought, MakeBet make) {
        Add(make(1), redDraws * blueBought);
        Add(make(0), redDraws * (kSsqBlues - blueBought));
    }

    void Add(const AnyBet& hits, std::int64_t draws) {
        // Besides impossible choices, this drops the blue missed when all 16 are bought, since 16
        // - 16 leaves no draw for it.
        if (draws > 0) {
            m_out.push_back({hits, draws, {}, {}});
        }
    }

    std::vector<OutcomeOdds>& m_out;
};

}  // namespace

BetOdds OddsOf(const AnyBet& bought, const PrizeRules& rules, bool afterTax) {
    BetOdds odds;
    // This comes to 17721088 draws for SSQ and 46823400 for QLC.
    odds.allDraws = GameOf(bought) == Game::Ssq ? Choose(kSsqReds, 6) * kSsqBlues
                                                : Choose(kQlcNumbers, 7) * (kQlcNumbers - 7);
    std::visit(OutcomeLister(odds.outcomes), bought);

    const std::int64_t cost = TicketsOf(bought) * TicketPrice * rules.multiple;
    double expectedFen = 0;
    KeptOdds kept;
    double keptFen = 0;
    // AnswerBet can itself call OddsOf. The question built here carries the rules alone and leaves
    // odds false, so the call ends at the payout and does not come back here.
    for (OutcomeOdds& outcome : odds.outcomes) {
        // Every listed outcome comes from a real draw, so none is rejected.
        outcome.payout = AnswerBet(outcome.hits, {rules}).payout;
        outcome.taxed = TaxWin(outcome.payout.total);
        const auto draws = static_cast<double>(outcome.draws);
        if (outcome.payout.total > 0) {
            odds.prizeDraws += outcome.draws;
        }
        if (outcome.payout.total >= cost) {
            odds.atLeastCostDraws += outcome.draws;
        }
        // The cost is in yuan and keptFen in fen: a cost of 14 yuan is met from 1400 fen kept.
        if (outcome.taxed.keptFen >= cost * 100) {
            kept.atLeastCostDraws += outcome.draws;
        }
        expectedFen += draws * static_cast<double>(outcome.payout.total * 100);
        keptFen += draws * static_cast<double>(outcome.taxed.keptFen);
    }
    const auto perYuan = [&](double yuan) {
        return cost > 0 ? yuan / static_cast<double>(cost) : 0;
    };
    odds.expectedReturn = expectedFen / 100.0 / static_cast<double>(odds.allDraws);
    odds.returnPerYuan = perYuan(odds.expectedReturn);
    // The tax is reckoned for every outcome either way; afterTax decides whether its sums are
    // handed out.
    if (afterTax) {
        kept.expectedReturn = keptFen / 100.0 / static_cast<double>(odds.allDraws);
        kept.returnPerYuan = perYuan(kept.expectedReturn);
        odds.kept = kept;
    }
    return odds;
}

}  // namespace kv::engine
