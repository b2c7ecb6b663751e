/*
 * Formats answers as CSV rows of 31 columns through Row, which counts the fields it writes. Each
 * kind of row is filled from the left, steps over columns it has no value for with Empty, and
 * finishes with End, which pads up to the error column and ends the line. Text goes straight into
 * the caller's string, so a Row that never reaches End leaves an unfinished line there.
 */
#include "cli/csv_writer.h"

#include <cstddef>

#include "cli/echo_text.h"
#include "cli/money_text.h"
#include "cli/rejection_text.h"
#include "engine/hits_text.h"

namespace kv::cli {
namespace {

// SSQ has six levels (seven with 福运奖) and QLC seven; one header serves both.
constexpr std::size_t kLevelColumns = 7;
// In header order: line and input, tickets to hits, the levels, total, tax and after_tax, four
// odds, three odds after tax, error. A column added to the header must be added here too, or End
// puts the error in the wrong place.
constexpr std::size_t kColumns = 2 + 4 + 2 * kLevelColumns + 1 + 2 + 4 + 3 + 1;

// Writes a row field by field, so that every row ends with the same number of columns.
class Row {
public:
    // Both constructors write two fields without Next, since the first field of a row has no comma
    // before it, and set written_ to match.
    Row(std::string& out, long lineNumber, std::string_view input) : out_(out) {
        AppendInteger(out_, lineNumber);
        out_ += ',';
        AppendCsvField(out_, EchoText(input));
        written_ = 2;
    }
    // A row that answers no one line.
    Row(std::string& out, std::string_view what) : out_(out) {
        // The line column stays empty, so the row opens with its comma.
        out_ += ',';
        AppendCsvField(out_, what);
        written_ = 2;
    }
    Row& Integer(std::int64_t value) {
        Next();
        AppendInteger(out_, value);
        return *this;
    }
    Row& Fen(std::int64_t fen) {
        Next();
        AppendFenNumber(out_, fen);
        return *this;
    }
    Row& Double(double value) {
        Next();
        AppendDouble(out_, value);
        return *this;
    }
    Row& Text(std::string_view text) {
        Next();
        AppendCsvField(out_, text);
        return *this;
    }
    Row& Empty(std::size_t count = 1) {
        for (std::size_t i = 0; i < count; ++i) {
            Next();
        }
        return *this;
    }
    // The error column, after empty fields up to it.
    void End(std::string_view error) {
        // Needs written_ to be at most 30, as the subtraction is unsigned and would wrap. A
        // rejected bet has written 5 fields, so it gets 25 empty ones and its reason lands in
        // column 31.
        Empty(kColumns - 1 - written_);
        Text(error);
        out_ += '\n';
    }

private:
    // The comma goes before the field, so calling this with nothing after it makes an empty field.
    void Next() {
        out_ += ',';
        ++written_;
    }
    std::string& out_;
    std::size_t written_ = 0;
};

}  // namespace

// Empty text adds nothing, not even quotes.
void AppendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void AppendCsvHeader(std::string& out) {
    out += "line,input,tickets,cost,multiple,hits";
    for (std::size_t level = 1; level <= kLevelColumns; ++level) {
        const std::string name = "level" + std::to_string(level);
        out += ',' + name + "_tickets," + name + "_money";
    }
    out +=
        ",total,tax,after_tax,p_any_prize,p_at_least_cost,expected_return,return_per_yuan,"
        "p_at_least_cost_after_tax,expected_return_after_tax,return_per_yuan_after_tax,error\n";
}

void AppendCsvResult(std::string& out, long lineNumber, std::string_view input,
                     const BetOutcome& outcome) {
    const engine::BetAnswer& answer = outcome.answer;
    const engine::BetPayout& paid = answer.payout;
    Row row(out, lineNumber, input);
    row.Integer(paid.tickets).Integer(paid.cost).Integer(paid.multiple);
    if (answer.odds) {
        const engine::BetOdds& odds = *answer.odds;
        const auto chance = [&](std::int64_t draws) {
            // Both counts are integers; without the casts any chance below 1 would come out as 0.
            return static_cast<double>(draws) / static_cast<double>(odds.allDraws);
        };
        // Five fields are written; hits, 14 level fields, total, tax and after_tax make 18 more,
        // so p_any_prize is the 24th.
        row.Empty(1 + 2 * kLevelColumns + 3)
            .Double(chance(odds.prizeDraws))
            .Double(chance(odds.atLeastCostDraws))
            .Double(odds.expectedReturn)
            .Double(odds.returnPerYuan);
        // Without kept, End leaves these three columns empty.
        if (odds.kept) {
            row.Double(chance(odds.kept->atLeastCostDraws))
                .Double(odds.kept->expectedReturn)
                .Double(odds.kept->returnPerYuan);
        }
        row.End("");
        return;
    }
    if (answer.rejection) {
        row.End(RejectionText(answer));
        return;
    }
    if (outcome.options.fromNumbers) {
        row.Text(engine::HitsText(answer.bet));
    } else {
        row.Empty();
    }
    for (std::size_t i = 0; i < kLevelColumns; ++i) {
        if (i < paid.levels.size()) {
            row.Integer(paid.levels[i].tickets).Integer(paid.levels[i].money);
        } else {
            // Keeps total in column 21 when the bet has only six levels.
            row.Empty(2);
        }
    }
    row.Integer(paid.total);
    if (answer.taxed) {
        row.Fen(answer.taxed->taxFen).Fen(answer.taxed->keptFen);
    }
    row.End("");
}

void AppendCsvDrawsResult(std::string& out, long lineNumber, std::string_view input,
                          const BetOutcome& outcome, const draws::CheckSummary& summary) {
    Row row(out, lineNumber, input);
    row.Integer(outcome.answer.payout.tickets)
        .Integer(summary.cost)
        .Integer(outcome.answer.payout.multiple);
    row.Empty(1 + 2 * kLevelColumns).Integer(summary.won);
    if (outcome.options.afterTax) {
        // The empty field is tax: the summary supplies only what is kept.
        row.Empty().Fen(summary.wonAfterTaxFen);
    }
    row.End("");
}

void AppendCsvPlayerTotal(std::string& out, std::string_view what, std::int64_t total,
                          const engine::TaxedWin& taxed) {
    // The empty fields run from tickets to level7_money, which puts the total under total.
    Row(out, what)
        .Empty(4 + 2 * kLevelColumns)
        .Integer(total)
        .Fen(taxed.taxFen)
        .Fen(taxed.keptFen)
        .End("");
}

void AppendCsvError(std::string& out, long lineNumber, std::string_view input,
                    std::string_view message) {
    Row(out, lineNumber, input).End(message);
}

}  // namespace kv::cli
