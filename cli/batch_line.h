#pragma once

#include <string>

#include "cli/bet_outcome.h"
#include "engine/bet_odds.h"

namespace kv::calc {

// A bet's answer on one line of tab-separated fields, for a batch. Without options it is
// the plain result line; with them the summary as paid, 命中 and the hits of a bet by
// numbers, "name tickets money" per level as paid, 预测总奖金, then 个人所得税 and 税后奖金
// with --after-tax. With --outcomes (odds given) the summary is followed by 中奖概率,
// 回本概率, 期望奖金 and 每元期望奖金: the table of every outcome is --json's.
void AppendBatchLine(std::string& out, const BetOutcome& outcome, const engine::BetOdds* odds);

}  // namespace kv::calc
