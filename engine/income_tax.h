#pragma once

#include <cstdint>

namespace kv::engine {

// 个人所得税 on a lottery win: 20% of the whole win when it exceeds 10,000 yuan, nothing at
// 10,000 or less. Every prize one person wins in one draw of one game counts together, so
// the bet's whole total is the win. Amounts in fen (1/100 yuan), where 20% is always exact.
struct TaxedWin {
    std::int64_t taxFen = 0;
    std::int64_t keptFen = 0;
};

inline constexpr std::int64_t kTaxFreeWinYuan = 10000;
inline constexpr std::int64_t kTaxPercent = 20;

TaxedWin TaxWin(std::int64_t totalYuan);

}  // namespace kv::engine
