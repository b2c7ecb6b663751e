/*
 * Prices a bet under a set of rules: its cost, the money per level and the total. PayBet counts
 * the winning tickets first, starts from SizeBet's figures, then puts each table level and, if in
 * force, 福运奖 through the same steps. SizeBet does not count hits, so it also serves bets that
 * PayBet turns down.
 */
#include "engine/bet_payout.h"

#include <algorithm>
#include <array>

#include "engine/ssq_fuyun.h"

namespace kv::engine {

std::span<const std::int32_t> FloatingLevels(Game game) {
    // Static because the returned span points into the array after the function has returned.
    static constexpr std::array<std::int32_t, 2> kSsq{1, 2};
    // QLC's third prize floats as well; its table figure is a reference too.
    static constexpr std::array<std::int32_t, 3> kQlc{1, 2, 3};
    if (game == Game::Ssq) {
        return kSsq;
    }
    return kQlc;
}

bool IsFloatingLevel(Game game, std::int32_t level) {
    const auto levels = FloatingLevels(game);
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

BetPayout SizeBet(const AnyBet& bet, const PrizeRules& rules) {
    BetPayout payout;
    payout.multiple = rules.multiple;
    payout.tickets = TicketsOf(bet);
    // The ticket count is already 64-bit here, so the product is too.
    payout.cost = payout.tickets * TicketPrice * rules.multiple;
    return payout;
}

std::optional<BetPayout> PayBet(const AnyBet& bet, const PrizeRules& rules) {
    const std::optional<PrizeBreakdown> counted = CountBet(bet);
    if (!counted) {
        return std::nullopt;
    }
    const Game game = GameOf(bet);
    BetPayout payout = SizeBet(bet, rules);
    // The level is taken by value, so putting in the draw's own prize leaves the shared table
    // unchanged. A given prize comes first; only a floating level without one is noted as a
    // reference. Two winning tickets at multiple 3 and a prize of 10 give 6 tickets and 60 in
    // money.
    auto pay = [&](PrizeLevel level, std::int64_t tickets) {
        const auto drawn = std::find_if(rules.drawPrizes.begin(), rules.drawPrizes.end(),
                                        [&](const auto& p) { return p.first == level.level; });
        if (drawn != rules.drawPrizes.end()) {
            level.prize = drawn->second;
        } else if (IsFloatingLevel(game, level.level)) {
            payout.referenceLevels.push_back(level.level);
        }
        const std::int64_t won = tickets * rules.multiple;
        payout.levels.push_back({level, won, won * level.prize});
        payout.total += won * level.prize;
    };
    const auto table = PrizeTableOf(game);
    for (std::size_t i = 0; i < table.size(); ++i) {
        pay(table[i], counted->levels[i].tickets);
    }
    // Added after the table so that it stays the last row, even when no ticket wins it.
    if (rules.fuyun && game == Game::Ssq) {
        pay(SsqFuyunLevel, FuyunTicketsOf(bet));
    }
    return payout;
}

}  // namespace kv::engine
