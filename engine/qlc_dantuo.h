#pragma once

#include <cstdint>
#include <optional>

#include "engine/prize_breakdown.h"

namespace kv::engine {

// QLC banker-drag bet: every ticket holds all bankers and 7 - bankerBought of the drags,
// in every possible way. A special number marked as hit is one of the drags, unless it is
// marked as one of the bankers: then every ticket holds it.
struct QlcDanTuoBet {
    std::int32_t bankerBought = 1;  // 1 to 6 on the page
    std::int32_t bankerHit = 0;     // 0 to 6
    std::int32_t dragBought = 1;    // 1 to 19
    std::int32_t dragHit = 0;       // 0 to 7
    std::int32_t specialHit = 0;    // 0 or 1
    bool specialInBanker = false;   // the special number hit is a banker, not a drag
};

// How many of its tickets win each level, level 1 first: for a bet FindRejection accepts.
LevelTickets WinningTicketsQlcDanTuo(const QlcDanTuoBet& bet);

// No result when no draw can give the hits (see FindRejection), as for SSQ banker-drag.
// A 32-bit view of AnswerBet, for the tests that check the counting level by level.
std::optional<PrizeBreakdown> CountQlcDanTuo(const QlcDanTuoBet& bet);

// C(dragBought, 7 - bankerBought); 0 when the drags cannot fill a ticket.
std::int32_t TicketsQlcDanTuo(std::int32_t bankerBought, std::int32_t dragBought);

}  // namespace kv::engine
