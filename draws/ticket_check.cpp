/*
 * Checks one ticket against many draws and then adds up the results. Each draw gives its own prize
 * rules, from which its hits are paid and its win taxed, so no draw affects another. The summary
 * works from these finished checks alone and pays nothing anew.
 */
#include "draws/ticket_check.h"

#include "engine/bet_answer.h"

namespace kv::draws {

engine::PrizeRules RulesOf(const Draw& draw, engine::Game game, const CheckRules& rules) {
    engine::PrizeRules paid;
    paid.multiple = rules.multiple;
    paid.drawPrizes = draw.prizes;
    // A forced setting wins over what the draw paid, but neither has an effect for QLC.
    paid.fuyun = game == engine::Game::Ssq && rules.fuyun.value_or(PaidFuyun(draw));
    return paid;
}

std::vector<DrawCheck> CheckTicket(const engine::BetForm& form,
                                   std::span<const engine::PoolNumbers> groups,
                                   std::span<const Draw> draws, const CheckRules& rules) {
    std::vector<DrawCheck> checks;
    checks.reserve(draws.size());
    for (const Draw& draw : draws) {
        DrawCheck check;
        // The check points into the caller's draws, which must outlive it and stay in place.
        check.draw = &draw;
        const engine::AnyDraw numbers = form.game == engine::Game::Ssq
                                            ? engine::AnyDraw(draw.AsSsq())
                                            : engine::AnyDraw(draw.AsQlc());
        check.hits = form.hitsOf(groups, numbers);
        const engine::BetQuestion question{RulesOf(draw, form.game, rules), false, false};
        check.payout = engine::AnswerBet(check.hits, question).payout;
        check.taxed = engine::TaxWin(check.payout.total);
        checks.push_back(std::move(check));
    }
    return checks;
}

CheckSummary Summarise(std::span<const DrawCheck> checks) {
    CheckSummary summary;
    summary.draws = checks.size();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const engine::BetPayout& paid = checks[i].payout;
        summary.cost += paid.cost;
        summary.won += paid.total;
        // Adds up amounts taxed draw by draw, in fen, while won is in yuan. Taxing the sum instead
        // could give another figure.
        summary.wonAfterTaxFen += checks[i].taxed.keptFen;
        if (paid.total > 0) {
            ++summary.winningDraws;
            // The strict comparison keeps the earlier of two equal wins: totals of 5, 200 and 200
            // give index 1. With no win at all, best stays empty.
            if (!summary.best || paid.total > checks[*summary.best].payout.total) {
                summary.best = i;
            }
        }
    }
    return summary;
}

}  // namespace kv::draws
