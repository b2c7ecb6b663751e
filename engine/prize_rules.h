#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/any_bet.h"

namespace kv::engine {

// How a counted bet is paid, beyond the prize table's reference figures.
struct PrizeRules {
    std::int32_t multiple = 1;  // 倍投: every ticket bought this many times
    bool fuyun = false;         // SSQ's 福运奖 in force
    // A draw's own prize per ticket for a floating level, as (level, yuan).
    std::vector<std::pair<std::int32_t, std::int32_t>> drawPrizes;
};

inline constexpr std::int32_t kMinMultiple = 1;
inline constexpr std::int32_t kMaxMultiple = 99;

}  // namespace kv::engine
