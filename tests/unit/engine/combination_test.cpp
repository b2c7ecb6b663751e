/*
 * Checks the binomial coefficient that ticket counting rests on, in two ways that complete each
 * other. A table fixes exact values at the edges and at the largest arguments, and a recurrence
 * then ties the values in between to their neighbours. The recurrence alone would also hold for a
 * function that returned zero everywhere, so the fixed values are needed.
 */
#include "engine/combination.h"

#include <gtest/gtest.h>

namespace kv::engine {
namespace {

struct CombinationCase {
    int n;
    int k;
    int expected;
};

class CombinationTest : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(CombinationTest, GivesBinomialCoefficient) {
    const auto& c = GetParam();
    EXPECT_EQ(Combination(c.n, c.k), c.expected) << "C(" << c.n << ", " << c.k << ")";
}

// A k above n or any negative argument gives 0; -2 and -3 show that k below n does not help.
INSTANTIATE_TEST_SUITE_P(EdgesAndLargest, CombinationTest,
                         ::testing::Values(CombinationCase{0, 0, 1}, CombinationCase{7, 0, 1},
                                           CombinationCase{5, 6, 0}, CombinationCase{-1, 0, 0},
                                           CombinationCase{3, -1, 0}, CombinationCase{-2, -3, 0},
                                           CombinationCase{6, 6, 1}, CombinationCase{19, 1, 19},
                                           // The largest the counters ask for; the running products
                                           // are 27907200 and 390700800, still within 32 bits.
                                           CombinationCase{20, 6, 38760},
                                           CombinationCase{20, 7, 77520}));

TEST(CombinationTest, MatchesPascalsTriangleForTheCountersRange) {
    for (int n = 1; n <= 20; ++n) {
        // The edges k = 0 and k = n are left to the table. For example, C(20, 7) = 27132 + 50388 =
        // 77520.
        for (int k = 1; k < n && k <= 7; ++k) {
            EXPECT_EQ(Combination(n, k), Combination(n - 1, k - 1) + Combination(n - 1, k))
                << "C(" << n << ", " << k << ")";
        }
    }
}

}  // namespace
}  // namespace kv::engine
