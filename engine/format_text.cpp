/*
 * Builds the UTF-8 result texts. The summary takes its cost from SummariseBet, so 7 tickets at 2
 * yuan read as 14 yuan.
 */
#include "engine/format_text.h"

#include "engine/prize_breakdown.h"

namespace kv::engine {

std::string FormatTickets(std::int32_t count) {
    return std::to_string(count) + "注";
}

std::string FormatMoney(std::int32_t amount) {
    return "￥" + std::to_string(amount) + "元";
}

std::string FormatSummary(std::int32_t tickets) {
    const BetSummary summary = SummariseBet(tickets);
    return "共" + std::to_string(summary.tickets) + "注," + FormatMoney(summary.cost);
}

}  // namespace kv::engine
