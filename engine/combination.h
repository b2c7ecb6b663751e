#pragma once

#include <cstdint>

namespace kv::engine {

// The binomial coefficient C(n, k); 0 when k < 0, n < 0 or k > n. Exact for every n up to
// 33 (the largest pool); above, the running product stays within 32 bits only for small k.
std::int32_t Combination(std::int32_t n, std::int32_t k);

}  // namespace kv::engine
