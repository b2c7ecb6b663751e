#include "engine/ssq_dantuo.h"

#include "engine/bet_answer.h"
#include "engine/combination.h"
#include "engine/prize_breakdown.h"

namespace kv::engine {

LevelTickets WinningTicketsSsqDanTuo(const SsqDanTuoBet& bet) {
    const std::int32_t B = bet.bankerBought;
    const std::int32_t hB = bet.bankerHit;
    const std::int32_t D = bet.dragBought;
    const std::int32_t hD = bet.dragHit;
    const std::int32_t hb = bet.blueHit;
    const std::int32_t missedBlue = bet.blueBought - bet.blueHit;
    // Red selections with exactly r red hits: every ticket holds the hB hit bankers, takes
    // r - hB of the hit drags and fills its other drag places from the missed drags.
    auto reds = [&](std::int32_t r) {
        return Combination(D - hD, hB - B + 6 - r) * Combination(hD, r - hB);
    };
    return LevelTickets{
        reds(6) * hb,
        reds(6) * missedBlue,
        reds(5) * hb,
        reds(5) * missedBlue + reds(4) * hb,
        reds(4) * missedBlue + reds(3) * hb,
        (reds(2) + reds(1) + reds(0)) * hb,
    };
}

std::int32_t TicketsSsqDanTuo(std::int32_t bankerBought, std::int32_t dragBought,
                              std::int32_t blueBought) {
    const std::int32_t places = 6 - bankerBought;
    std::int32_t selections = 1;
    // With fewer drags than places the falling product passes through 0.
    for (std::int32_t i = 0; i < places; ++i) {
        selections *= dragBought - i;
    }
    for (std::int32_t divisor = 2; divisor <= places; ++divisor) {
        selections /= divisor;
    }
    return selections * blueBought;
}

std::optional<PrizeBreakdown> CountSsqDanTuo(const SsqDanTuoBet& bet) {
    return BreakdownOf(AnswerBet(bet));
}

}  // namespace kv::engine
