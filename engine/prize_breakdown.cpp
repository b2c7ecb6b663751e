/*
 * Prices winning tickets by a prize table, and a whole bet by the ticket price.
 */
#include "engine/prize_breakdown.h"

#include <cstddef>

namespace kv::engine {

PrizeBreakdown PriceLevels(std::span<const PrizeLevel> table,
                           std::span<const std::int32_t> winningTickets) {
    PrizeBreakdown breakdown;
    breakdown.levels.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A list shorter than the table counts as 0 tickets for the missing levels, so the result
        // keeps one entry per row.
        const std::int32_t tickets = i < winningTickets.size() ? winningTickets[i] : 0;
        const std::int32_t money = tickets * table[i].prize;
        breakdown.levels.push_back({tickets, money});
        breakdown.total += money;
    }
    return breakdown;
}

BetSummary SummariseBet(std::int32_t tickets) {
    return {tickets, tickets * TicketPrice};
}

}  // namespace kv::engine
