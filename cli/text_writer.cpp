#include "cli/text_writer.h"

#include <cstdio>
#include <string_view>

#include "cli/hits_text.h"
#include "cli/money_text.h"
#include "cli/rejection_text.h"
#include "engine/format_text.h"

namespace kv::cli {
namespace {

double Chance(std::int64_t draws, const engine::BetOdds& odds) {
    return static_cast<double>(draws) / static_cast<double>(odds.allDraws);
}

std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string OneInText(std::int64_t draws, const engine::BetOdds& odds) {
    const double oneIn = static_cast<double>(odds.allDraws) / static_cast<double>(draws);
    return "1/" + Printed(oneIn < 100 ? "%.3g" : "%.0f", oneIn);
}

// Fields go on after a tab on a line, and each on a line of its own in a table, where a
// name is followed by a tab rather than a space.
class Fields {
public:
    Fields(std::string& out, TextLayout layout) : out_(out), table_(layout == TextLayout::Table) {}

    // The end of a field that starts a row of the table, or the start of one on the line.
    void Next() { out_ += table_ ? '\n' : '\t'; }
    void AfterName() { out_ += table_ ? '\t' : ' '; }
    void Named(std::string_view name, std::string_view value) {
        Next();
        out_ += name;
        AfterName();
        out_ += value;
    }
    bool table() const { return table_; }
    std::string& out() { return out_; }

private:
    std::string& out_;
    const bool table_;
};

void AppendOdds(Fields& fields, const BetOutcome& outcome, const engine::BetOdds& odds) {
    std::string& out = fields.out();
    const bool taxed = outcome.options.afterTax;
    if (fields.table()) {
        out +=
            taxed ? "\n命中\t概率\t机会\t预测总奖金\t税后奖金" : "\n命中\t概率\t机会\t预测总奖金";
        for (const engine::OutcomeOdds& row : odds.outcomes) {
            out += '\n';
            out += HitsText(row.hits) + '\t' + Printed("%.6g", Chance(row.draws, odds)) + '\t' +
                   OneInText(row.draws, odds) + '\t' + engine::FormatMoney(row.payout.total);
            if (taxed) {
                out += '\t' + FenText(row.taxed.keptFen);
            }
        }
    }
    fields.Named("中奖概率", Printed("%.6g", Chance(odds.prizeDraws, odds)));
    fields.Named("回本概率", Printed("%.6g", Chance(odds.atLeastCostDraws, odds)));
    fields.Named("期望奖金", Printed("￥%.2f元", odds.expectedReturn));
    fields.Named("每元期望奖金", Printed("%.4f", odds.returnPerYuan));
}

void AppendLevels(Fields& fields, const BetOutcome& outcome) {
    std::string& out = fields.out();
    const engine::BetAnswer& answer = outcome.answer;
    if (outcome.options.fromNumbers) {
        fields.Named("命中", HitsText(answer.bet));
    }
    for (const engine::LevelPayout& row : answer.payout.levels) {
        fields.Next();
        out += row.level.name;
        fields.AfterName();
        if (fields.table()) {
            out += row.level.condition;
            out += '\t';
        }
        engine::AppendTickets(out, row.tickets);
        fields.AfterName();
        if (fields.table()) {
            engine::AppendMoney(out, row.level.prize);
            out += '\t';
        }
        engine::AppendMoney(out, row.money);
    }
    fields.Next();
    out += "预测总奖金";
    fields.AfterName();
    engine::AppendMoney(out, answer.payout.total);
    if (answer.taxed) {
        fields.Named("个人所得税", FenText(answer.taxed->taxFen));
        fields.Named("税后奖金", FenText(answer.taxed->keptFen));
    }
}

}  // namespace

void AppendText(std::string& out, const BetOutcome& outcome, TextLayout layout) {
    const engine::BetAnswer& answer = outcome.answer;
    const engine::BetPayout& paid = answer.payout;
    engine::AppendSummary(
        out, paid.tickets,
        outcome.options.multipleGiven ? std::optional(paid.multiple) : std::nullopt);
    Fields fields(out, layout);
    if (answer.odds) {
        AppendOdds(fields, outcome, *answer.odds);
    } else if (answer.rejection) {
        fields.Next();
        out += RejectionText(answer);
    } else {
        AppendLevels(fields, outcome);
    }
    if (fields.table()) {
        out += '\n';
    }
}

}  // namespace kv::cli
