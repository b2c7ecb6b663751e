/*
 * Writes the basic answer for a bet, without payout options, as several text lines, one text line
 * or one JSON object. The ticket count and cost come from outcome.summary, and the level figures
 * pair outcome.table with outcome.breakdown->levels by index. A missing breakdown means a rejected
 * bet, and each form then ends early with its reason. The functions that return a string for the
 * one-line and JSON forms only wrap the appending ones, so a batch can reuse one buffer.
 */
#include "cli/result_text.h"

#include <charconv>
#include <cstddef>
#include <cstdint>

#include "cli/json_text.h"
#include "cli/translation.h"
#include "engine/format_text.h"

namespace kv::calc {
namespace {

constexpr std::string_view kTotalTitle = "预测总奖金";

// The key is copied as it stands, so the caller supplies its quotes, colon and any comma or
// bracket before it. The longest 32-bit value, -2147483648, takes 11 characters, so the 16-byte
// buffer holds every value and to_chars cannot run out of room.
void AppendField(std::string& out, std::string_view key, std::int32_t value) {
    out += key;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// The engine's texts, written straight into the line: a batch run writes millions of them.
void AppendInteger(std::string& out, std::int32_t value) {
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendMoney(std::string& out, std::int32_t amount) {
    out += "￥";
    AppendInteger(out, amount);
    out += "元";
}

}  // namespace

// The English text is the lookup key, so it is copied into a string that gives gettext a
// terminated one.
std::string ReasonText(engine::BetRejection rejection) {
    const std::string english(engine::DescribeRejection(rejection));
    const char* const translated = Tr(english.c_str());
    // gettext hands back the very pointer it was given when it finds no translation, so comparing
    // addresses is enough to tell the two cases apart. Both results are copies, since a pointer
    // into the local string would not outlive this call.
    return translated == english.c_str() ? english : std::string(translated);
}

std::string RejectionText(const BetOutcome& outcome) {
    std::string text = "rejected: ";
    if (outcome.rejection) {
        text += ReasonText(*outcome.rejection);
    }
    return text;
}

std::string PlainResult(const BetOutcome& outcome) {
    std::string text = engine::FormatSummary(outcome.summary.tickets) + "\n";
    if (!outcome.breakdown) {
        return text + RejectionText(outcome) + "\n";
    }
    // Row i of the table describes result i of the breakdown, so the breakdown must hold at least
    // as many levels as the table, in the same order.
    for (std::size_t i = 0; i < outcome.table.size(); ++i) {
        const auto& level = outcome.table[i];
        const auto& result = outcome.breakdown->levels[i];
        text += std::string(level.name) + '\t' + std::string(level.condition) + '\t' +
                engine::FormatTickets(result.tickets) + '\t' + engine::FormatMoney(level.prize) +
                '\t' + engine::FormatMoney(result.money) + '\n';
    }
    return text + std::string(kTotalTitle) + '\t' + engine::FormatMoney(outcome.breakdown->total) +
           '\n';
}

std::string PlainResultLine(const BetOutcome& outcome) {
    std::string text;
    AppendPlainResultLine(text, outcome);
    return text;
}

// Adds to what the buffer already holds and writes no line break at the end, so the caller
// separates the bets. The condition and the prize per ticket are left out here to keep the line
// short.
void AppendPlainResultLine(std::string& out, const BetOutcome& outcome) {
    out += "共";
    AppendInteger(out, outcome.summary.tickets);
    out += "注,";
    AppendMoney(out, outcome.summary.cost);
    if (!outcome.breakdown) {
        // The reason takes the place of the first level field, on the same line, so a batch still
        // gives one line per bet.
        out += '\t';
        out += RejectionText(outcome);
        return;
    }
    for (std::size_t i = 0; i < outcome.table.size(); ++i) {
        const auto& result = outcome.breakdown->levels[i];
        out += '\t';
        out += outcome.table[i].name;
        out += ' ';
        AppendInteger(out, result.tickets);
        out += "注 ";
        AppendMoney(out, result.money);
    }
    out += '\t';
    out += kTotalTitle;
    out += ' ';
    AppendMoney(out, outcome.breakdown->total);
}

std::string JsonResult(const BetOutcome& outcome) {
    std::string json;
    json.reserve(1024);
    AppendJsonResult(json, outcome);
    return json;
}

void AppendJsonResult(std::string& json, const BetOutcome& outcome) {
    // Built by appending into one buffer: a batch run writes one of these per bet.
    if (!outcome.breakdown) {
        json += "{\"rejected\":true,\"reason\":";
        // The choice has type string_view, so ReasonText's result is a temporary that the view
        // points into. It lives until the end of this full expression, which covers the call;
        // storing the view in a variable first would leave it dangling.
        AppendJsonString(json, outcome.rejection ? ReasonText(*outcome.rejection)
                                                 : std::string_view("impossible hits"));
        json += ',';
    } else {
        json += '{';
    }
    // Tickets is the first field after either opening: the rejected branch has already written its
    // comma and the other only the brace.
    AppendField(json, "\"tickets\":", outcome.summary.tickets);
    AppendField(json, ",\"cost\":", outcome.summary.cost);
    if (!outcome.breakdown) {
        json += '}';
        return;
    }
    json += ",\"levels\":[";
    for (std::size_t i = 0; i < outcome.table.size(); ++i) {
        const auto& level = outcome.table[i];
        const auto& result = outcome.breakdown->levels[i];
        // The key carries the opening brace of the level's object, and from the second level on
        // also the comma before it.
        AppendField(json, i == 0 ? "{\"level\":" : ",{\"level\":", level.level);
        json += ",\"name\":";
        AppendJsonString(json, level.name);
        json += ",\"condition\":";
        AppendJsonString(json, level.condition);
        AppendField(json, ",\"prize\":", level.prize);
        AppendField(json, ",\"tickets\":", result.tickets);
        AppendField(json, ",\"money\":", result.money);
        json += '}';
    }
    AppendField(json, "],\"total\":", outcome.breakdown->total);
    json += '}';
}

std::string JsonError(std::string_view message) {
    std::string json = "{\"error\":";
    // AppendJsonString has to supply the quotes round the message, as the literals here hold none.
    AppendJsonString(json, message);
    return json + '}';
}

}  // namespace kv::calc
