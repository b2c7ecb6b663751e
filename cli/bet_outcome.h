#pragma once

#include <optional>
#include <span>

#include "cli/bet_command.h"
#include "engine/bet_payout.h"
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
    // The bet as the command's options pay it (only its size when rejected), the options,
    // and the bet itself, whose hits a bet by numbers shows.
    engine::BetPayout payout;
    BetOptions options;
    Bet bet;
};

BetOutcome Evaluate(const Bet& bet);

// Only the size, the breakdown and the rejection, for a bet without options: what the
// plain result and its JSON need, without paying the bet a second time.
BetOutcome EvaluateCounts(const Bet& bet);
BetOutcome Evaluate(const BetCommand& command);

}  // namespace kv::calc
