#include "engine/combination.h"

#include <array>

namespace kv::engine {
namespace {

// Every C(n, k) of the largest pool, SSQ's 33 reds, by Pascal's rule: the counters ask for
// them for each level of each bet, and a table spares the divisions.
constexpr std::int32_t kTableSize = 34;
using Table = std::array<std::array<std::int32_t, kTableSize>, kTableSize>;

constexpr Table PascalTriangle() {
    Table table{};
    for (std::int32_t n = 0; n < kTableSize; ++n) {
        table[n][0] = 1;
        for (std::int32_t k = 1; k <= n; ++k) {
            table[n][k] = table[n - 1][k - 1] + table[n - 1][k];
        }
    }
    return table;
}

constexpr Table kCombinations = PascalTriangle();

}  // namespace

std::int32_t Combination(std::int32_t n, std::int32_t k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    if (n < kTableSize) {
        return kCombinations[n][k];
    }
    std::int32_t result = 1;
    for (std::int32_t factor = n - k + 1; factor <= n; ++factor) {
        result *= factor;
    }
    // A product of j consecutive integers is divisible by j!, so every step is exact.
    for (std::int32_t divisor = 2; divisor <= k; ++divisor) {
        result /= divisor;
    }
    return result;
}

}  // namespace kv::engine
