#include "engine/bet_rejection.h"

#include "engine/qlc_dantuo.h"
#include "engine/ssq_dantuo.h"

namespace kv::engine {

std::optional<BetRejection> FindRejection(const SsqDanTuoBet& bet) {
    if (bet.bankerHit + bet.dragHit > 6) {
        return BetRejection::TooManyHits;
    }
    if (bet.bankerHit > bet.bankerBought) {
        return BetRejection::BankerHitsTooMany;
    }
    if (bet.dragHit > bet.dragBought) {
        return BetRejection::DragHitsTooMany;
    }
    return std::nullopt;
}

std::optional<BetRejection> FindRejection(const QlcDanTuoBet& bet) {
    if (bet.bankerHit + bet.dragHit > 7) {
        return BetRejection::TooManyHits;
    }
    if (bet.bankerHit > bet.bankerBought) {
        return BetRejection::BankerHitsTooMany;
    }
    if (bet.dragHit > bet.dragBought) {
        return BetRejection::DragHitsTooMany;
    }
    // The special number is not a basic number, so it needs a drag of its own.
    if (bet.dragHit + bet.specialHit > bet.dragBought) {
        return BetRejection::NoDragForSpecial;
    }
    return std::nullopt;
}

std::string_view DescribeRejection(BetRejection rejection) {
    switch (rejection) {
        case BetRejection::TooManyHits:
            return "more hits in all than numbers drawn";
        case BetRejection::BankerHitsTooMany:
            return "more banker hits than bankers bought";
        case BetRejection::DragHitsTooMany:
            return "more drag hits than drags bought";
        case BetRejection::NoDragForSpecial:
            return "special number hit but every drag is a basic hit";
    }
    return "impossible hits";
}

}  // namespace kv::engine
