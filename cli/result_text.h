#pragma once

#include <string>
#include <string_view>

#include "cli/bet_outcome.h"

namespace kv::calc {

// The page's picture as lines of tab-separated fields: the summary line, one row per level
// (name, condition, winning tickets, prize per ticket, money), then 预测总奖金 and the total.
// A rejected bet gives the summary line and the reason.
std::string PlainResult(const BetOutcome& outcome);

// The same in one line for batch runs: the summary, then "name tickets money" per level,
// then "预测总奖金 total", separated by tabs.
std::string PlainResultLine(const BetOutcome& outcome);
void AppendPlainResultLine(std::string& out, const BetOutcome& outcome);

// {"tickets":T,"cost":C,"levels":[...],"total":X}, or for a rejection
// {"rejected":true,"reason":"...","tickets":T,"cost":C}.
std::string JsonResult(const BetOutcome& outcome);
void AppendJsonResult(std::string& out, const BetOutcome& outcome);

std::string JsonError(std::string_view message);

// The engine's explanation of a rejection in the user's language; the catalogue holds its
// English texts.
std::string ReasonText(engine::BetRejection rejection);

// "rejected: <reason>" for a bet without a breakdown.
std::string RejectionText(const BetOutcome& outcome);

}  // namespace kv::calc
