#pragma once

#include <cstdint>

#include "engine/prize_table.h"

namespace kv::engine {

struct SsqFuShiBet;
struct SsqDanTuoBet;

// SSQ's 福运奖: 5 yuan for a ticket with 3 red hits and the blue missed, paid only while the
// game's special rule is in force (a switch: the program cannot tell when it is). A ticket
// wins one level only, so 3 red hits with the blue stay a fifth prize.
inline constexpr PrizeLevel SsqFuyunLevel{7, "福运奖", "3红", 5};

// The bet's tickets with exactly 3 red hits and the blue missed.
std::int32_t FuyunTicketsSsqFuShi(const SsqFuShiBet& bet);
std::int32_t FuyunTicketsSsqDanTuo(const SsqDanTuoBet& bet);

}  // namespace kv::engine
