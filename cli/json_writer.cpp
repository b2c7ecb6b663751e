/*
 * Builds the JSON of an answer by appending straight to the caller's string through a TextOut,
 * with no tree in between. AppendJson picks one of three shapes, rejection, odds or payout, and
 * the Write helpers add the pieces; the other Append functions give out single pieces. Commas
 * belong to the pieces: WriteSize and WriteLevels start without one, while WriteOdds, WritePaid,
 * WriteTax and WriteReferenceLevels start with one and so must follow another member.
 */
#include "cli/json_writer.h"

#include <cstddef>
#include <cstdio>

#include "cli/money_text.h"
#include "cli/rejection_text.h"
#include "engine/bet_forms.h"
#include "engine/text_out.h"

namespace kv::cli {
namespace {

using engine::TextOut;

// Bytes from 0x80 up pass unescaped, so UTF-8 text goes through unchanged. The parameter is
// unsigned because a signed char would make those bytes negative and thus below 0x20.
bool NeedsEscape(unsigned char c) {
    return c == '"' || c == '\\' || c < 0x20;
}

// Both sides become double before the division; in integers every chance below 1 would come out as
// 0.
double Chance(std::int64_t draws, const engine::BetOdds& odds) {
    return static_cast<double>(draws) / static_cast<double>(odds.allDraws);
}

// plainFrom marks the start of the run not yet written. For a"b the quote at index 1 writes the
// run "a", then the escaped quote, and sets plainFrom to 2; the tail "b" goes out after the loop.
void WriteString(TextOut& out, std::string_view text) {
    out.Char('"');
    const char* const data = text.data();
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (!NeedsEscape(c)) {
            continue;
        }
        // Runs of plain characters go in whole; batch runs write many of these strings.
        out.Text(text.substr(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        if (c == '"' || c == '\\') {
            out.Char('\\').Char(static_cast<char>(c));
        } else if (c == '\n') {
            out.Text("\\n");
        } else if (c == '\t') {
            out.Text("\\t");
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out.Text(escaped);
        }
    }
    out.Text(text.substr(plainFrom)).Char('"');
}

// The separator starts as the opening brace and turns into a comma after the first hit count, so
// the form must have at least one hit count for the object to open. counts.values runs parallel to
// form.counts, which is why one index serves both even when entries that are not hits are skipped.
void WriteHits(TextOut& out, const engine::AnyBet& bet) {
    const engine::BetForm& form = engine::FormOf(bet);
    const engine::BetCounts counts = form.countsOf(bet);
    char separator = '{';
    for (std::size_t i = 0; i < form.counts.size(); ++i) {
        if (form.counts[i].IsHit()) {
            out.Char(separator);
            WriteString(out, form.counts[i].hitKey);
            out.Char(':').Number(counts.values[i]);
            separator = ',';
        }
    }
    if (form.specialMayBeBanker) {
        out.Text(counts.specialInBanker ? ",\"special_in_banker\":true"
                                        : ",\"special_in_banker\":false");
    }
    out.Char('}');
}

// Writes two members, the levels and their total, without braces around them, so the caller
// supplies the object and any comma before.
void WriteLevels(TextOut& out, const engine::BetPayout& paid, bool withConditions) {
    out.Text("\"levels\":[");
    for (std::size_t i = 0; i < paid.levels.size(); ++i) {
        const engine::LevelPayout& row = paid.levels[i];
        out.Text(i == 0 ? "{\"level\":" : ",{\"level\":").Number(row.level.level);
        out.Text(",\"name\":");
        WriteString(out, row.level.name);
        if (withConditions) {
            out.Text(",\"condition\":");
            WriteString(out, row.level.condition);
        }
        out.Text(",\"prize\":").Number(row.level.prize);
        out.Text(",\"tickets\":").Number(row.tickets);
        out.Text(",\"money\":").Number(row.money).Char('}');
    }
    out.Text("],\"total\":").Number(paid.total);
}

void WriteReferenceLevels(TextOut& out, const engine::BetPayout& paid) {
    out.Text(",\"reference_levels\":[");
    for (std::size_t i = 0; i < paid.referenceLevels.size(); ++i) {
        out.Text(i == 0 ? "" : ",").Number(paid.referenceLevels[i]);
    }
    out.Char(']');
}

void WriteTax(TextOut& out, const engine::TaxedWin& taxed) {
    out.Text(",\"tax\":");
    AppendFenNumber(out, taxed.taxFen);
    out.Text(",\"after_tax\":");
    AppendFenNumber(out, taxed.keptFen);
}

void WriteSize(TextOut& out, const BetOutcome& outcome) {
    const engine::BetPayout& paid = outcome.answer.payout;
    out.Text("\"tickets\":").Number(paid.tickets);
    out.Text(",\"cost\":").Number(paid.cost);
    if (outcome.options.multipleGiven) {
        out.Text(",\"multiple\":").Number(paid.multiple);
    }
    // An answer may carry a rejection and odds together, and then the odds win. AppendJson makes
    // the same test, and the two must agree, or a rejected bet would show the limit flag.
    const bool rejected = outcome.answer.rejection && !outcome.answer.odds;
    if (engine::OverTicketLimit(paid) && !rejected) {
        out.Text(",\"over_ticket_limit\":true");
    }
}

void WriteOdds(TextOut& out, const BetOutcome& outcome, const engine::BetOdds& odds) {
    out.Text(",\"outcomes\":[");
    for (std::size_t i = 0; i < odds.outcomes.size(); ++i) {
        const engine::OutcomeOdds& row = odds.outcomes[i];
        out.Text(i == 0 ? "{\"hits\":" : ",{\"hits\":");
        WriteHits(out, row.hits);
        out.Text(",\"probability\":");
        AppendDouble(out, Chance(row.draws, odds));
        out.Text(",\"one_in\":");
        // The inverse of the probability: 1 draw in 4 gives 0.25 and 4. A row needs at least one
        // draw, since dividing by zero gives an infinity, which JSON cannot express.
        AppendDouble(out, static_cast<double>(odds.allDraws) / static_cast<double>(row.draws));
        out.Text(",\"total\":").Number(row.payout.total);
        if (outcome.options.afterTax) {
            out.Text(",\"after_tax\":");
            AppendFenNumber(out, row.taxed.keptFen);
        }
        out.Char('}');
    }
    out.Text("],\"p_any_prize\":");
    AppendDouble(out, Chance(odds.prizeDraws, odds));
    out.Text(",\"p_at_least_cost\":");
    AppendDouble(out, Chance(odds.atLeastCostDraws, odds));
    out.Text(",\"expected_return\":");
    AppendDouble(out, odds.expectedReturn);
    out.Text(",\"return_per_yuan\":");
    AppendDouble(out, odds.returnPerYuan);
    // The after-tax figures are written only when the odds hold them; their chance is still taken
    // over allDraws, as the untaxed one is.
    if (odds.kept) {
        out.Text(",\"p_at_least_cost_after_tax\":");
        AppendDouble(out, Chance(odds.kept->atLeastCostDraws, odds));
        out.Text(",\"expected_return_after_tax\":");
        AppendDouble(out, odds.kept->expectedReturn);
        out.Text(",\"return_per_yuan_after_tax\":");
        AppendDouble(out, odds.kept->returnPerYuan);
    }
    // Every outcome is paid by the same prizes: the first names the levels left at the
    // reference figure for all.
    if (!outcome.options.rules.drawPrizes.empty() && !odds.outcomes.empty()) {
        WriteReferenceLevels(out, odds.outcomes.front().payout);
    }
}

// The hits appear only for a bet given by numbers. The comma after them is written here because
// WriteLevels brings none.
void WritePaid(TextOut& out, const BetOutcome& outcome) {
    const engine::BetAnswer& answer = outcome.answer;
    const engine::BetPayout& paid = answer.payout;
    if (outcome.options.fromNumbers) {
        out.Text(",\"hits\":");
        WriteHits(out, answer.bet);
    }
    out.Char(',');
    WriteLevels(out, paid, true);
    if (!outcome.options.rules.drawPrizes.empty()) {
        WriteReferenceLevels(out, paid);
    }
    if (answer.taxed) {
        WriteTax(out, *answer.taxed);
    }
}

}  // namespace

// The reason comes first in a rejection and brings its own comma, so WriteSize can follow either
// opening. A rejection ends after the size, with no levels or odds.
void AppendJson(std::string& text, const BetOutcome& outcome) {
    TextOut out(text);
    const engine::BetAnswer& answer = outcome.answer;
    const bool rejected = answer.rejection && !answer.odds;
    if (rejected) {
        out.Text("{\"rejected\":true,\"reason\":");
        WriteString(out, ReasonText(*answer.rejection));
        out.Char(',');
    } else {
        out.Char('{');
    }
    WriteSize(out, outcome);
    if (answer.odds) {
        WriteOdds(out, outcome, *answer.odds);
    } else if (!rejected) {
        WritePaid(out, outcome);
    }
    out.Char('}');
}

// Gives a complete object without a key, unlike the level, reference and tax pieces, which are
// members to be placed inside an object.
void AppendHitsJson(std::string& text, const engine::AnyBet& bet) {
    TextOut out(text);
    WriteHits(out, bet);
}

void AppendLevelsJson(std::string& text, const engine::BetPayout& paid, bool withConditions) {
    TextOut out(text);
    WriteLevels(out, paid, withConditions);
}

// The text starts with a comma, so it can only follow a member already written.
void AppendReferenceLevelsJson(std::string& text, const engine::BetPayout& paid) {
    TextOut out(text);
    WriteReferenceLevels(out, paid);
}

void AppendTaxJson(std::string& text, const engine::TaxedWin& taxed) {
    TextOut out(text);
    WriteTax(out, taxed);
}

void AppendJsonError(std::string& text, std::string_view message) {
    TextOut out(text);
    out.Text("{\"error\":");
    WriteString(out, message);
    out.Char('}');
}

void AppendJsonString(std::string& text, std::string_view value) {
    TextOut out(text);
    WriteString(out, value);
}

}  // namespace kv::cli
