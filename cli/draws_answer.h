#pragma once

#include <span>
#include <string>

#include "cli/bet_outcome.h"
#include "draws/ticket_check.h"

namespace kv::cli {

// What a ticket did in the draws of a file, and how the answer shows it.
struct DrawsAnswer {
    std::span<const draws::DrawCheck> checks;  // every draw checked, in issue order
    draws::CheckSummary summary;
    const BetOutcome* bet = nullptr;  // the ticket's size and the command's options
    bool everyDraw = false;           // --all or --issue: draws without a win too
};

// The summary line, then one line per draw shown (issue, date, hits, the levels won,
// 合计, with --after-tax the tax and what is kept, the levels still at the reference
// figure), then 对奖, 中奖, 投入, 奖金 and 最佳, as lines of tab-separated fields.
std::string DrawsText(const DrawsAnswer& answer);

// The same on one line, for a batch: the summary line, the five summary fields, then
// "issue ￥total元" per draw shown.
void AppendDrawsLine(std::string& out, const DrawsAnswer& answer);

// {"draws":[{"issue","date","hits","levels","total","reference_levels"[,"tax","after_tax"]}],
// "summary":{"draws","winning_draws","cost","won"[,"over_ticket_limit"][,"won_after_tax"],
// "best"}}; "best" is
// {"issue","date","total"}, or null when no draw won.
void AppendDrawsJson(std::string& out, const DrawsAnswer& answer);

// issue,date,hits,tickets,cost,multiple,level1_tickets,level1_money,...,level7_money,total,
// tax,after_tax,reference_levels: a header and one row per draw shown.
void AppendDrawsCsv(std::string& out, const DrawsAnswer& answer);

}  // namespace kv::cli
