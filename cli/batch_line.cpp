/*
 * Appends one bet's answer to a buffer that may already hold earlier answers, taking the first
 * layout that fits: plain, odds, rejected, and last the paid levels with their total. Each branch
 * returns once its fields are in, and the line end is left to the caller.
 */
#include "cli/batch_line.h"

#include "cli/hits_text.h"
#include "cli/money_text.h"
#include "cli/odds_text.h"
#include "cli/paid_text.h"
#include "cli/result_text.h"
#include "engine/income_tax.h"

namespace kv::calc {

void AppendBatchLine(std::string& out, const BetOutcome& outcome, const engine::BetOdds* odds) {
    if (outcome.options.IsPlain()) {
        AppendPlainResultLine(out, outcome);
        return;
    }
    out += PaidSummary(outcome);
    // Odds are tested before the breakdown, so a bet with odds gets neither the rejection text nor
    // the level rows.
    if (odds != nullptr) {
        for (const OddsFigure& figure : OddsFigures(*odds)) {
            out += '\t';
            out += figure.name;
            out += ' ';
            out += figure.text;
        }
        return;
    }
    if (!outcome.breakdown) {
        out += '\t';
        out += RejectionText(outcome);
        return;
    }
    if (outcome.options.fromNumbers) {
        out += "\t命中 ";
        out += HitsText(outcome.bet);
    }
    const engine::BetPayout& paid = outcome.payout;
    for (const engine::LevelPayout& row : paid.levels) {
        out += '\t';
        out += row.level.name;
        out += ' ';
        AppendInteger(out, row.tickets);
        out += "注 ";
        out += YuanText(row.money);
    }
    out += "\t预测总奖金 ";
    out += YuanText(paid.total);
    if (outcome.options.afterTax) {
        // The tax is worked out on the total, not per level row.
        const engine::TaxedWin taxed = engine::TaxWin(paid.total);
        out += "\t个人所得税 ";
        out += FenText(taxed.taxFen);
        out += "\t税后奖金 ";
        out += FenText(taxed.keptFen);
    }
}

}  // namespace kv::calc
