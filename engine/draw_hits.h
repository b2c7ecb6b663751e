#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"

namespace kv::engine {

// A real draw's numbers. The callers check them: distinct, in range.
struct SsqDraw {
    std::array<std::int32_t, 6> reds{};
    std::int32_t blue = 0;
};
struct QlcDraw {
    std::array<std::int32_t, 7> basics{};
    std::int32_t special = 0;
};
using AnyDraw = std::variant<SsqDraw, QlcDraw>;

// The count form of a ticket's real numbers against a draw: how many of each group were hit.
// The numbers of a ticket are distinct and in range.
SsqFuShiBet SsqFuShiHits(std::span<const std::int32_t> reds, std::span<const std::int32_t> blues,
                         const SsqDraw& draw);
SsqDanTuoBet SsqDanTuoHits(std::span<const std::int32_t> bankers,
                           std::span<const std::int32_t> drags, std::span<const std::int32_t> blues,
                           const SsqDraw& draw);
QlcFuShiBet QlcFuShiHits(std::span<const std::int32_t> numbers, const QlcDraw& draw);
// The special number may be a banker; the bet then says so.
QlcDanTuoBet QlcDanTuoHits(std::span<const std::int32_t> bankers,
                           std::span<const std::int32_t> drags, const QlcDraw& draw);

}  // namespace kv::engine
