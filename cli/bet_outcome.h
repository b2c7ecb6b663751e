#pragma once

#include <optional>
#include <span>

#include "cli/bet_command.h"
#include "engine/bet_rejection.h"
#include "engine/prize_breakdown.h"
#include "engine/prize_table.h"

namespace kv::calc {

// What the engine says about one bet: its size, and either a breakdown or a rejection.
struct BetOutcome {
    engine::BetSummary summary;
    std::span<const engine::PrizeLevel> table;
    std::optional<engine::PrizeBreakdown> breakdown;
    std::optional<engine::BetRejection> rejection;
};

BetOutcome Evaluate(const Bet& bet);

}  // namespace kv::calc
