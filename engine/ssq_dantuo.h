#pragma once

#include <cstdint>
#include <optional>

#include "engine/prize_breakdown.h"

namespace kv::engine {

// SSQ banker-drag bet: every ticket holds all red bankers and 6 - bankerBought of the
// red drags, in every possible way, each with every blue number bought.
struct SsqDanTuoBet {
    std::int32_t bankerBought = 1;  // 1 to 5 on the page
    std::int32_t bankerHit = 0;     // 0 to 5
    std::int32_t dragBought = 1;    // 1 to 19
    std::int32_t dragHit = 0;       // 0 to 5
    std::int32_t blueBought = 1;    // 1 to 16
    std::int32_t blueHit = 0;       // 0 or 1
};

// How many of its tickets win each level, level 1 first: for a bet FindRejection accepts.
LevelTickets WinningTicketsSsqDanTuo(const SsqDanTuoBet& bet);

// No result when no draw can give the hits (see FindRejection); the page then keeps what it shows.
// A 32-bit view of AnswerBet, for the tests that check the counting level by level.
std::optional<PrizeBreakdown> CountSsqDanTuo(const SsqDanTuoBet& bet);

// C(dragBought, 6 - bankerBought) x blueBought; 0 when the drags cannot fill a ticket.
std::int32_t TicketsSsqDanTuo(std::int32_t bankerBought, std::int32_t dragBought,
                              std::int32_t blueBought);

}  // namespace kv::engine
