/*
 * Counts the tickets of a compound bet by formula: red selections grouped by their hits, then
 * multiplied by the blue numbers hit or missed.
 */
#include "engine/ssq_fushi.h"

#include "engine/bet_answer.h"
#include "engine/combination.h"
#include "engine/prize_breakdown.h"

namespace kv::engine {

LevelTickets WinningTicketsSsqFuShi(const SsqFuShiBet& bet) {
    const std::int32_t h = bet.redHit;
    const std::int32_t m = bet.redBought - bet.redHit;
    const std::int32_t hb = bet.blueHit;
    const std::int32_t missedBlue = bet.blueBought - bet.blueHit;
    // Red selections with exactly r red hits: r of the hit reds, the rest from the missed.
    auto reds = [&](std::int32_t r) { return Combination(m, 6 - r) * Combination(h, r); };
    // With 7 reds, 5 of them hit, and 2 blues, one hit, reds(5) is 2 and reds(4) is 5. Level 3
    // gets 2, level 4 gets 2 + 5 = 7 and level 5 gets 5: all 14 tickets.
    return LevelTickets{
        reds(6) * hb,
        reds(6) * missedBlue,
        reds(5) * hb,
        reds(5) * missedBlue + reds(4) * hb,
        reds(4) * missedBlue + reds(3) * hb,
        hb * (reds(2) + reds(1) + reds(0)),
    };
}

std::int32_t TicketsSsqFuShi(std::int32_t redBought, std::int32_t blueBought) {
    // C(redBought, 6) for redBought = 6 to 20.
    static constexpr std::array<std::int32_t, 15> kRedSelections{
        1, 7, 28, 84, 210, 462, 924, 1716, 3003, 5005, 8008, 12376, 18564, 27132, 38760};
    // Keeps the index inside the table; 8 reds read entry 2, 28 selections, before the blues
    // multiply it.
    if (redBought < 6 || redBought > 20) {
        return 0;
    }
    return kRedSelections[redBought - 6] * blueBought;
}

std::optional<PrizeBreakdown> CountSsqFuShi(const SsqFuShiBet& bet) {
    return BreakdownOf(AnswerBet(bet));
}

}  // namespace kv::engine
