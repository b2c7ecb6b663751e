#include "engine/bet_answer.h"

#include <algorithm>

#include "engine/bet_forms.h"
#include "engine/ssq_fuyun.h"

namespace kv::engine {
namespace {

static_assert(QlcPrizeTable.size() <= kMostPaidLevels &&
                  SsqPrizeTable.size() + 1 <= kMostPaidLevels,
              "every level a bet is paid in has its place");

// Pays the counted levels by the rules: a draw's own prize where given, the table's
// reference figure otherwise; 福运奖 last when in force.
void PayLevels(const AnyBet& bet, const PrizeRules& rules, BetPayout& payout) {
    const BetForm& form = FormOf(bet);
    auto pay = [&](PrizeLevel level, std::int64_t tickets) {
        const auto drawn = std::find_if(rules.drawPrizes.begin(), rules.drawPrizes.end(),
                                        [&](const auto& p) { return p.first == level.level; });
        if (drawn != rules.drawPrizes.end()) {
            level.prize = drawn->second;
        } else if (IsFloatingLevel(form, level.level)) {
            payout.referenceLevels.push_back(level.level);
        }
        const std::int64_t won = tickets * rules.multiple;
        payout.levels.push_back({level, won, won * level.prize});
        payout.total += won * level.prize;
    };
    const LevelTickets winning = WinningTicketsOf(bet);
    const auto table = PrizeTableOf(form.game);
    for (std::size_t i = 0; i < table.size(); ++i) {
        pay(table[i], winning[i]);
    }
    if (rules.fuyun && form.game == Game::Ssq) {
        pay(SsqFuyunLevel, FuyunTicketsOf(bet));
    }
}

}  // namespace

BetAnswer AnswerBet(const AnyBet& bet, const BetQuestion& question) {
    // Made empty and then set: braces would clear every place of its lists first.
    BetAnswer answer;
    answer.bet = bet;
    answer.rejection = FindRejection(bet);
    BetPayout& payout = answer.payout;
    payout.multiple = question.rules.multiple;
    payout.tickets = TicketsOf(bet);
    payout.cost = payout.tickets * TicketPrice * question.rules.multiple;
    // Counting impossible hits would report prizes no draw can give, such as seven first
    // prizes for thirteen basic hits; such a bet is answered with the reason instead.
    if (!answer.rejection) {
        PayLevels(bet, question.rules, payout);
        if (question.afterTax) {
            answer.taxed = TaxWin(payout.total);
        }
    }
    if (question.odds) {
        answer.odds = OddsOf(bet, question.rules, question.afterTax);
    }
    return answer;
}

}  // namespace kv::engine
