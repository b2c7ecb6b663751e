#pragma once

#include <cstdint>

namespace kv::engine {

// The binomial coefficient C(n, k); 0 when k < 0, n < 0 or k > n.
// The running product stays within 32 bits for what the counters ask (n <= 20, k <= 7),
// not for every n and k that fit.
std::int32_t Combination(std::int32_t n, std::int32_t k);

}  // namespace kv::engine
