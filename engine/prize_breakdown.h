#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/prize_table.h"

namespace kv::engine {

struct BetAnswer;

// How many of a bet's tickets win each prize level, level 1 first: 6 levels for SSQ (the
// seventh stays 0), 7 for QLC.
using LevelTickets = std::array<std::int32_t, 7>;

struct LevelResult {
    std::int32_t tickets = 0;  // the bet's tickets that win this level
    std::int32_t money = 0;    // tickets x the level's prize
    friend bool operator==(const LevelResult&, const LevelResult&) = default;
};

// A bet's answer at the table's reference figures, in 32 bits: what a page with no options
// needs, and what the tests of the counting compare level by level.
struct PrizeBreakdown {
    std::vector<LevelResult> levels;  // level 1 first; 6 for SSQ, 7 for QLC
    std::int32_t total = 0;           // sum of the levels' money
    friend bool operator==(const PrizeBreakdown&, const PrizeBreakdown&) = default;
};

// The answer's levels of the prize table (no 福运奖) and their total; none when the bet
// is rejected.
std::optional<PrizeBreakdown> BreakdownOf(const BetAnswer& answer);

}  // namespace kv::engine
