#pragma once

#include <string>

#include "cli/bet_outcome.h"

namespace kv::cli {

enum class TextLayout {
    // Lines of tab-separated fields, for one bet on the command line.
    Table,
    // The same fields on one line, separated by tabs, for a line of a batch.
    Line,
};

// A bet's answer as text. First the summary line (with "N倍" for --multiple). A rejected
// bet then gives "rejected: <reason>". Otherwise 命中 and the hits for a bet by numbers;
// each level as paid (福运奖 last when in force): name, condition, winning tickets, prize
// per ticket and money in a table, "name tickets money" on a line; 预测总奖金 and the total;
// 个人所得税 and 税后奖金 with --after-tax. With --outcomes the table lists 命中, 概率, 机会
// (1/N), 预测总奖金 (and 税后奖金) of every outcome, best first, and both layouts end with
// 中奖概率, 回本概率, 期望奖金 and 每元期望奖金.
void AppendText(std::string& out, const BetOutcome& outcome, TextLayout layout);

}  // namespace kv::cli
