#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/bet_outcome.h"
#include "engine/bet_odds.h"

namespace kv::calc {

// --outcomes as a table of tab-separated fields: the summary line; 命中, 概率, 机会 (1/N),
// 预测总奖金 (and 税后奖金 with --after-tax) for every outcome, best first; then 中奖概率,
// 回本概率 (a total of at least the cost), 期望奖金 and 每元期望奖金.
std::string OddsText(const BetOutcome& outcome, const engine::BetOdds& odds);

// {"tickets":T,"cost":C,"outcomes":[{"hits":{...},"probability":p,"one_in":n,"total":X},...],
//  "p_any_prize":...,"p_at_least_cost":...,"expected_return":E,"return_per_yuan":R}
std::string OddsJson(const BetOutcome& outcome, const engine::BetOdds& odds);

// The four figures that close the table, named and written as OddsText writes them.
struct OddsFigure {
    std::string_view name;
    std::string text;
};
std::vector<OddsFigure> OddsFigures(const engine::BetOdds& odds);

}  // namespace kv::calc
