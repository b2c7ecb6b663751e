#include "cli/bet_outcome.h"

namespace kv::cli {

BetOutcome Evaluate(const BetCommand& command) {
    const BetOptions& options = command.options;
    const engine::BetQuestion question{options.rules, options.afterTax, options.outcomes};
    // The answer is made in its place in the outcome: it is large, and a copy costs more than
    // the rest of its checks.
    BetOutcome outcome{engine::AnswerBet(command.bet, question), options};
    engine::BetAnswer& answer = outcome.answer;
    // Too few bankers and drags fill no ticket: the page shows 共0注, a script is told why,
    // with --outcomes and --draws too.
    // Against a draw file the hits are each draw's own; the bet stands for its size only.
    if (command.draws) {
        answer.rejection.reset();
    }
    if (answer.payout.tickets == 0) {
        answer.rejection = engine::BetRejection::NoTicket;
        answer.odds.reset();
        answer.taxed.reset();
        answer.payout.levels.clear();
        answer.payout.referenceLevels.clear();
        answer.payout.total = 0;
    }
    return outcome;
}

}  // namespace kv::cli
