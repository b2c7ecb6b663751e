/*
 * Draws the line between hit counts a draw can give and those it can't, for four kinds of bet held
 * in one variant. Each bet is asked about twice, through its counting function and through
 * FindRejection, so the two can't drift apart: a bet with a reason must have no count, and a bet
 * without one must have a count. The bets list numbers bought before numbers hit, group by group,
 * with the special number after them for QLC.
 */
#include "engine/bet_rejection.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"

namespace kv::engine {
namespace {

using AnyBet = std::variant<SsqFuShiBet, SsqDanTuoBet, QlcFuShiBet, QlcDanTuoBet>;

// The counting functions have different names and each is called with one bet type, so if
// constexpr keeps only the matching call for the held type. Only has_value() is kept: a bet too
// small to fill a ticket still passes as counted, such as one QLC banker with one drag.
bool Counted(const AnyBet& bet) {
    return std::visit(
        [](const auto& b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(b)>, SsqFuShiBet>) {
                return CountSsqFuShi(b).has_value();
            } else if constexpr (std::is_same_v<std::decay_t<decltype(b)>, SsqDanTuoBet>) {
                return CountSsqDanTuo(b).has_value();
            } else if constexpr (std::is_same_v<std::decay_t<decltype(b)>, QlcFuShiBet>) {
                return CountQlcFuShi(b).has_value();
            } else {
                return CountQlcDanTuo(b).has_value();
            }
        },
        bet);
}

// Overload resolution on the held type picks the FindRejection to run. An empty result means the
// bet is possible.
std::optional<BetRejection> Rejection(const AnyBet& bet) {
    return std::visit([](const auto& b) { return FindRejection(b); }, bet);
}

struct RejectionCase {
    // Printed through SCOPED_TRACE on failure, because the generated test names carry only the
    // case's index.
    const char* what;
    AnyBet bet;
    // The first reason found, not every one that applies: 7 hits of 6 reds breaks two limits and
    // is expected as TooManyHits, while 5 hits of 4 reds is within the six drawn and gives
    // HitsTooMany.
    BetRejection reason;
};

class RejectionTest : public ::testing::TestWithParam<RejectionCase> {};

// Misses have a limit too. A draw leaves 33 - 6 = 27 reds undrawn, so 30 bought with 2 hit, which
// is 28 missed, can't happen. QLC leaves 30 - 7 - 1 = 22, so 24 bought with 1 hit and no special
// can't either.
TEST_P(RejectionTest, GivesNoResultForHitsNoDrawCanGive) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Counted(c.bet));
    // An empty optional never equals a reason, so a bet that FindRejection accepts fails here.
    EXPECT_EQ(Rejection(c.bet), c.reason);
}

