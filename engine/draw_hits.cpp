/*
 * Turns the real numbers of a ticket and a draw into the bet structs that the counting functions
 * take, which hold only how many numbers were bought and hit. Each public function fills its
 * struct by position, so the values in its braces must stay in the field order of the bet header.
 */
#include "engine/draw_hits.h"

#include <algorithm>

namespace kv::engine {
namespace {

// Each entry of numbers found in drawn adds one, so a repeated entry would count twice. Numbers 1,
// 2, 3 against 2, 3, 9 give 2.
std::int32_t CountAmong(std::span<const std::int32_t> numbers,
                        std::span<const std::int32_t> drawn) {
    return static_cast<std::int32_t>(std::count_if(numbers.begin(), numbers.end(), [&](auto n) {
        return std::find(drawn.begin(), drawn.end(), n) != drawn.end();
    }));
}

bool Holds(std::span<const std::int32_t> numbers, std::int32_t number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

std::int32_t Size(std::span<const std::int32_t> numbers) {
    return static_cast<std::int32_t>(numbers.size());
}

}  // namespace

SsqFuShiBet SsqFuShiHits(std::span<const std::int32_t> reds, std::span<const std::int32_t> blues,
                         const SsqDraw& draw) {
    return {Size(reds), CountAmong(reds, draw.reds), Size(blues), Holds(blues, draw.blue) ? 1 : 0};
}

SsqDanTuoBet SsqDanTuoHits(std::span<const std::int32_t> bankers,
                           std::span<const std::int32_t> drags, std::span<const std::int32_t> blues,
                           const SsqDraw& draw) {
    return {Size(bankers), CountAmong(bankers, draw.reds),
            Size(drags),   CountAmong(drags, draw.reds),
            Size(blues),   Holds(blues, draw.blue) ? 1 : 0};
}

QlcFuShiBet QlcFuShiHits(std::span<const std::int32_t> numbers, const QlcDraw& draw) {
    return {Size(numbers), CountAmong(numbers, draw.basics), Holds(numbers, draw.special) ? 1 : 0};
}

QlcDanTuoBet QlcDanTuoHits(std::span<const std::int32_t> bankers,
                           std::span<const std::int32_t> drags, const QlcDraw& draw) {
    // Kept apart from the hit itself because CountQlcDanTuo counts differently when every ticket
    // holds the special number.
    const bool inBanker = Holds(bankers, draw.special);
    return {Size(bankers),
            CountAmong(bankers, draw.basics),
            Size(drags),
            CountAmong(drags, draw.basics),
            inBanker || Holds(drags, draw.special) ? 1 : 0,
            inBanker};
}

}  // namespace kv::engine
