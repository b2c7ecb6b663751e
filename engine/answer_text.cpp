/*
 * Writes an answer as text, either on one line with tabs between fields or as a table with a row
 * for each field. A summary comes first, then one of three bodies: the odds, the reason for a
 * rejection, or the prize levels. The layout's separators come from one small helper, so the same
 * code serves both forms and asks about the table only where it has extra columns. All parts
 * append to the one output in turn, so the order of calls is the order of the text.
 */
#include "engine/answer_text.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/format_text.h"
#include "engine/hits_text.h"

namespace kv::engine {
namespace {

double Chance(std::int64_t draws, const BetOdds& odds) {
    return static_cast<double>(draws) / static_cast<double>(odds.allDraws);
}

// A double as printf writes it; the odds are a few lines of a run, never millions.
void AppendPrinted(TextOut& out, const char* format, double value) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, value);
    // snprintf returns the length the full text would have, or a negative number on failure. A
    // failure therefore writes nothing, and a text too long for the buffer is cut to the 63
    // characters it holds.
    const std::size_t written = length < 0 ? 0 : static_cast<std::size_t>(length);
    out.Text(std::string_view(text, std::min(written, sizeof text - 1)));
}

void AppendOneIn(TextOut& out, std::int64_t draws, const BetOdds& odds) {
    // Turns the chance round, so draws must not be 0. With 1000 draws in all, 56 of them give
    // "1/17.9" and 3 give "1/333": below 100 three significant digits are kept, above it whole
    // numbers.
    const double oneIn = static_cast<double>(odds.allDraws) / static_cast<double>(draws);
    out.Text("1/");
    AppendPrinted(out, oneIn < 100 ? "%.3g" : "%.0f", oneIn);
}

// Fields go on after a tab on a line, and each on a line of its own in a table, where a
// name is followed by a tab rather than a space.
class Fields {
public:
    Fields(TextOut& out, TextLayout layout) : out_(out), table_(layout == TextLayout::Table) {}

    // The end of a field that starts a row of the table, or the start of one on the line.
    void Next() { out_.Char(table_ ? '\n' : '\t'); }
    void AfterName() { out_.Char(table_ ? '\t' : ' '); }
    // A named field; its value is written next.
    TextOut& Named(std::string_view name) {
        Next();
        out_.Text(name);
        AfterName();
        return out_;
    }
    bool table() const { return table_; }
    TextOut& out() { return out_; }

private:
    TextOut& out_;
    const bool table_;
};

void AppendOdds(Fields& fields, const TextShown& shown, const BetOdds& odds) {
    TextOut& out = fields.out();
    const bool taxed = shown.afterTax;
    // The list of outcomes appears only in a table; a line goes straight to the totals below.
    if (fields.table()) {
        out.Text(taxed ? "\n命中\t概率\t机会\t预测总奖金\t税后奖金"
                       : "\n命中\t概率\t机会\t预测总奖金");
        for (const OutcomeOdds& row : odds.outcomes) {
            out.Char('\n');
            AppendHits(out, row.hits);
            out.Char('\t');
            AppendPrinted(out, "%.6g", Chance(row.draws, odds));
            out.Char('\t');
            AppendOneIn(out, row.draws, odds);
            out.Char('\t');
            AppendMoney(out, row.payout.total);
            // Must follow the same flag as the header, or the columns would not match.
            if (taxed) {
                out.Char('\t');
                AppendFen(out, row.taxed.keptFen);
            }
        }
    }
    AppendPrinted(fields.Named("中奖概率"), "%.6g", Chance(odds.prizeDraws, odds));
    AppendPrinted(fields.Named("回本概率"), "%.6g", Chance(odds.atLeastCostDraws, odds));
    AppendPrinted(fields.Named("期望奖金"), "￥%.2f元", odds.expectedReturn);
    AppendPrinted(fields.Named("每元期望奖金"), "%.4f", odds.returnPerYuan);
    // These fields depend on whether after-tax odds are present in the answer, not on
    // shown.afterTax, which governs only the table's column.
    if (odds.kept) {
        AppendPrinted(fields.Named("税后回本概率"), "%.6g",
                      Chance(odds.kept->atLeastCostDraws, odds));
        AppendPrinted(fields.Named("税后期望奖金"), "￥%.2f元", odds.kept->expectedReturn);
        AppendPrinted(fields.Named("每元税后期望奖金"), "%.4f", odds.kept->returnPerYuan);
    }
}

void AppendLevels(Fields& fields, const BetAnswer& answer, const TextShown& shown) {
    TextOut& out = fields.out();
    if (shown.hits) {
        AppendHits(fields.Named("命中"), answer.bet);
    }
    for (const LevelPayout& row : answer.payout.levels) {
        fields.Next();
        out.Text(row.level.name);
        fields.AfterName();
        // A table row has five columns: name, condition, tickets, prize of one ticket, and money.
        // A line leaves out the condition and the single prize.
        if (fields.table()) {
            out.Text(row.level.condition).Char('\t');
        }
        AppendTickets(out, row.tickets);
        fields.AfterName();
        if (fields.table()) {
            AppendMoney(out, row.level.prize);
            out.Char('\t');
        }
        AppendMoney(out, row.money);
    }
    AppendMoney(fields.Named("预测总奖金"), answer.payout.total);
    if (answer.taxed) {
        AppendFen(fields.Named("个人所得税"), answer.taxed->taxFen);
        AppendFen(fields.Named("税后奖金"), answer.taxed->keptFen);
    }
}

}  // namespace

void AppendAnswerText(std::string& text, const BetAnswer& answer, const TextShown& shown,
                      TextLayout layout, std::string_view reason) {
    TextOut out(text);
    const BetPayout& paid = answer.payout;
    AppendSummary(out, paid.tickets, shown.multiple ? std::optional(paid.multiple) : std::nullopt);
    Fields fields(out, layout);
    // The notice of too many tickets is held back for a rejection without odds, where the reason
    // alone is shown.
    if (OverTicketLimit(paid) && (!answer.rejection || answer.odds)) {
        fields.Next();
        out.Text(kOverTicketLimitText);
    }
    // Odds come first: an answer that has both odds and a rejection shows the odds and not the
    // reason.
    if (answer.odds) {
        AppendOdds(fields, shown, *answer.odds);
    } else if (answer.rejection) {
        fields.Next();
        out.Text("rejected: ").Text(reason);
    } else {
        AppendLevels(fields, answer, shown);
    }
    // Line breaks are written before fields, so the last row of a table still needs its own. In
    // the line layout no break is added.
    if (fields.table()) {
        out.Char('\n');
    }
}

void AppendFen(TextOut& out, std::int64_t fen) {
    if (fen % 100 == 0) {
        AppendMoney(out, fen / 100);
        return;
    }
    const std::int64_t cents = fen % 100;
    // Fen below 10 need a leading zero: 12305 fen is 123 yuan and 5 fen, written "￥123.05元" and
    // not "￥123.5元". Whole yuan have been handled above and show no decimals.
    out.Text("￥").Number(fen / 100).Text(cents < 10 ? ".0" : ".").Number(cents).Text("元");
}

std::string FenText(std::int64_t fen) {
    std::string text;
    {
        // The inner block ends the writer's life before the text it refers to is returned.
        TextOut out(text);
        AppendFen(out, fen);
    }
    return text;
}

}  // namespace kv::engine
