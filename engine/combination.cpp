#include "engine/combination.h"

namespace kv::engine {

std::int32_t Combination(std::int32_t n, std::int32_t k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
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
