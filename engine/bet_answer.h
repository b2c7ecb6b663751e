// THE ANSWER FOR A BET. One evaluation checks the bet once and counts it once, and gives
// either the reason no draw can give its hits or what it pays: every level's tickets and
// money in 64 bits, the total, and what the options add (the multiple, a draw's own prizes,
// 福运奖, the tax, the odds of every outcome). The pages and the command line show this
// answer; nothing else counts a bet.
#pragma once

#include <optional>

#include "engine/any_bet.h"
#include "engine/bet_odds.h"
#include "engine/bet_payout.h"
#include "engine/bet_rejection.h"
#include "engine/income_tax.h"
#include "engine/prize_rules.h"

namespace kv::engine {

// What is asked beyond the bet's counts.
struct BetQuestion {
    PrizeRules rules;
    bool afterTax = false;  // the tax on the total and what is kept
    bool odds = false;      // every outcome of the draw for the bought counts
};

struct BetAnswer {
    AnyBet bet;
    // Set when no draw can give the bet's hits; the payout then holds only the bet's size.
    std::optional<BetRejection> rejection;
    // The size (tickets, cost, multiple) always; the levels, the total and the floating
    // levels still at their reference figure when the bet is not rejected.
    BetPayout payout;
    std::optional<TaxedWin> taxed;  // with afterTax, for a bet not rejected
    std::optional<BetOdds> odds;    // when asked: the odds use only the bought counts
};

BetAnswer AnswerBet(const AnyBet& bet, const BetQuestion& question = {});

}  // namespace kv::engine
