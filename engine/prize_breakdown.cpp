/*
 * Narrows an answer's payout to 32-bit levels and totals just those; a rejected bet gives no
 * breakdown.
 */
#include "engine/prize_breakdown.h"

#include "engine/bet_answer.h"

namespace kv::engine {

std::optional<PrizeBreakdown> BreakdownOf(const BetAnswer& answer) {
    if (answer.rejection) {
        return std::nullopt;
    }
    // The game's table sets the count, so for SSQ the loop stops after six levels.
    const std::size_t levels = PrizeTableOf(GameOf(answer.bet)).size();
    PrizeBreakdown breakdown;
    for (std::size_t i = 0; i < levels; ++i) {
        const LevelPayout& paid = answer.payout.levels[i];
        breakdown.levels.push_back(
            {static_cast<std::int32_t>(paid.tickets), static_cast<std::int32_t>(paid.money)});
        breakdown.total += static_cast<std::int32_t>(paid.money);
    }
    return breakdown;
}

}  // namespace kv::engine
