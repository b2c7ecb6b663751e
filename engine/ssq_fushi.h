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

// No result when no draw can give the hits (see FindRejection): more hits than numbers
// bought, or all 16 blue numbers bought with the blue missed.
std::optional<PrizeBreakdown> CountSsqFuShi(const SsqFuShiBet& bet);

// 0 for a red count outside 6 to 20.
std::int32_t TicketsSsqFuShi(std::int32_t redBought, std::int32_t blueBought);

}  // namespace kv::engine
