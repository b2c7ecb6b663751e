#pragma once

#include <cstdint>
#include <optional>

#include "engine/prize_breakdown.h"

namespace kv::engine {

// SSQ compound bet: every 6 of the red numbers bought, each with every blue bought.
struct SsqFuShiBet {
    std::int32_t redBought = 6;   // 6 to 20 on the page
    std::int32_t redHit = 0;      // 0 to 6
    std::int32_t blueBought = 1;  // 1 to 16
    std::int32_t blueHit = 0;     // 0 or 1
};

// How many of its tickets win each level, level 1 first: for a bet FindRejection accepts.
LevelTickets WinningTicketsSsqFuShi(const SsqFuShiBet& bet);

// No result when no draw can give the hits (see FindRejection): more hits than numbers
// bought, or all 16 blue numbers bought with the blue missed.
// A 32-bit view of AnswerBet, for the tests that check the counting level by level.
std::optional<PrizeBreakdown> CountSsqFuShi(const SsqFuShiBet& bet);

// 0 for a red count outside 6 to 20.
std::int32_t TicketsSsqFuShi(std::int32_t redBought, std::int32_t blueBought);

}  // namespace kv::engine
