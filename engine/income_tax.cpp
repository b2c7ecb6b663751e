/*
 * Splits a win into tax and remainder.
 */
#include "engine/income_tax.h"

namespace kv::engine {

TaxedWin TaxWin(std::int64_t totalYuan) {
    const std::int64_t fen = totalYuan * 100;
    // Yuan times percent is already fen: 10001 gives 200020.
    const std::int64_t tax = totalYuan > kTaxFreeWinYuan ? totalYuan * kTaxPercent : 0;
    return {tax, fen - tax};
}

}  // namespace kv::engine
