/*
 * Counts the tickets of a compound bet by formula, without listing them: winners per level as
 * products of combinations, the total from a table.
 */
#include "engine/qlc_fushi.h"

#include "engine/bet_answer.h"
#include "engine/combination.h"
#include "engine/prize_breakdown.h"

namespace kv::engine {

LevelTickets WinningTicketsQlcFuShi(const QlcFuShiBet& bet) {
    const std::int32_t h = bet.basicHit;
    const std::int32_t s = bet.specialHit;
    // Numbers bought that are neither a basic number nor the special number drawn.
    const std::int32_t U = bet.bought - bet.basicHit - bet.specialHit;
    // The trailing s clears the levels that need the special number when it was missed. With 8
    // bought, 6 basic hits and the special, U is 1: levels 2, 3 and 4 get 1, 1 and 6, all 8
    // tickets.
    return LevelTickets{
        Combination(h, 7),
        Combination(U, 1 - s) * Combination(h, 6) * s,
        Combination(U, 1) * Combination(h, 6),
        Combination(U, 2 - s) * Combination(h, 5) * s,
        Combination(U, 2) * Combination(h, 5),
        Combination(U, 3 - s) * Combination(h, 4) * s,
        Combination(U, 3) * Combination(h, 4),
    };
}

std::int32_t TicketsQlcFuShi(std::int32_t bought) {
    // C(bought, 7) for bought = 7 to 20.
    static constexpr std::array<std::int32_t, 14> kTickets{
        1, 8, 36, 120, 330, 792, 1716, 3432, 6435, 11440, 19448, 31824, 50388, 77520};
    // Must precede the lookup: 21 would read entry 14, one past the end.
    if (bought < 7 || bought > 20) {
        return 0;
    }
    return kTickets[bought - 7];
}

std::optional<PrizeBreakdown> CountQlcFuShi(const QlcFuShiBet& bet) {
    return BreakdownOf(AnswerBet(bet));
}

}  // namespace kv::engine
