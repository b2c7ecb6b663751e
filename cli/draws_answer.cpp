/*
 * Renders a checked ticket in four forms: several lines of text, one line for a batch, JSON and
 * CSV. All four walk the same checks, ask Shown which draws to list and AfterTax whether to give
 * the tax figures. The summary is printed as it was handed over, never recomputed from the listed
 * draws, and the CSV form leaves it out. Nothing is kept between calls.
 */
#include "cli/draws_answer.h"

#include <algorithm>

#include "cli/csv_writer.h"
#include "cli/json_writer.h"
#include "cli/money_text.h"
#include "engine/answer_text.h"
#include "engine/format_text.h"
#include "engine/hits_text.h"

namespace kv::cli {
namespace {

// SSQ has six levels (seven with 福运奖) and QLC seven; one header serves both.
constexpr std::size_t kLevelColumns = 7;

// A draw left out here still counts in the summary, so 对奖 may say 100期 while only two draws are
// listed.
bool Shown(const DrawsAnswer& answer, const draws::DrawCheck& check) {
    return answer.everyDraw || check.payout.total > 0;
}

// answer.bet must be set: it is read without a test throughout, although the struct starts it at
// null.
bool AfterTax(const DrawsAnswer& answer) {
    return answer.bet->options.afterTax;
}

// The ticket's size and cost in one draw, "共7注,￥14元" (with "N倍" for --multiple).
std::string Summary(const DrawsAnswer& answer) {
    // multipleGiven decides, not the value, so a given multiple of 1 is passed on too.
    const engine::BetPayout& paid = answer.bet->answer.payout;
    return engine::FormatSummary(paid.tickets, answer.bet->options.multipleGiven
                                                   ? std::optional(paid.multiple)
                                                   : std::nullopt);
}

// Looks for the level's own number, not its position in paid.levels.
bool AtReference(const engine::BetPayout& paid, std::int32_t level) {
    return std::find(paid.referenceLevels.begin(), paid.referenceLevels.end(), level) !=
           paid.referenceLevels.end();
}

void AppendDrawLine(std::string& out, const DrawsAnswer& answer, const draws::DrawCheck& check) {
    const engine::BetPayout& paid = check.payout;
    out += check.draw->issue;
    out += '\t';
    out += check.draw->date;
    out += '\t';
    out += engine::HitsText(check.hits);
    // Gathered in the loop but written last, after the total and the tax. Levels without tickets
    // are skipped before they get here, so a reference level the ticket did not win is not named;
    // the CSV form lists all of referenceLevels.
    std::string reference;
    for (const engine::LevelPayout& row : paid.levels) {
        if (row.tickets == 0) {
            continue;
        }
        out += '\t';
        out += row.level.name;
        out += ' ';
        AppendInteger(out, row.tickets);
        out += "注 ";
        out += engine::FormatMoney(row.money);
        if (AtReference(paid, row.level.level)) {
            reference += reference.empty() ? "" : ",";
            reference += row.level.name;
        }
    }
    out += "\t合计 " + engine::FormatMoney(paid.total);
    if (AfterTax(answer)) {
        // Tax figures are in fen and need FenText, while prizes and totals are in yuan and go
        // through FormatMoney; swapping the two would be wrong by a factor of 100.
        out += "\t个人所得税 " + engine::FenText(check.taxed.taxFen) + "\t税后奖金 " +
               engine::FenText(check.taxed.keptFen);
    }
    if (!reference.empty()) {
        out += "\t参考奖金 " + reference;
    }
}

void AppendBest(std::string& out, const DrawsAnswer& answer, char separator) {
    if (!answer.summary.best) {
        // Without a winning draw this is the whole entry, with no separators, so a reader must
        // expect either one part or three.
        out += "无";
        return;
    }
    // best is an index into all the checks, including those not shown, so checks must be the very
    // sequence the summary was made from.
    const draws::DrawCheck& best = answer.checks[*answer.summary.best];
    out += best.draw->issue;
    out += separator;
    out += best.draw->date;
    out += separator;
    out += engine::FormatMoney(best.payout.total);
}

void AppendDrawJson(std::string& out, const DrawsAnswer& answer, const draws::DrawCheck& check) {
    const engine::BetPayout& paid = check.payout;
    out += "{\"issue\":";
    AppendJsonString(out, check.draw->issue);
    out += ",\"date\":";
    AppendJsonString(out, check.draw->date);
    out += ",\"hits\":";
    AppendHitsJson(out, check.hits);
    out += ',';
    AppendLevelsJson(out, paid, false);
    // No comma is written before the reference levels or the tax, so these helpers have to bring
    // their own.
    AppendReferenceLevelsJson(out, paid);
    if (AfterTax(answer)) {
        AppendTaxJson(out, check.taxed);
    }
    out += '}';
}

}  // namespace

std::string DrawsText(const DrawsAnswer& answer) {
    std::string text = Summary(answer) + '\n';
    // Being over the limit only adds a note; the draws and the summary follow as usual.
    if (engine::OverTicketLimit(answer.bet->answer.payout)) {
        text += std::string(engine::kOverTicketLimitText) + '\n';
    }
    for (const draws::DrawCheck& check : answer.checks) {
        if (Shown(answer, check)) {
            AppendDrawLine(text, answer, check);
            text += '\n';
        }
    }
    const draws::CheckSummary& summary = answer.summary;
    text += "对奖\t" + std::to_string(summary.draws) + "期\n";
    text += "中奖\t" + std::to_string(summary.winningDraws) + "期\n";
    text += "投入\t" + engine::FormatMoney(summary.cost) + '\n';
    text += "奖金\t" + engine::FormatMoney(summary.won) + '\n';
    if (AfterTax(answer)) {
        text += "税后奖金\t" + engine::FenText(summary.wonAfterTaxFen) + '\n';
    }
    text += "最佳\t";
    // The tab makes issue, date and total separate fields; the one-line form passes a space to
    // keep them in one.
    AppendBest(text, answer, '\t');
    return text + '\n';
}

// Writes no line end, which is left to the caller.
void AppendDrawsLine(std::string& out, const DrawsAnswer& answer) {
    const draws::CheckSummary& summary = answer.summary;
    out += Summary(answer);
    if (engine::OverTicketLimit(answer.bet->answer.payout)) {
        out += '\t';
        out += engine::kOverTicketLimitText;
    }
    out += "\t对奖 " + std::to_string(summary.draws) + "期\t中奖 " +
           std::to_string(summary.winningDraws) + "期\t投入 " + engine::FormatMoney(summary.cost) +
           "\t奖金 " + engine::FormatMoney(summary.won);
    if (AfterTax(answer)) {
        out += "\t税后奖金 " + engine::FenText(summary.wonAfterTaxFen);
    }
    out += "\t最佳 ";
    AppendBest(out, answer, ' ');
    // The draws come last because their number varies; the summary fields before them keep their
    // order.
    for (const draws::DrawCheck& check : answer.checks) {
        if (Shown(answer, check)) {
            out += '\t';
            out += check.draw->issue;
            out += ' ';
            out += engine::FormatMoney(check.payout.total);
        }
    }
}

void AppendDrawsJson(std::string& out, const DrawsAnswer& answer) {
    out += "{\"draws\":[";
    bool first = true;
    for (const draws::DrawCheck& check : answer.checks) {
        if (Shown(answer, check)) {
            // The comma depends on what has been written, not on the position in checks: if the
            // first draw is hidden, the second opens the list without one.
            out += first ? "" : ",";
            first = false;
            AppendDrawJson(out, answer, check);
        }
    }
    const draws::CheckSummary& summary = answer.summary;
    out += "],\"summary\":{\"draws\":";
    AppendInteger(out, static_cast<std::int64_t>(summary.draws));
    out += ",\"winning_draws\":";
    AppendInteger(out, static_cast<std::int64_t>(summary.winningDraws));
    out += ",\"cost\":";
    AppendInteger(out, summary.cost);
    out += ",\"won\":";
    AppendInteger(out, summary.won);
    // Written only when true, so a reader must take a missing key as false.
    if (engine::OverTicketLimit(answer.bet->answer.payout)) {
        out += ",\"over_ticket_limit\":true";
    }
    if (AfterTax(answer)) {
        out += ",\"won_after_tax\":";
        AppendFenNumber(out, summary.wonAfterTaxFen);
    }
    out += ",\"best\":";
    if (summary.best) {
        const draws::DrawCheck& best = answer.checks[*summary.best];
        out += "{\"issue\":";
        AppendJsonString(out, best.draw->issue);
        out += ",\"date\":";
        AppendJsonString(out, best.draw->date);
        out += ",\"total\":";
        AppendInteger(out, best.payout.total);
        out += '}';
    } else {
        out += "null";
    }
    out += "}}";
}

void AppendDrawsCsv(std::string& out, const DrawsAnswer& answer) {
    // Six columns, 14 for the levels and four at the end make 24, so each row below needs 23
    // separators.
    out += "issue,date,hits,tickets,cost,multiple";
    for (std::size_t level = 1; level <= kLevelColumns; ++level) {
        const std::string name = "level" + std::to_string(level);
        out += ',' + name + "_tickets," + name + "_money";
    }
    out += ",total,tax,after_tax,reference_levels\n";
    for (const draws::DrawCheck& check : answer.checks) {
        if (!Shown(answer, check)) {
            continue;
        }
        const engine::BetPayout& paid = check.payout;
        AppendCsvField(out, check.draw->issue);
        out += ',';
        AppendCsvField(out, check.draw->date);
        out += ',' + engine::HitsText(check.hits) + ',';
        // Size and cost come from this draw's own payout, so they stand for one draw and not for
        // the whole check.
        AppendInteger(out, paid.tickets);
        out += ',';
        AppendInteger(out, paid.cost);
        out += ',';
        AppendInteger(out, paid.multiple);
        for (std::size_t i = 0; i < kLevelColumns; ++i) {
            out += ',';
            if (i < paid.levels.size()) {
                AppendInteger(out, paid.levels[i].tickets);
                out += ',';
                AppendInteger(out, paid.levels[i].money);
            } else {
                // A missing level still takes both its commas, which keeps total in column 21.
                out += ',';
            }
        }
        out += ',';
        AppendInteger(out, paid.total);
        out += ',';
        if (AfterTax(answer)) {
            AppendFenNumber(out, check.taxed.taxFen);
            out += ',';
            AppendFenNumber(out, check.taxed.keptFen);
        } else {
            // Leaves tax and after_tax empty: one comma stands before this one and one after it.
            out += ',';
        }
        out += ',';
        // Level numbers are joined by spaces, which need no quoting: levels 1 and 2 give "1 2",
        // and no levels give an empty field.
        std::string levels;
        for (const std::int32_t level : paid.referenceLevels) {
            levels += (levels.empty() ? "" : " ") + std::to_string(level);
        }
        out += levels;
        out += '\n';
    }
}

}  // namespace kv::cli
