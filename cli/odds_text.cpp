/*
 * Presents the odds of a bet as a tab-separated table or as JSON. Both walk the outcomes in the
 * order given and then close with the same four figures, with probabilities worked out from draw
 * counts by Chance. The table rounds its numbers through Printed, while the JSON keeps full double
 * precision through AppendDouble.
 */
#include "cli/odds_text.h"

#include <cstdio>

#include "cli/hits_text.h"
#include "cli/money_text.h"
#include "cli/paid_text.h"

namespace kv::calc {
namespace {

// The casts come before the division, as dividing the integers would give 0 for any share below 1.
double Chance(std::int64_t draws, const engine::BetOdds& odds) {
    return static_cast<double>(draws) / static_cast<double>(odds.allDraws);
}

// The format must take exactly one double. Text beyond 63 bytes would be cut.
std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Draws must be above 0, as it is the divisor. Small odds keep three significant digits and larger
// ones are rounded to a whole number, because %.3g would turn to exponents from 1000 on: 30 draws
// of 1000 give 1/33.3, and 3 of 1000 give 1/333.
std::string OneInText(std::int64_t draws, const engine::BetOdds& odds) {
    const double oneIn = static_cast<double>(odds.allDraws) / static_cast<double>(draws);
    return "1/" + Printed(oneIn < 100 ? "%.3g" : "%.0f", oneIn);
}

}  // namespace

std::string OddsText(const BetOutcome& outcome, const engine::BetOdds& odds) {
    const bool taxed = outcome.options.afterTax;
    std::string text = PaidSummary(outcome) + "\n";
    text += taxed ? "命中\t概率\t机会\t预测总奖金\t税后奖金\n" : "命中\t概率\t机会\t预测总奖金\n";
    for (const engine::OutcomeOdds& row : odds.outcomes) {
        text += HitsText(row.hits) + '\t' + Printed("%.6g", Chance(row.draws, odds)) + '\t' +
                OneInText(row.draws, odds) + '\t' + YuanText(row.payout.total);
        // The total is in yuan but the kept amount is in fen, hence the two different formatters.
        // This field must appear under the same condition as its heading above, or the columns
        // would no longer line up.
        text += taxed ? '\t' + FenText(row.taxed.keptFen) + '\n' : std::string("\n");
    }
    for (const OddsFigure& figure : OddsFigures(odds)) {
        text += std::string(figure.name) + '\t' + figure.text + '\n';
    }
    return text;
}

std::vector<OddsFigure> OddsFigures(const engine::BetOdds& odds) {
    return {{"中奖概率", Printed("%.6g", Chance(odds.prizeDraws, odds))},
            {"回本概率", Printed("%.6g", Chance(odds.atLeastCostDraws, odds))},
            {"期望奖金", Printed("￥%.2f元", odds.expectedReturn)},
            {"每元期望奖金", Printed("%.4f", odds.returnPerYuan)}};
}

std::string OddsJson(const BetOutcome& outcome, const engine::BetOdds& odds) {
    std::string json = "{\"tickets\":";
    AppendInteger(json, outcome.payout.tickets);
    json += ",\"cost\":";
    AppendInteger(json, outcome.payout.cost);
    // The multiple is written only when the user gave one, so readers of the JSON must treat the
    // key as optional.
    if (outcome.options.multipleGiven) {
        json += ",\"multiple\":";
        AppendInteger(json, outcome.payout.multiple);
    }
    json += ",\"outcomes\":[";
    for (std::size_t i = 0; i < odds.outcomes.size(); ++i) {
        const engine::OutcomeOdds& row = odds.outcomes[i];
        // The comma goes before every object but the first, so an empty list of outcomes still
        // closes as [].
        json += i == 0 ? "{\"hits\":" : ",{\"hits\":";
        AppendHitsJson(json, row.hits);
        json += ",\"probability\":";
        AppendDouble(json, Chance(row.draws, odds));
        json += ",\"one_in\":";
        AppendDouble(json, static_cast<double>(odds.allDraws) / static_cast<double>(row.draws));
        json += ",\"total\":";
        AppendInteger(json, row.payout.total);
        if (outcome.options.afterTax) {
            json += ",\"after_tax\":";
            AppendFenNumber(json, row.taxed.keptFen);
        }
        json += '}';
    }
    json += "],\"p_any_prize\":";
    AppendDouble(json, Chance(odds.prizeDraws, odds));
    json += ",\"p_at_least_cost\":";
    AppendDouble(json, Chance(odds.atLeastCostDraws, odds));
    json += ",\"expected_return\":";
    AppendDouble(json, odds.expectedReturn);
    json += ",\"return_per_yuan\":";
    AppendDouble(json, odds.returnPerYuan);
    return json + '}';
}

}  // namespace kv::calc
