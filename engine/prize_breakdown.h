#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/prize_table.h"

namespace kv::engine {

struct LevelResult {
    std::int32_t tickets = 0;  // the bet's tickets that win this level
    std::int32_t money = 0;    // tickets x the level's prize
    friend bool operator==(const LevelResult&, const LevelResult&) = default;
};

struct PrizeBreakdown {
    std::vector<LevelResult> levels;  // level 1 first; 6 for SSQ, 7 for QLC
    std::int32_t total = 0;           // sum of the levels' money
    friend bool operator==(const PrizeBreakdown&, const PrizeBreakdown&) = default;
};

struct BetSummary {
    std::int32_t tickets = 0;
    std::int32_t cost = 0;  // tickets x TicketPrice
    friend bool operator==(const BetSummary&, const BetSummary&) = default;
};

// Prices the winning tickets of each level (level 1 first) by the table and adds up the total.
PrizeBreakdown PriceLevels(std::span<const PrizeLevel> table,
                           std::span<const std::int32_t> winningTickets);

BetSummary SummariseBet(std::int32_t tickets);

}  // namespace kv::engine
