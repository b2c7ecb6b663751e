/*
 * Turns one paid bet into either tab-separated text or a single JSON object, with extra parts
 * switched on by the bet's options. The figures come from outcome.payout, while outcome.breakdown
 * serves as the sign that the bet was accepted. Without it, both forms stop after the size, the
 * cost and the reason, so the payout must hold tickets and cost even for a rejected bet.
 * PaidResult builds on PaidSummary, and both full forms work out tax from the payout's total when
 * asked.
 */
#include "cli/paid_text.h"

#include "cli/hits_text.h"
#include "cli/json_text.h"
#include "cli/money_text.h"
#include "cli/result_text.h"
#include "engine/format_text.h"
#include "engine/income_tax.h"

namespace kv::calc {

// The ticket count is for the bet bought once, while the cost already includes the multiple. Seven
// tickets at multiple 3 therefore read 共7注,3倍, followed by the cost of 21.
std::string PaidSummary(const BetOutcome& outcome) {
    const engine::BetPayout& paid = outcome.payout;
    std::string text = "共" + std::to_string(paid.tickets) + "注,";
    if (outcome.options.multipleGiven) {
        text += std::to_string(paid.multiple) + "倍,";
    }
    return text + YuanText(paid.cost);
}

std::string PaidResult(const BetOutcome& outcome) {
    std::string text = PaidSummary(outcome) + "\n";
    if (!outcome.breakdown) {
        return text + RejectionText(outcome) + "\n";
    }
    if (outcome.options.fromNumbers) {
        text += "命中\t" + HitsText(outcome.bet) + "\n";
    }
    const engine::BetPayout& paid = outcome.payout;
    for (const engine::LevelPayout& row : paid.levels) {
        // The level's texts are made into strings first because the pieces are joined with +.
        // Unlike the summary's count, row.tickets includes the multiple.
        text += std::string(row.level.name) + '\t' + std::string(row.level.condition) + '\t' +
                std::to_string(row.tickets) + "注\t" + YuanText(row.level.prize) + '\t' +
                YuanText(row.money) + '\n';
    }
    text += "预测总奖金\t" + YuanText(paid.total) + '\n';
    if (outcome.options.afterTax) {
        // Tax is taken on the total of all levels in one call, so the two amounts are in fen while
        // the rows above are in yuan.
        const engine::TaxedWin taxed = engine::TaxWin(paid.total);
        text +=
            "个人所得税\t" + FenText(taxed.taxFen) + "\n税后奖金\t" + FenText(taxed.keptFen) + '\n';
    }
    return text;
}

std::string PaidJson(const BetOutcome& outcome) {
    const engine::BetPayout& paid = outcome.payout;
    std::string json;
    json.reserve(1024);
    if (!outcome.breakdown) {
        json += "{\"rejected\":true,\"reason\":";
        AppendJsonString(json, outcome.rejection ? ReasonText(*outcome.rejection)
                                                 : std::string("impossible hits"));
        // Each branch ends with the tickets key, so the number appended next completes either
        // object.
        json += ",\"tickets\":";
    } else {
        json += "{\"tickets\":";
    }
    AppendInteger(json, paid.tickets);
    json += ",\"cost\":";
    AppendInteger(json, paid.cost);
    if (outcome.options.multipleGiven) {
        json += ",\"multiple\":";
        AppendInteger(json, paid.multiple);
    }
    if (!outcome.breakdown) {
        return json + '}';
    }
    if (outcome.options.fromNumbers) {
        json += ",\"hits\":";
        AppendHitsJson(json, outcome.bet);
    }
    json += ",\"levels\":[";
    for (std::size_t i = 0; i < paid.levels.size(); ++i) {
        const engine::LevelPayout& row = paid.levels[i];
        // The comma goes before every object but the first, which leaves none after the last.
        json += i == 0 ? "{\"level\":" : ",{\"level\":";
        AppendInteger(json, row.level.level);
        json += ",\"name\":";
        AppendJsonString(json, row.level.name);
        json += ",\"condition\":";
        AppendJsonString(json, row.level.condition);
        json += ",\"prize\":";
        AppendInteger(json, row.level.prize);
        json += ",\"tickets\":";
        AppendInteger(json, row.tickets);
        json += ",\"money\":";
        AppendInteger(json, row.money);
        json += '}';
    }
    json += "],\"total\":";
    AppendInteger(json, paid.total);
    // The key depends on whether draw prizes were given, not on whether any level is left over. If
    // SSQ gets a prize for level 1 only, the array is [2]; with both floating levels given it is
    // still written, as [].
    if (!outcome.options.rules.drawPrizes.empty()) {
        json += ",\"reference_levels\":[";
        for (std::size_t i = 0; i < paid.referenceLevels.size(); ++i) {
            json += i == 0 ? "" : ",";
            AppendInteger(json, paid.referenceLevels[i]);
        }
        json += ']';
    }
    if (outcome.options.afterTax) {
        const engine::TaxedWin taxed = engine::TaxWin(paid.total);
        json += ",\"tax\":";
        AppendFenNumber(json, taxed.taxFen);
        json += ",\"after_tax\":";
        AppendFenNumber(json, taxed.keptFen);
    }
    return json + '}';
}

}  // namespace kv::calc
