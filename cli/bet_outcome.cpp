/*
 * Gathers the engine's separate answers about one bet into a single BetOutcome for the output
 * code. EvaluateCounts leaves the payout and options at their defaults.
 */
#include "cli/bet_outcome.h"

namespace kv::calc {

BetOutcome Evaluate(const BetCommand& command) {
    const Bet& bet = command.bet;
    BetOutcome outcome;
    outcome.summary = engine::SummariseBet(engine::TicketsOf(bet));
    outcome.table = engine::PrizeTableOf(engine::GameOf(bet));
    outcome.breakdown = engine::CountBet(bet);
    outcome.rejection = engine::FindRejection(bet);
    // PayBet's empty result is replaced by the bet's size alone; SizeBet runs either way, as
    // value_or evaluates its argument first.
    outcome.payout = engine::PayBet(bet, command.options.rules)
                         .value_or(engine::SizeBet(bet, command.options.rules));
    outcome.options = command.options;
    outcome.bet = bet;
    return outcome;
}

BetOutcome EvaluateCounts(const Bet& bet) {
    BetOutcome outcome;
    outcome.summary = engine::SummariseBet(engine::TicketsOf(bet));
    outcome.table = engine::PrizeTableOf(engine::GameOf(bet));
    outcome.breakdown = engine::CountBet(bet);
    outcome.rejection = engine::FindRejection(bet);
    outcome.bet = bet;
    return outcome;
}

BetOutcome Evaluate(const Bet& bet) {
    // Default options, without JSON.
    return Evaluate(BetCommand{bet, false, {}});
}

}  // namespace kv::calc
