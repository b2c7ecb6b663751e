#pragma once

#include <string>
#include <string_view>

#include "cli/bet_outcome.h"
#include "draws/ticket_check.h"

namespace kv::cli {

// line,input,tickets,cost,multiple,hits,level1_tickets,level1_money,...,level7_tickets,
// level7_money,total,tax,after_tax,p_any_prize,p_at_least_cost,expected_return,
// return_per_yuan,p_at_least_cost_after_tax,expected_return_after_tax,
// return_per_yuan_after_tax,error. Every row has every column; what a line did not ask for is empty
// (level 7 for SSQ without 福运奖, hits for a bet by counts, tax without --after-tax).
void AppendCsvHeader(std::string& out);

// A bet's row as paid. A rejected bet has its size and the reason and no levels or total;
// a bet with --outcomes has its size and the four figures of its odds.
void AppendCsvResult(std::string& out, long lineNumber, std::string_view input,
                     const BetOutcome& outcome);

// The row of a ticket checked against a draw file: its size, the cost in all the draws as
// cost, what it won in all as total and, with --after-tax, what it kept as after_tax.
void AppendCsvDrawsResult(std::string& out, long lineNumber, std::string_view input,
                          const BetOutcome& outcome, const draws::CheckSummary& summary);

// The row of one player's whole win on a draw: no line, what it sums as input, the total,
// the tax and what is kept.
void AppendCsvPlayerTotal(std::string& out, std::string_view what, std::int64_t total,
                          const engine::TaxedWin& taxed);

// A field as RFC 4180 writes it: in quotes, inner quotes doubled, when it holds a comma,
// a quote or a line end.
void AppendCsvField(std::string& out, std::string_view text);

// The row of a line that is not a bet: only the line, the input and the message.
void AppendCsvError(std::string& out, long lineNumber, std::string_view input,
                    std::string_view message);

}  // namespace kv::cli
