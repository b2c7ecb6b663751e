#include "engine/bet_rejection.h"

#include <gtest/gtest.h>

#include "engine/qlc_dantuo.h"
#include "engine/ssq_dantuo.h"

namespace kv::engine {
namespace {

struct SsqRejectionCase {
    const char* what;
    SsqDanTuoBet bet;
    BetRejection reason;
};

class SsqDanTuoRejectionTest : public ::testing::TestWithParam<SsqRejectionCase> {};

TEST_P(SsqDanTuoRejectionTest, GivesNoResultForHitsNoDrawCanGive) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(CountSsqDanTuo(c.bet).has_value());
    EXPECT_EQ(FindRejection(c.bet), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    ImpossibleHits, SsqDanTuoRejectionTest,
    ::testing::Values(
        SsqRejectionCase{
            "3 hits of 2 bankers", {2, 3, 6, 0, 1, 0}, BetRejection::BankerHitsTooMany},
        SsqRejectionCase{"4 hits of 3 drags", {2, 0, 3, 4, 1, 0}, BetRejection::DragHitsTooMany},
        SsqRejectionCase{"7 red hits in all", {3, 3, 6, 4, 1, 1}, BetRejection::TooManyHits},
        // The total is checked first, before either group.
        SsqRejectionCase{
            "7 hits and too many bankers", {2, 5, 6, 2, 1, 0}, BetRejection::TooManyHits}));

TEST(SsqDanTuoRejectionTest, HitsAtTheLimitAreCounted) {
    EXPECT_TRUE(CountSsqDanTuo({5, 5, 1, 1, 1, 1}).has_value());
    EXPECT_TRUE(CountSsqDanTuo({2, 2, 4, 4, 1, 0}).has_value());
}

struct QlcRejectionCase {
    const char* what;
    QlcDanTuoBet bet;
    BetRejection reason;
};

class QlcDanTuoRejectionTest : public ::testing::TestWithParam<QlcRejectionCase> {};

// These bets used to be counted: thirteen basic hits gave seven first prizes, and hits
// beyond the numbers bought showed as a valid bet that wins nothing.
TEST_P(QlcDanTuoRejectionTest, GivesNoResultForHitsNoDrawCanGive) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(CountQlcDanTuo(c.bet).has_value());
    EXPECT_EQ(FindRejection(c.bet), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    ImpossibleHits, QlcDanTuoRejectionTest,
    ::testing::Values(
        QlcRejectionCase{"13 basic hits", {6, 6, 19, 7, 0}, BetRejection::TooManyHits},
        QlcRejectionCase{"8 basic hits", {2, 1, 10, 7, 1}, BetRejection::TooManyHits},
        QlcRejectionCase{"3 hits of 2 bankers", {2, 3, 8, 0, 0}, BetRejection::BankerHitsTooMany},
        QlcRejectionCase{"5 hits of 4 drags", {3, 0, 4, 5, 0}, BetRejection::DragHitsTooMany},
        QlcRejectionCase{
            "every drag hit, special too", {1, 1, 6, 6, 1}, BetRejection::NoDragForSpecial},
        QlcRejectionCase{
            "one drag, hit, special too", {6, 0, 1, 1, 1}, BetRejection::NoDragForSpecial}));

TEST(QlcDanTuoRejectionTest, HitsAtTheLimitAreCounted) {
    EXPECT_TRUE(CountQlcDanTuo({6, 6, 2, 1, 1}).has_value());  // last drag is the special
    EXPECT_TRUE(CountQlcDanTuo({3, 3, 4, 4, 0}).has_value());  // 7 basic hits exactly
    EXPECT_TRUE(CountQlcDanTuo({1, 0, 1, 0, 1}).has_value());  // the one drag is the special
}

}  // namespace
}  // namespace kv::engine
