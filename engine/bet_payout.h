#pragma once

#include <cstdint>

#include "engine/in_place_list.h"
#include "engine/prize_table.h"

namespace kv::engine {

// One level of a paid bet: the level as paid (its prize may be the draw's own), the winning
// tickets and the money, both with the multiple. Always made whole ({level, tickets,
// money}): without defaults, a payout's places for levels cost nothing until they are paid.
struct LevelPayout {
    PrizeLevel level;
    std::int64_t tickets;
    std::int64_t money;
};

// The most levels a bet is paid in (QLC's seven; SSQ's six and 福运奖), and the most of them
// that float with each draw (QLC's first three).
inline constexpr std::size_t kMostPaidLevels = 7;
inline constexpr std::size_t kMostFloatingLevels = 3;

// A bet paid by a set of rules. Amounts are 64-bit: a multiple and a draw's own top prizes
// go past what 32 bits hold.
struct BetPayout {
    std::int64_t tickets = 0;  // tickets the bet holds, once
    std::int64_t cost = 0;     // tickets x TicketPrice x multiple
    std::int32_t multiple = 1;
    InPlaceList<LevelPayout, kMostPaidLevels> levels;  // level 1 first, then 福运奖 when in force
    std::int64_t total = 0;
    // The floating levels still at the reference figure.
    InPlaceList<std::int32_t, kMostFloatingLevels> referenceLevels;
};

// The game rules let one ticket cost at most this; a dearer bet takes several tickets.
inline constexpr std::int64_t kSingleTicketLimitYuan = 20000;

inline bool OverTicketLimit(const BetPayout& payout) {
    return payout.cost > kSingleTicketLimitYuan;
}

}  // namespace kv::engine
