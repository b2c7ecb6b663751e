#pragma once

#include <string>

#include "cli/bet_outcome.h"

namespace kv::calc {

// One bet's answer with its options, as lines of tab-separated fields: the summary line
// (with "N倍" for --multiple), 命中 and the hits for a bet by numbers, one row per level as
// paid (福运奖 last when in force), 预测总奖金 and the total, then 个人所得税 and 税后奖金
// with --after-tax. Without options it is PlainResult's text.
std::string PaidResult(const BetOutcome& outcome);

// The same as one JSON object: JsonResult's fields, then "multiple" (with --multiple),
// "hits" (by numbers), "reference_levels" (with --prize), "tax" and "after_tax".
std::string PaidJson(const BetOutcome& outcome);

// "共T注,￥C元", or "共T注,N倍,￥C元" when a multiple was given.
std::string PaidSummary(const BetOutcome& outcome);

}  // namespace kv::calc
