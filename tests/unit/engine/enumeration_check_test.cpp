// Checks the engine against every ticket of every bet the four pages offer: real numbers
// for the bet, a real draw, each ticket looked up in the rules, compared level by level.
// A bet is rejected exactly when no real draw can give its hits.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"
#include "tests/support/ticket_enumerator.h"

namespace kv::engine {
namespace {

using kv::tests::MakeQlcExample;
using kv::tests::MakeSsqExample;
using kv::tests::TallyQlcTickets;
using kv::tests::TallySsqTickets;
using kv::tests::TicketTally;

::testing::AssertionResult Agrees(const std::string& bet, const TicketTally& enumerated,
                                  std::int32_t tickets, const PrizeBreakdown& counted) {
    std::vector<std::int32_t> levels;
    for (const auto& level : counted.levels) {
        levels.push_back(level.tickets);
    }
    if (enumerated.tickets == tickets && enumerated.levels == levels) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream message;
    message << bet << ": enumerated " << enumerated.tickets << " tickets, engine " << tickets
            << "; levels enumerated/engine:";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        message << ' ' << enumerated.levels[i] << '/' << levels[i];
    }
    return ::testing::AssertionFailure() << message.str();
}

std::string Describe(std::initializer_list<int> counts) {
    std::ostringstream text;
    for (int count : counts) {
        text << count << ' ';
    }
    return text.str();
}

TEST(EnumerationCheck, SsqFuShiAgreesForEveryPageChoice) {
    for (int red = 6; red <= 20; ++red) {
        for (int redHit = 0; redHit <= 6; ++redHit) {
            for (int blue = 1; blue <= 16; ++blue) {
                for (int blueHit = 0; blueHit <= 1; ++blueHit) {
                    const std::string bet = "ssq-fushi " + Describe({red, redHit, blue, blueHit});
                    const auto counted = CountSsqFuShi({red, redHit, blue, blueHit});
                    const auto example = MakeSsqExample(0, 0, red, redHit, blue, blueHit);
                    ASSERT_EQ(counted.has_value(), example.has_value())
                        << bet
                        << (counted ? "counted, but no draw gives these hits"
                                    : "rejected, but some draw gives it");
                    if (counted) {
                        ASSERT_TRUE(Agrees(bet, TallySsqTickets(example->bet, example->draw),
                                           TicketsSsqFuShi(red, blue), *counted));
                    }
                }
            }
        }
    }
}

class SsqDanTuoEnumerationCheck : public ::testing::TestWithParam<int> {};

TEST_P(SsqDanTuoEnumerationCheck, RejectsExactlyTheImpossibleAndAgreesOnTheRest) {
    const int bankers = GetParam();
    for (int bankerHit = 0; bankerHit <= 5; ++bankerHit) {
        for (int drags = 1; drags <= 19; ++drags) {
            for (int dragHit = 0; dragHit <= 5; ++dragHit) {
                for (int blue = 1; blue <= 16; ++blue) {
                    for (int blueHit = 0; blueHit <= 1; ++blueHit) {
                        const std::string bet = "ssq-dantuo " + Describe({bankers, bankerHit, drags,
                                                                          dragHit, blue, blueHit});
                        const auto counted =
                            CountSsqDanTuo({bankers, bankerHit, drags, dragHit, blue, blueHit});
                        const auto example =
                            MakeSsqExample(bankers, bankerHit, drags, dragHit, blue, blueHit);
                        ASSERT_EQ(counted.has_value(), example.has_value())
                            << bet
                            << (counted ? "counted, but no draw gives these hits"
                                        : "rejected, but some draw gives it");
                        if (!counted) {
                            continue;
                        }
                        ASSERT_TRUE(Agrees(bet, TallySsqTickets(example->bet, example->draw),
                                           TicketsSsqDanTuo(bankers, drags, blue), *counted));
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBankerCount, SsqDanTuoEnumerationCheck, ::testing::Range(1, 6),
                         [](const auto& info) { return "Bankers" + std::to_string(info.param); });

TEST(EnumerationCheck, QlcFuShiAgreesForEveryPageChoice) {
    for (int bought = 7; bought <= 20; ++bought) {
        for (int basicHit = 0; basicHit <= 7; ++basicHit) {
            for (int specialHit = 0; specialHit <= 1; ++specialHit) {
                const std::string bet = "qlc-fushi " + Describe({bought, basicHit, specialHit});
                const auto counted = CountQlcFuShi({bought, basicHit, specialHit});
                const auto example = MakeQlcExample(0, 0, bought, basicHit, specialHit);
                ASSERT_EQ(counted.has_value(), example.has_value())
                    << bet
                    << (counted ? "counted, but no draw gives these hits"
                                : "rejected, but some draw gives it");
                if (counted) {
                    ASSERT_TRUE(Agrees(bet, TallyQlcTickets(example->bet, example->draw),
                                       TicketsQlcFuShi(bought), *counted));
                }
            }
        }
    }
}

class QlcDanTuoEnumerationCheck : public ::testing::TestWithParam<int> {};

TEST_P(QlcDanTuoEnumerationCheck, RejectsExactlyTheImpossibleAndAgreesOnTheRest) {
    const int bankers = GetParam();
    for (int bankerHit = 0; bankerHit <= 6; ++bankerHit) {
        for (int drags = 1; drags <= 19; ++drags) {
            for (int dragHit = 0; dragHit <= 7; ++dragHit) {
                for (int specialHit = 0; specialHit <= 1; ++specialHit) {
                    const std::string bet =
                        "qlc-dantuo " + Describe({bankers, bankerHit, drags, dragHit, specialHit});
                    const auto counted =
                        CountQlcDanTuo({bankers, bankerHit, drags, dragHit, specialHit});
                    const auto example =
                        MakeQlcExample(bankers, bankerHit, drags, dragHit, specialHit);
                    ASSERT_EQ(counted.has_value(), example.has_value())
                        << bet
                        << (counted ? "counted, but no draw gives these hits"
                                    : "rejected, but some draw gives it");
                    if (!counted) {
                        continue;
                    }
                    ASSERT_TRUE(Agrees(bet, TallyQlcTickets(example->bet, example->draw),
                                       TicketsQlcDanTuo(bankers, drags), *counted));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBankerCount, QlcDanTuoEnumerationCheck, ::testing::Range(1, 7),
                         [](const auto& info) { return "Bankers" + std::to_string(info.param); });

}  // namespace
}  // namespace kv::engine
