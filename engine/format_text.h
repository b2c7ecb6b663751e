#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/prize_table.h"
#include "engine/text_out.h"

namespace kv::engine {

// The texts in which results reach the pages and the command line (UTF-8): plain decimal
// numbers, a full-width yen sign, an ASCII comma in the summary and no spaces.
std::string FormatTickets(std::int64_t count);  // "3注"
std::string FormatMoney(std::int64_t amount);   // "￥6000元"

// The summary line of a bet: its tickets and their cost at TicketPrice, "共7注,￥14元";
// with a multiple shown, the cost is that many times and the line says so, "共7注,5倍,￥70元".
std::string FormatSummary(std::int64_t tickets, std::optional<std::int32_t> multiple = {});

// The same texts appended to `out`: a batch run writes millions of them, a dozen in each
// answer. Inline, also so that an optional multiple handed on is not stored in two parts
// and read back whole, which stalls.
inline void AppendTickets(TextOut& out, std::int64_t count) {
    out.Number(count).Text("注");
}
inline void AppendMoney(TextOut& out, std::int64_t amount) {
    out.Text("￥").Number(amount).Text("元");
}
inline void AppendSummary(TextOut& out, std::int64_t tickets,
                          std::optional<std::int32_t> multiple = {}) {
    out.Text("共");
    AppendTickets(out, tickets);
    out.Char(',');
    if (multiple) {
        out.Number(*multiple).Text("倍,");
    }
    AppendMoney(out, tickets * TicketPrice * multiple.value_or(1));
}
void AppendTickets(std::string& out, std::int64_t count);
void AppendMoney(std::string& out, std::int64_t amount);
void AppendSummary(std::string& out, std::int64_t tickets,
                   std::optional<std::int32_t> multiple = {});

}  // namespace kv::engine
