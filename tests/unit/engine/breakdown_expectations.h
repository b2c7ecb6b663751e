#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <vector>

#include "engine/prize_breakdown.h"

namespace kv::engine {

// Checks the winning tickets level by level, that each level's money is tickets x prize,
// and the total.
inline void ExpectBreakdown(const PrizeBreakdown& breakdown, std::span<const PrizeLevel> table,
                            const std::vector<int>& tickets, int total) {
    ASSERT_EQ(breakdown.levels.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(breakdown.levels[i].tickets, tickets[i]) << "level " << i + 1;
        EXPECT_EQ(breakdown.levels[i].money, tickets[i] * table[i].prize) << "level " << i + 1;
    }
    EXPECT_EQ(breakdown.total, total);
}

}  // namespace kv::engine
