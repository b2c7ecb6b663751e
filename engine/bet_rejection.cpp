/*
 * Decides whether a draw could give the hits a bet claims, and names the first rule broken. Each
 * form has its own overload, and the two SSQ forms end in a shared check of the blue number. The
 * checks go from the total of hits, to hits against numbers bought, to the bought numbers that
 * missed, which must fit among those a draw leaves out. A bet that breaks several rules gets the
 * reason met first, so the order of the checks decides what the reader is told.
 */
#include "engine/bet_rejection.h"

#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"

namespace kv::engine {
namespace {

// A draw leaves 33 - 6 red numbers undrawn, and 16 - 1 blue ones.
constexpr std::int32_t kSsqRedUndrawn = 27;
constexpr std::int32_t kSsqBlueUndrawn = 15;
// Of the 30 QLC numbers, 7 are basic numbers and 1 the special number.
constexpr std::int32_t kQlcUndrawn = 22;

std::optional<BetRejection> FindBlueRejection(std::int32_t blueBought, std::int32_t blueHit) {
    if (blueHit > blueBought) {
        return BetRejection::HitsTooMany;
    }
    // All 16 blues bought and none hit leaves 16 missed, one more than can stay undrawn.
    if (blueBought - blueHit > kSsqBlueUndrawn) {
        return BetRejection::BlueMissedByAll;
    }
    return std::nullopt;
}

}  // namespace

std::optional<BetRejection> FindRejection(const SsqFuShiBet& bet) {
    if (bet.redHit > 6) {
        return BetRejection::TooManyHits;
    }
    if (bet.redHit > bet.redBought) {
        return BetRejection::HitsTooMany;
    }
    // With 30 reds bought and 2 hit, 28 are missed but only 27 stay undrawn. The 20 reds that the
    // form's count table allows cannot reach this limit.
    if (bet.redBought - bet.redHit > kSsqRedUndrawn) {
        return BetRejection::TooManyMisses;
    }
    return FindBlueRejection(bet.blueBought, bet.blueHit);
}

std::optional<BetRejection> FindRejection(const SsqDanTuoBet& bet) {
    // Both groups draw on the same six reds, so their hits are limited together: 3 banker hits and
    // 4 drag hits may each fit their group, yet they make 7.
    if (bet.bankerHit + bet.dragHit > 6) {
        return BetRejection::TooManyHits;
    }
    if (bet.bankerHit > bet.bankerBought) {
        return BetRejection::BankerHitsTooMany;
    }
    if (bet.dragHit > bet.dragBought) {
        return BetRejection::DragHitsTooMany;
    }
    if (bet.bankerBought + bet.dragBought - bet.bankerHit - bet.dragHit > kSsqRedUndrawn) {
        return BetRejection::TooManyMisses;
    }
    return FindBlueRejection(bet.blueBought, bet.blueHit);
}

std::optional<BetRejection> FindRejection(const QlcFuShiBet& bet) {
    if (bet.basicHit > 7) {
        return BetRejection::TooManyHits;
    }
    // The special number is not a basic number, so it takes a number bought of its own.
    if (bet.basicHit + bet.specialHit > bet.bought) {
        // Seven bought with seven basic hits and the special number would need 8 numbers out of 7.
        return BetRejection::HitsTooMany;
    }
    if (bet.bought - bet.basicHit - bet.specialHit > kQlcUndrawn) {
        return BetRejection::TooManyMisses;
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
    // The special number is not a basic number, so it needs a number of its own: a drag,
    // or a banker when it is marked as one.
    const std::int32_t special = bet.specialInBanker ? 1 : bet.specialHit;
    // With 2 bankers bought, both of them basic hits and the mark set, 3 are needed and the bet is
    // refused.
    if (bet.specialInBanker && bet.bankerHit + 1 > bet.bankerBought) {
        return BetRejection::NoBankerForSpecial;
    }
    // Without the mark the special number has to come from the drags: 5 bought, all 5 basic hits
    // and the special hit would need 6.
    if (!bet.specialInBanker && bet.dragHit + bet.specialHit > bet.dragBought) {
        return BetRejection::NoDragForSpecial;
    }
    // The special number is taken off once, whichever group it came from. With 6 bankers and 19
    // drags, one basic hit and the special leave 23 missed and are refused; two basic hits leave
    // 22, which just fits.
    const std::int32_t missed =
        bet.bankerBought + bet.dragBought - bet.bankerHit - bet.dragHit - special;
    if (missed > kQlcUndrawn) {
        return BetRejection::TooManyMisses;
    }
    return std::nullopt;
}

// The texts are string literals, so the returned view stays valid after the call.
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
        case BetRejection::HitsTooMany:
            return "more hits than numbers bought";
        case BetRejection::TooManyMisses:
            return "more numbers missed than a draw leaves undrawn";
        case BetRejection::BlueMissedByAll:
            return "every blue number bought, yet the blue missed";
        case BetRejection::NoBankerForSpecial:
            return "special number among the bankers but every banker is a basic hit";
        case BetRejection::NoTicket:
            return "the bet holds no ticket: its bankers and drags are too few to fill one";
    }
    // Reached by a value that no case names. As the switch has no default label, compilers can
    // warn when an enumerator is left out.
    return "impossible hits";
}

}  // namespace kv::engine
