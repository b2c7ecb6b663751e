#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "engine/bet_rejection.h"
#include "engine/prize_breakdown.h"
#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"

namespace kv::engine {

// A bet of any of the four forms, for code that handles them alike.
using AnyBet = std::variant<SsqFuShiBet, SsqDanTuoBet, QlcFuShiBet, QlcDanTuoBet>;

enum class Game { Ssq, Qlc };

Game GameOf(const AnyBet& bet);
std::span<const PrizeLevel> PrizeTableOf(Game game);

std::int32_t TicketsOf(const AnyBet& bet);
// How many of its tickets win each level; for a bet FindRejection accepts.
LevelTickets WinningTicketsOf(const AnyBet& bet);
std::optional<BetRejection> FindRejection(const AnyBet& bet);
// Tickets that would win SSQ's 福运奖; 0 for QLC.
std::int32_t FuyunTicketsOf(const AnyBet& bet);

}  // namespace kv::engine
