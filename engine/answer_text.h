// THE TEXT OF AN ANSWER, as kelvora-calc prints it and the window copies it: one writer
// for a table (one bet) and for one line of a batch.
#pragma once

#include <string>
#include <string_view>

#include "engine/bet_answer.h"
#include "engine/text_out.h"

namespace kv::engine {

enum class TextLayout {
    // Lines of tab-separated fields, for one bet on the command line.
    Table,
    // The same fields on one line, separated by tabs, for a line of a batch.
    Line,
};

// What the question asked to be shown besides the answer itself.
struct TextShown {
    bool multiple = false;  // the summary says "N倍"
    bool hits = false;      // the bet came from real numbers: 命中 and its hits
    bool afterTax = false;  // the odds table gives what is kept after tax
};

// Said of a bet that costs more than one ticket may hold.
inline constexpr std::string_view kOverTicketLimitText = "超过单张彩票20000元的限额，需分多张彩票";

// A bet's answer as text. First the summary line (with "N倍" for a multiple), then
// kOverTicketLimitText for a bet above the single-ticket limit that is not rejected. A rejected
// bet then gives "rejected: " and `reason`, the rejection in the reader's language.
// Otherwise 命中 and the hits for a bet by numbers; each level as paid (福运奖 last when in
// force): name, condition, winning tickets, prize per ticket and money in a table, "name
// tickets money" on a line; 预测总奖金 and the total; 个人所得税 and 税后奖金 with the tax.
// With the odds the table lists 命中, 概率, 机会 (1/N), 预测总奖金 (and 税后奖金) of every
// outcome, best first, and both layouts end with 中奖概率, 回本概率, 期望奖金 and 每元期望奖金,
// then with the tax 税后回本概率, 税后期望奖金 and 每元税后期望奖金.
void AppendAnswerText(std::string& out, const BetAnswer& answer, const TextShown& shown,
                      TextLayout layout, std::string_view reason);

// An amount in fen as yuan: "￥N元" when whole, else "￥N.NN元".
void AppendFen(TextOut& out, std::int64_t fen);
std::string FenText(std::int64_t fen);

}  // namespace kv::engine
