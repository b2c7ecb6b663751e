#include "cli/bet_outcome.h"

namespace kv::cli {

BetOutcome Evaluate(const BetCommand& command) {
    const BetOptions& options = command.options;
    const engine::BetQuestion question{options.rules, options.afterTax, options.outcomes};
    return {engine::AnswerBet(command.bet, question), options};
}

}  // namespace kv::cli
