#pragma once

#include <cstdint>
#include <optional>

#include "engine/prize_breakdown.h"

namespace kv::engine {

// QLC compound bet: every 7 of the numbers bought.
struct QlcFuShiBet {
    std::int32_t bought = 7;      // 7 to 20 on the page
    std::int32_t basicHit = 0;    // 0 to 7
    std::int32_t specialHit = 0;  // 0 or 1
};

// How many of its tickets win each level, level 1 first: for a bet FindRejection accepts.
LevelTickets WinningTicketsQlcFuShi(const QlcFuShiBet& bet);

// No result when no draw can give the hits (see FindRejection): the special number takes a
// number bought of its own, so seven numbers all basic hits cannot also hold it.
// A 32-bit view of AnswerBet, for the tests that check the counting level by level.
std::optional<PrizeBreakdown> CountQlcFuShi(const QlcFuShiBet& bet);

// 0 for a count outside 7 to 20.
std::int32_t TicketsQlcFuShi(std::int32_t bought);

}  // namespace kv::engine
