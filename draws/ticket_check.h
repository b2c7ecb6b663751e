#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "draws/draw.h"
#include "engine/bet_forms.h"
#include "engine/bet_payout.h"
#include "engine/income_tax.h"
#include "engine/prize_rules.h"

namespace kv::draws {

// How a ticket is paid in every draw, beyond what each draw gives.
struct CheckRules {
    std::int32_t multiple = 1;
    // SSQ's 福运奖 forced on or off for every draw; otherwise as each draw paid it.
    std::optional<bool> fuyun;
};

// A ticket against one draw: the hits its numbers give there and the bet paid with the
// draw's own prizes.
struct DrawCheck {
    const Draw* draw = nullptr;
    engine::AnyBet hits;
    engine::BetPayout payout;
    engine::TaxedWin taxed;
};

// A ticket over all the draws checked.
struct CheckSummary {
    std::size_t draws = 0;
    std::size_t winningDraws = 0;
    std::int64_t cost = 0;  // the bet bought in every draw
    std::int64_t won = 0;
    std::int64_t wonAfterTaxFen = 0;  // each draw's win taxed on its own
    std::optional<std::size_t> best;  // the draw that paid most, the earliest of equals
};

// The prize rules of one draw: its own prizes, and 福运奖 where it paid it.
engine::PrizeRules RulesOf(const Draw& draw, engine::Game game, const CheckRules& rules);

// The ticket, one list of numbers per group of its form (distinct, in range), against each
// draw of its form's game.
std::vector<DrawCheck> CheckTicket(const engine::BetForm& form,
                                   std::span<const engine::PoolNumbers> groups,
                                   std::span<const Draw> draws, const CheckRules& rules);

CheckSummary Summarise(std::span<const DrawCheck> checks);

}  // namespace kv::draws
