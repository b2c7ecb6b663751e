#include "engine/qlc_dantuo.h"

#include "engine/bet_answer.h"
#include "engine/combination.h"
#include "engine/prize_breakdown.h"

namespace kv::engine {

LevelTickets WinningTicketsQlcDanTuo(const QlcDanTuoBet& bet) {
    const std::int32_t B = bet.bankerBought;
    const std::int32_t hB = bet.bankerHit;
    const std::int32_t hD = bet.dragHit;
    if (bet.specialInBanker) {
        // Every ticket holds the special number among its bankers, so every ticket that wins
        // wins a level with the special number, and no drag place goes to it.
        const std::int32_t U = bet.dragBought - hD;
        auto tickets = [&](std::int32_t r) {
            return Combination(U, hB - B + 7 - r) * Combination(hD, r - hB);
        };
        return LevelTickets{0, tickets(6), 0, tickets(5), 0, tickets(4), 0};
    }
    const std::int32_t s = bet.specialHit;
    // Drags that are neither a basic number nor the special number drawn.
    const std::int32_t U = bet.dragBought - hD - s;
    // A ticket with r basic hits holds the hB hit bankers, r - hB hit drags, the special
    // number if its level asks for it, and fills its other drag places from the U others.
    auto tickets = [&](std::int32_t r, std::int32_t special) {
        return Combination(U, hB - B + 7 - r - special) * Combination(hD, r - hB);
    };
    return LevelTickets{
        tickets(7, 0), tickets(6, s) * s, tickets(6, 0), tickets(5, s) * s,
        tickets(5, 0), tickets(4, s) * s, tickets(4, 0),
    };
}

std::int32_t TicketsQlcDanTuo(std::int32_t bankerBought, std::int32_t dragBought) {
    const std::int32_t places = 7 - bankerBought;
    std::int32_t selections = 1;
    // With fewer drags than places the falling product passes through 0.
    for (std::int32_t i = 0; i < places; ++i) {
        selections *= dragBought - i;
    }
    for (std::int32_t divisor = 2; divisor <= places; ++divisor) {
        selections /= divisor;
    }
    return selections;
}

std::optional<PrizeBreakdown> CountQlcDanTuo(const QlcDanTuoBet& bet) {
    return BreakdownOf(AnswerBet(bet));
}

}  // namespace kv::engine
