#pragma once

#include <string>
#include <string_view>

#include "cli/bet_outcome.h"

namespace kv::calc {

// line,input,tickets,cost,level1_tickets,level1_money,...,level7_tickets,level7_money,
// total,error. Every row has every column; a game without a seventh level leaves it empty.
void AppendCsvHeader(std::string& out);

// A bet's row; a rejected bet has its size and the reason, and no levels or total.
void AppendCsvResult(std::string& out, long lineNumber, std::string_view input,
                     const BetOutcome& outcome);

// The row of a line that is not a bet: only the line, the input and the message.
void AppendCsvError(std::string& out, long lineNumber, std::string_view input,
                    std::string_view message);

}  // namespace kv::calc
