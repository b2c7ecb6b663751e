/*
 * Sizes a bet and pays its counted levels by a set of rules: tickets and cost first, then each
 * level of the game's prize table, then 福运奖 for SSQ when the rules have it in force.
 */
#include "engine/bet_payout.h"

#include <algorithm>

#include "engine/bet_forms.h"
#include "engine/ssq_fuyun.h"

namespace kv::engine {

BetPayout SizeBet(const AnyBet& bet, const PrizeRules& rules) {
    BetPayout payout;
    payout.multiple = rules.multiple;
    payout.tickets = TicketsOf(bet);
    payout.cost = payout.tickets * TicketPrice * rules.multiple;
    return payout;
}

std::optional<BetPayout> PayBet(const AnyBet& bet, const PrizeRules& rules) {
    const std::optional<PrizeBreakdown> counted = CountBet(bet);
    if (!counted) {
        // A bet that cannot be counted gives no payout at all, rather than one of zero.
        return std::nullopt;
    }
    const BetForm& form = FormOf(bet);
    const Game game = form.game;
    BetPayout payout = SizeBet(bet, rules);
    auto pay = [&](PrizeLevel level, std::int64_t tickets) {
        const auto drawn = std::find_if(rules.drawPrizes.begin(), rules.drawPrizes.end(),
                                        [&](const auto& p) { return p.first == level.level; });
        // The draw's own prize goes into this call's copy of the level, so the shared table keeps
        // its figure.
        if (drawn != rules.drawPrizes.end()) {
            level.prize = drawn->second;
        } else if (IsFloatingLevel(form, level.level)) {
            // The level is noted even when no ticket won it.
            payout.referenceLevels.push_back(level.level);
        }
        // Three winning tickets at multiple 5 count as 15; at a prize of 200 they bring 3000.
        const std::int64_t won = tickets * rules.multiple;
        payout.levels.push_back({level, won, won * level.prize});
        payout.total += won * level.prize;
    };
    const auto table = PrizeTableOf(game);
    for (std::size_t i = 0; i < table.size(); ++i) {
        pay(table[i], counted->levels[i].tickets);
    }
    if (rules.fuyun && game == Game::Ssq) {
        pay(SsqFuyunLevel, FuyunTicketsOf(bet));
    }
    return payout;
}

}  // namespace kv::engine
