#pragma once

#include <string>
#include <string_view>

#include "cli/bet_outcome.h"

namespace kv::cli {

// A bet's answer as one JSON object on one line:
//   {"tickets":T,"cost":C,"levels":[{"level":1,"name":...,"condition":...,"prize":P,
//    "tickets":N,"money":M},...],"total":X}
// with "multiple" (--multiple) and "over_ticket_limit":true (a bet above 20000 yuan) after
// the cost, "hits" (a bet by numbers) before the levels, then "reference_levels" (--prize),
// "tax" and "after_tax" (--after-tax, both with two decimals). A rejection is
// {"rejected":true,"reason":"...","tickets":T,"cost":C}. With --outcomes:
//   {"tickets":T,"cost":C,"outcomes":[{"hits":{...},"probability":p,"one_in":n,"total":X},
//    ...],"p_any_prize":...,"p_at_least_cost":...,"expected_return":E,"return_per_yuan":R}
// and with --after-tax "p_at_least_cost_after_tax", "expected_return_after_tax" and
// "return_per_yuan_after_tax" beside them; "reference_levels" with --prize.
void AppendJson(std::string& out, const BetOutcome& outcome);

// The parts of a payout, for the answers that show several: "levels":[{"level":1,"name":...,
// "condition":...,"prize":P,"tickets":N,"money":M},...],"total":X (the conditions left out
// unless asked for); ,"reference_levels":[...]; ,"tax":T,"after_tax":K.
void AppendLevelsJson(std::string& out, const engine::BetPayout& paid, bool withConditions);
void AppendReferenceLevelsJson(std::string& out, const engine::BetPayout& paid);
void AppendTaxJson(std::string& out, const engine::TaxedWin& taxed);

// {"error":"..."}, for a line that is not a bet.
void AppendJsonError(std::string& out, std::string_view message);

// A bet's hit counts: {"red":k,"blue":b}, {"banker":k,"drag":k,"blue":b},
// {"basic":k,"special":s} or {"banker":k,"drag":k,"special":s,"special_in_banker":bool}.
void AppendHitsJson(std::string& out, const engine::AnyBet& bet);

// Text as a JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace kv::cli
