/*
 * Builds CSV text by appending to the caller's string: a header, or one row per call. The
 * functions share no state; what ties them together is the column count, 4 + 2 * 7 + 2 = 20, so
 * each kind of row must come to 19 separators whatever it leaves empty.
 */
#include "cli/csv_text.h"

#include <charconv>
#include <cstddef>

#include "cli/echo_text.h"
#include "cli/result_text.h"
#include "engine/bet_rejection.h"

namespace kv::calc {
namespace {

// SSQ has six levels and QLC seven; one header serves both.
constexpr int kLevelColumns = 7;

template <typename Integer>
void AppendNumber(std::string& out, Integer value) {
    // std::to_chars writes no terminator, so its end pointer bounds the append. The longest 64-bit
    // value takes 20 characters with its sign, which fits.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A field is quoted only when it holds a separator, a quote or a line end.
void AppendField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        // An inner quote is doubled: a"b becomes "a""b".
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void AppendLineAndInput(std::string& out, long lineNumber, std::string_view input) {
    AppendNumber(out, lineNumber);
    out += ',';
    AppendField(out, EchoText(input));
}

}  // namespace

void AppendCsvHeader(std::string& out) {
    out += "line,input,tickets,cost";
    for (int level = 1; level <= kLevelColumns; ++level) {
        const std::string name = "level" + std::to_string(level);
        out += ',' + name + "_tickets," + name + "_money";
    }
    out += ",total,error\n";
}

void AppendCsvResult(std::string& out, long lineNumber, std::string_view input,
                     const BetOutcome& outcome) {
    AppendLineAndInput(out, lineNumber, input);
    out += ',';
    AppendNumber(out, outcome.summary.tickets);
    out += ',';
    AppendNumber(out, outcome.summary.cost);
    if (!outcome.breakdown) {
        // Three separators are out by now; these 16 leave the 14 level fields and the total empty
        // and stop right before error.
        out.append(2 * kLevelColumns + 2, ',');
        AppendField(out, RejectionText(outcome));
        out += '\n';
        return;
    }
    const auto& levels = outcome.breakdown->levels;
    for (std::size_t i = 0; i < kLevelColumns; ++i) {
        out += ',';
        if (i < levels.size()) {
            AppendNumber(out, levels[i].tickets);
            out += ',';
            AppendNumber(out, levels[i].money);
        } else {
            // With the comma above, this makes two empty fields, so six levels still leave total
            // in its column.
            out += ',';
        }
    }
    out += ',';
    AppendNumber(out, outcome.breakdown->total);
    out += ",\n";
}

void AppendCsvError(std::string& out, long lineNumber, std::string_view input,
                    std::string_view message) {
    AppendLineAndInput(out, lineNumber, input);
    // Only one separator is out here, so it takes 18 to pass tickets, cost, the levels and total.
    out.append(2 * kLevelColumns + 4, ',');
    AppendField(out, message);
    out += '\n';
}

}  // namespace kv::calc
