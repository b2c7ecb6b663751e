#include "engine/answer_text.h"

#include <cstdio>
#include <string_view>

#include "engine/format_text.h"
#include "engine/hits_text.h"

namespace kv::engine {
namespace {

double Chance(std::int64_t draws, const BetOdds& odds) {
    return static_cast<double>(draws) / static_cast<double>(odds.allDraws);
}

std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string OneInText(std::int64_t draws, const BetOdds& odds) {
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

void AppendOdds(Fields& fields, const TextShown& shown, const BetOdds& odds) {
    std::string& out = fields.out();
    const bool taxed = shown.afterTax;
    if (fields.table()) {
        out +=
            taxed ? "\n命中\t概率\t机会\t预测总奖金\t税后奖金" : "\n命中\t概率\t机会\t预测总奖金";
        for (const OutcomeOdds& row : odds.outcomes) {
            out += '\n';
            out += HitsText(row.hits) + '\t' + Printed("%.6g", Chance(row.draws, odds)) + '\t' +
                   OneInText(row.draws, odds) + '\t' + FormatMoney(row.payout.total);
            if (taxed) {
                out += '\t' + FenText(row.taxed.keptFen);
            }
        }
    }
    fields.Named("中奖概率", Printed("%.6g", Chance(odds.prizeDraws, odds)));
    fields.Named("回本概率", Printed("%.6g", Chance(odds.atLeastCostDraws, odds)));
    fields.Named("期望奖金", Printed("￥%.2f元", odds.expectedReturn));
    fields.Named("每元期望奖金", Printed("%.4f", odds.returnPerYuan));
    if (odds.kept) {
        fields.Named("税后回本概率", Printed("%.6g", Chance(odds.kept->atLeastCostDraws, odds)));
        fields.Named("税后期望奖金", Printed("￥%.2f元", odds.kept->expectedReturn));
        fields.Named("每元税后期望奖金", Printed("%.4f", odds.kept->returnPerYuan));
    }
}

void AppendLevels(Fields& fields, const BetAnswer& answer, const TextShown& shown) {
    std::string& out = fields.out();
    if (shown.hits) {
        fields.Named("命中", HitsText(answer.bet));
    }
    for (const LevelPayout& row : answer.payout.levels) {
        fields.Next();
        out += row.level.name;
        fields.AfterName();
        if (fields.table()) {
            out += row.level.condition;
            out += '\t';
        }
        AppendTickets(out, row.tickets);
        fields.AfterName();
        if (fields.table()) {
            AppendMoney(out, row.level.prize);
            out += '\t';
        }
        AppendMoney(out, row.money);
    }
    fields.Next();
    out += "预测总奖金";
    fields.AfterName();
    AppendMoney(out, answer.payout.total);
    if (answer.taxed) {
        fields.Named("个人所得税", FenText(answer.taxed->taxFen));
        fields.Named("税后奖金", FenText(answer.taxed->keptFen));
    }
}

}  // namespace

void AppendAnswerText(std::string& out, const BetAnswer& answer, const TextShown& shown,
                      TextLayout layout, std::string_view reason) {
    const BetPayout& paid = answer.payout;
    AppendSummary(out, paid.tickets, shown.multiple ? std::optional(paid.multiple) : std::nullopt);
    Fields fields(out, layout);
    if (OverTicketLimit(paid) && (!answer.rejection || answer.odds)) {
        fields.Next();
        out += kOverTicketLimitText;
    }
    if (answer.odds) {
        AppendOdds(fields, shown, *answer.odds);
    } else if (answer.rejection) {
        fields.Next();
        out += "rejected: ";
        out += reason;
    } else {
        AppendLevels(fields, answer, shown);
    }
    if (fields.table()) {
        out += '\n';
    }
}

std::string FenText(std::int64_t fen) {
    if (fen % 100 == 0) {
        return FormatMoney(fen / 100);
    }
    const std::int64_t cents = fen % 100;
    return "￥" + std::to_string(fen / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents) +
           "元";
}

}  // namespace kv::engine