// Several of these used to be counted: thirteen basic hits gave seven first prizes, all
// sixteen blues missed still won second prizes, and seven QLC numbers that were all basic
// hits and the special number too won a first prize.
INSTANTIATE_TEST_SUITE_P(
    ImpossibleHits, RejectionTest,
    ::testing::Values(
        RejectionCase{"ssq-fushi: 7 red hits", SsqFuShiBet{8, 7, 1, 0}, BetRejection::TooManyHits},
        RejectionCase{"ssq-fushi: 7 hits of 6 reds", SsqFuShiBet{6, 7, 1, 1},
                      BetRejection::TooManyHits},
        RejectionCase{"ssq-fushi: 5 hits of 4 reds", SsqFuShiBet{4, 5, 1, 1},
                      BetRejection::HitsTooMany},
        RejectionCase{"ssq-fushi: 28 reds missed", SsqFuShiBet{30, 2, 1, 1},
                      BetRejection::TooManyMisses},
        RejectionCase{"ssq-fushi: every blue missed", SsqFuShiBet{20, 6, 16, 0},
                      BetRejection::BlueMissedByAll},
        RejectionCase{"ssq-dantuo: 3 hits of 2 bankers", SsqDanTuoBet{2, 3, 6, 0, 1, 0},
                      BetRejection::BankerHitsTooMany},
        RejectionCase{"ssq-dantuo: 4 hits of 3 drags", SsqDanTuoBet{2, 0, 3, 4, 1, 0},
                      BetRejection::DragHitsTooMany},
        RejectionCase{"ssq-dantuo: 7 red hits", SsqDanTuoBet{3, 3, 6, 4, 1, 1},
                      BetRejection::TooManyHits},
        // The total is checked first, before either group.
        RejectionCase{"ssq-dantuo: 7 hits and too many bankers", SsqDanTuoBet{2, 5, 6, 2, 1, 0},
                      BetRejection::TooManyHits},
        RejectionCase{"ssq-dantuo: every blue missed", SsqDanTuoBet{5, 5, 19, 1, 16, 0},
                      BetRejection::BlueMissedByAll},
        RejectionCase{"qlc-fushi: 8 basic hits", QlcFuShiBet{9, 8, 0}, BetRejection::TooManyHits},
        RejectionCase{"qlc-fushi: 7 basic hits and the special in 7 numbers", QlcFuShiBet{7, 7, 1},
                      BetRejection::HitsTooMany},
        RejectionCase{"qlc-fushi: 23 numbers missed", QlcFuShiBet{24, 1, 0},
                      BetRejection::TooManyMisses},
        RejectionCase{"qlc-dantuo: 13 basic hits", QlcDanTuoBet{6, 6, 19, 7, 0},
                      BetRejection::TooManyHits},
        RejectionCase{"qlc-dantuo: 8 basic hits", QlcDanTuoBet{2, 1, 10, 7, 1},
                      BetRejection::TooManyHits},
        RejectionCase{"qlc-dantuo: 3 hits of 2 bankers", QlcDanTuoBet{2, 3, 8, 0, 0},
                      BetRejection::BankerHitsTooMany},
        RejectionCase{"qlc-dantuo: 5 hits of 4 drags", QlcDanTuoBet{3, 0, 4, 5, 0},
                      BetRejection::DragHitsTooMany},
        RejectionCase{"qlc-dantuo: every drag hit, special too", QlcDanTuoBet{1, 1, 6, 6, 1},
                      BetRejection::NoDragForSpecial},
        RejectionCase{"qlc-dantuo: one drag, hit, special too", QlcDanTuoBet{6, 0, 1, 1, 1},
                      BetRejection::NoDragForSpecial},
        RejectionCase{"qlc-dantuo: 23 numbers missed", QlcDanTuoBet{6, 1, 19, 1, 0},
                      BetRejection::TooManyMisses},
        RejectionCase{"qlc-dantuo: special among bankers that are all hit",
                      QlcDanTuoBet{2, 2, 8, 0, 1, true}, BetRejection::NoBankerForSpecial}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The near side of the limits: 8 QLC numbers can hold 7 basic hits and the special, while 7
// numbers with the same hits are rejected above.
TEST(RejectionTest, HitsAtTheLimitAreCounted) {
    for (const AnyBet& bet : {
             AnyBet{SsqFuShiBet{6, 6, 1, 1}},
             AnyBet{SsqFuShiBet{20, 0, 15, 0}},  // 15 blues missed: the 16th is drawn
             AnyBet{SsqFuShiBet{20, 0, 16, 1}},  // every blue bought, one of them drawn
             AnyBet{SsqDanTuoBet{5, 5, 1, 1, 1, 1}}, AnyBet{SsqDanTuoBet{2, 2, 4, 4, 1, 0}},
             AnyBet{QlcFuShiBet{8, 7, 1}},          // the eighth number is the special
             AnyBet{QlcFuShiBet{20, 0, 0}},         // 20 missed of the 22 left undrawn
             AnyBet{QlcDanTuoBet{6, 6, 2, 1, 1}},   // the last drag is the special
             AnyBet{QlcDanTuoBet{3, 3, 4, 4, 0}},   // 7 basic hits exactly
             AnyBet{QlcDanTuoBet{1, 0, 1, 0, 1}},   // the one drag is the special
             AnyBet{QlcDanTuoBet{6, 0, 17, 1, 0}},  // 22 missed exactly
         }) {
        // The printed index is the bet's type, 0 to 3 in the order of AnyBet, not its place in
        // this list.
        EXPECT_FALSE(Rejection(bet).has_value()) << bet.index();
        EXPECT_TRUE(Counted(bet)) << bet.index();
    }
}

}  // namespace
}  // namespace kv::engine
