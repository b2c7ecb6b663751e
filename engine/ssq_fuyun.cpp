#include "engine/ssq_fuyun.h"

#include "engine/combination.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"

namespace kv::engine {

std::int32_t FuyunTicketsSsqFuShi(const SsqFuShiBet& bet) {
    const std::int32_t missedReds = bet.redBought - bet.redHit;
    return Combination(missedReds, 3) * Combination(bet.redHit, 3) * (bet.blueBought - bet.blueHit);
}

std::int32_t FuyunTicketsSsqDanTuo(const SsqDanTuoBet& bet) {
    // Every ticket holds the hit bankers; 3 - bankerHit of the hit drags make 3 red hits.
    const std::int32_t missedDrags = bet.dragBought - bet.dragHit;
    const std::int32_t places = 6 - bet.bankerBought;
    const std::int32_t hitDrags = 3 - bet.bankerHit;
    return Combination(missedDrags, places - hitDrags) * Combination(bet.dragHit, hitDrags) *
           (bet.blueBought - bet.blueHit);
}

}  // namespace kv::engine
