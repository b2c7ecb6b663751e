/*
 * Counts a QLC compound bet's winning tickets per level from its hit counts alone, and its size
 * from a table.
 */
#include "engine/qlc_fushi.h"

#include <array>

#include "engine/bet_rejection.h"
#include "engine/combination.h"

namespace kv::engine {

std::optional<PrizeBreakdown> CountQlcFuShi(const QlcFuShiBet& bet) {
    if (FindRejection(bet)) {
        return std::nullopt;
    }
    const std::int32_t h = bet.basicHit;
    const std::int32_t s = bet.specialHit;
    // Numbers bought that are neither a basic number nor the special number drawn.
    const std::int32_t U = bet.bought - bet.basicHit - bet.specialHit;
    // Factor s clears the levels that need the special number when it was missed; otherwise that
    // number takes one place, leaving one fewer for U. With 8 bought, 6 basic hits and the
    // special, U is 1 and the levels get 0, 1, 1, 6, 0, 0, 0: all 8 tickets.
    const std::array<std::int32_t, 7> tickets{
        Combination(h, 7),
        Combination(U, 1 - s) * Combination(h, 6) * s,
        Combination(U, 1) * Combination(h, 6),
        Combination(U, 2 - s) * Combination(h, 5) * s,
        Combination(U, 2) * Combination(h, 5),
        Combination(U, 3 - s) * Combination(h, 4) * s,
        Combination(U, 3) * Combination(h, 4),
    };
    return PriceLevels(QlcPrizeTable, tickets);
}

std::int32_t TicketsQlcFuShi(std::int32_t bought) {
    // C(bought, 7) for bought = 7 to 20.
    static constexpr std::array<std::int32_t, 14> kTickets{
        1, 8, 36, 120, 330, 792, 1716, 3432, 6435, 11440, 19448, 31824, 50388, 77520};
    if (bought < 7 || bought > 20) {
        return 0;
    }
    return kTickets[bought - 7];
}

}  // namespace kv::engine
