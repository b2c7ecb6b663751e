#include "cli/json_writer.h"

#include <cstddef>
#include <cstdio>

#include "cli/money_text.h"
#include "cli/rejection_text.h"
#include "engine/bet_forms.h"

namespace kv::cli {
namespace {

bool NeedsEscape(unsigned char c) {
    return c == '"' || c == '\\' || c < 0x20;
}

double Chance(std::int64_t draws, const engine::BetOdds& odds) {
    return static_cast<double>(draws) / static_cast<double>(odds.allDraws);
}

void AppendSize(std::string& out, const BetOutcome& outcome) {
    const engine::BetPayout& paid = outcome.answer.payout;
    out += "\"tickets\":";
    AppendInteger(out, paid.tickets);
    out += ",\"cost\":";
    AppendInteger(out, paid.cost);
    if (outcome.options.multipleGiven) {
        out += ",\"multiple\":";
        AppendInteger(out, paid.multiple);
    }
    const bool rejected = outcome.answer.rejection && !outcome.answer.odds;
    if (engine::OverTicketLimit(paid) && !rejected) {
        out += ",\"over_ticket_limit\":true";
    }
}

void AppendOdds(std::string& out, const BetOutcome& outcome, const engine::BetOdds& odds) {
    out += ",\"outcomes\":[";
    for (std::size_t i = 0; i < odds.outcomes.size(); ++i) {
        const engine::OutcomeOdds& row = odds.outcomes[i];
        out += i == 0 ? "{\"hits\":" : ",{\"hits\":";
        AppendHitsJson(out, row.hits);
        out += ",\"probability\":";
        AppendDouble(out, Chance(row.draws, odds));
        out += ",\"one_in\":";
        AppendDouble(out, static_cast<double>(odds.allDraws) / static_cast<double>(row.draws));
        out += ",\"total\":";
        AppendInteger(out, row.payout.total);
        if (outcome.options.afterTax) {
            out += ",\"after_tax\":";
            AppendFenNumber(out, row.taxed.keptFen);
        }
        out += '}';
    }
    out += "],\"p_any_prize\":";
    AppendDouble(out, Chance(odds.prizeDraws, odds));
    out += ",\"p_at_least_cost\":";
    AppendDouble(out, Chance(odds.atLeastCostDraws, odds));
    out += ",\"expected_return\":";
    AppendDouble(out, odds.expectedReturn);
    out += ",\"return_per_yuan\":";
    AppendDouble(out, odds.returnPerYuan);
    if (odds.kept) {
        out += ",\"p_at_least_cost_after_tax\":";
        AppendDouble(out, Chance(odds.kept->atLeastCostDraws, odds));
        out += ",\"expected_return_after_tax\":";
        AppendDouble(out, odds.kept->expectedReturn);
        out += ",\"return_per_yuan_after_tax\":";
        AppendDouble(out, odds.kept->returnPerYuan);
    }
    // Every outcome is paid by the same prizes: the first names the levels left at the
    // reference figure for all.
    if (!outcome.options.rules.drawPrizes.empty() && !odds.outcomes.empty()) {
        AppendReferenceLevelsJson(out, odds.outcomes.front().payout);
    }
}

void AppendLevels(std::string& out, const BetOutcome& outcome) {
    const engine::BetAnswer& answer = outcome.answer;
    const engine::BetPayout& paid = answer.payout;
    if (outcome.options.fromNumbers) {
        out += ",\"hits\":";
        AppendHitsJson(out, answer.bet);
    }
    out += ',';
    AppendLevelsJson(out, paid, true);
    if (!outcome.options.rules.drawPrizes.empty()) {
        AppendReferenceLevelsJson(out, paid);
    }
    if (answer.taxed) {
        AppendTaxJson(out, *answer.taxed);
    }
}

}  // namespace

void AppendHitsJson(std::string& out, const engine::AnyBet& bet) {
    const engine::BetForm& form = engine::FormOf(bet);
    const engine::BetCounts counts = form.countsOf(bet);
    char separator = '{';
    for (std::size_t i = 0; i < form.counts.size(); ++i) {
        if (form.counts[i].IsHit()) {
            out += separator;
            AppendJsonString(out, form.counts[i].hitKey);
            out += ':';
            AppendInteger(out, counts.values[i]);
            separator = ',';
        }
    }
    if (form.specialMayBeBanker) {
        out +=
            counts.specialInBanker ? ",\"special_in_banker\":true" : ",\"special_in_banker\":false";
    }
    out += '}';
}

void AppendJson(std::string& out, const BetOutcome& outcome) {
    const engine::BetAnswer& answer = outcome.answer;
    const bool rejected = answer.rejection && !answer.odds;
    if (rejected) {
        out += "{\"rejected\":true,\"reason\":";
        AppendJsonString(out, ReasonText(*answer.rejection));
        out += ',';
    } else {
        out += '{';
    }
    AppendSize(out, outcome);
    if (answer.odds) {
        AppendOdds(out, outcome, *answer.odds);
    } else if (!rejected) {
        AppendLevels(out, outcome);
    }
    out += '}';
}

void AppendLevelsJson(std::string& out, const engine::BetPayout& paid, bool withConditions) {
    out += "\"levels\":[";
    for (std::size_t i = 0; i < paid.levels.size(); ++i) {
        const engine::LevelPayout& row = paid.levels[i];
        out += i == 0 ? "{\"level\":" : ",{\"level\":";
        AppendInteger(out, row.level.level);
        out += ",\"name\":";
        AppendJsonString(out, row.level.name);
        if (withConditions) {
            out += ",\"condition\":";
            AppendJsonString(out, row.level.condition);
        }
        out += ",\"prize\":";
        AppendInteger(out, row.level.prize);
        out += ",\"tickets\":";
        AppendInteger(out, row.tickets);
        out += ",\"money\":";
        AppendInteger(out, row.money);
        out += '}';
    }
    out += "],\"total\":";
    AppendInteger(out, paid.total);
}

void AppendReferenceLevelsJson(std::string& out, const engine::BetPayout& paid) {
    out += ",\"reference_levels\":[";
    for (std::size_t i = 0; i < paid.referenceLevels.size(); ++i) {
        out += i == 0 ? "" : ",";
        AppendInteger(out, paid.referenceLevels[i]);
    }
    out += ']';
}

void AppendTaxJson(std::string& out, const engine::TaxedWin& taxed) {
    out += ",\"tax\":";
    AppendFenNumber(out, taxed.taxFen);
    out += ",\"after_tax\":";
    AppendFenNumber(out, taxed.keptFen);
}

void AppendJsonError(std::string& out, std::string_view message) {
    out += "{\"error\":";
    AppendJsonString(out, message);
    out += '}';
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    const char* const data = text.data();
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (!NeedsEscape(c)) {
            continue;
        }
        // Runs of plain characters go in whole; batch runs write many of these strings.
        out.append(data + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    out.append(data + plainFrom, text.size() - plainFrom);
    out += '"';
}

}  // namespace kv::cli
