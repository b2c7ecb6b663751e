#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/any_bet.h"
#include "engine/bet_payout.h"
#include "engine/income_tax.h"
#include "engine/prize_rules.h"

namespace kv::engine {

// One outcome of the draw for a bet: its hits (the bet with its hit counts filled in), how
// many of all equally likely draws give it, and what the bet wins then.
struct OutcomeOdds {
    AnyBet hits;
    std::int64_t draws = 0;
    BetPayout payout;
    TaxedWin taxed;  // the payout's total, taxed
};

// The chances that the tax changes: winning at least the cost and the expected return,
// reckoned on what is kept after tax.
struct KeptOdds {
    std::int64_t atLeastCostDraws = 0;
    double expectedReturn = 0;  // yuan
    double returnPerYuan = 0;
};

// Every outcome some draw gives, best first, with the chances that follow. A probability is
// draws / allDraws, exactly.
struct BetOdds {
    std::int64_t allDraws = 0;  // SSQ C(33,6) x 16, QLC C(30,7) x 23
    std::vector<OutcomeOdds> outcomes;
    std::int64_t prizeDraws = 0;        // draws in which the bet wins anything
    std::int64_t atLeastCostDraws = 0;  // draws in which it wins at least its cost
    double expectedReturn = 0;          // yuan
    double returnPerYuan = 0;           // expected return / cost; 0 for a bet of no ticket
    std::optional<KeptOdds> kept;       // with afterTax: the same after tax
};

// Only the bought counts of `bought` matter; its hit counts are ignored. The chances are
// those of the prizes before tax; with afterTax `kept` adds those of what is kept.
BetOdds OddsOf(const AnyBet& bought, const PrizeRules& rules, bool afterTax);

}  // namespace kv::engine
