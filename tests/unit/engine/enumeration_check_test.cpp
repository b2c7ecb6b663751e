// Checks the engine against every ticket of every bet the four pages offer: real numbers
// for the bet, a real draw, each ticket looked up in the rules, compared level by level.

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

using kv::testing::MakeQlcExample;
using kv::testing::MakeSsqExample;
using kv::testing::TallyQlcTickets;
using kv::testing::TallySsqTickets;
using kv::testing::TicketTally;

// Big enough for any count the pages offer; used only to prove that hits are impossible
// whatever the pool, or for the few bets that a real pool has too few numbers to miss.
constexpr int kUnboundedPool = 64;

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

// All blues bought with the blue missed is impossible in a real draw; the engine still
// counts it, and so do the tickets if the pool had one blue more.
bool SsqOutOfBlues(int blues, int blueHit) {
    return blues == 16 && blueHit == 0;
}

TEST(EnumerationCheck, SsqFuShiAgreesForEveryPageChoice) {
    for (int red = 6; red <= 20; ++red) {
        for (int redHit = 0; redHit <= 6; ++redHit) {
            for (int blue = 1; blue <= 16; ++blue) {
                for (int blueHit = 0; blueHit <= 1; ++blueHit) {
                    const std::string bet = "ssq-fushi " + Describe({red, redHit, blue, blueHit});
                    auto example = MakeSsqExample(0, 0, red, redHit, blue, blueHit);
                    if (!example) {
                        ASSERT_TRUE(SsqOutOfBlues(blue, blueHit)) << bet;
                        example = MakeSsqExample(0, 0, red, redHit, blue, blueHit, 33, 17);
                        ASSERT_TRUE(example) << bet;
                    }
                    ASSERT_TRUE(Agrees(bet, TallySsqTickets(example->bet, example->draw),
                                       TicketsSsqFuShi(red, blue),
                                       CountSsqFuShi({red, redHit, blue, blueHit})));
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
                        auto example =
                            MakeSsqExample(bankers, bankerHit, drags, dragHit, blue, blueHit);
                        if (!counted) {
                            ASSERT_FALSE(MakeSsqExample(bankers, bankerHit, drags, dragHit, blue,
                                                        blueHit, kUnboundedPool, kUnboundedPool))
                                << bet << "rejected, but some draw gives it";
                            continue;
                        }
                        if (!example) {
                            example = MakeSsqExample(bankers, bankerHit, drags, dragHit, blue,
                                                     blueHit, kUnboundedPool, kUnboundedPool);
                            ASSERT_TRUE(example) << bet << "counted, but no draw gives these hits";
                            ASSERT_TRUE(SsqOutOfBlues(blue, blueHit)) << bet;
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
                auto example = MakeQlcExample(0, 0, bought, basicHit, specialHit);
                if (!example) {
                    // Seven numbers all basic hits leave no room for the special number; the
                    // mark is ignored and the ticket wins the first prize.
                    ASSERT_TRUE(bought == 7 && basicHit == 7 && specialHit == 1) << bet;
                    example = MakeQlcExample(0, 0, bought, basicHit, 0);
                    ASSERT_TRUE(example) << bet;
                }
                ASSERT_TRUE(Agrees(bet, TallyQlcTickets(example->bet, example->draw),
                                   TicketsQlcFuShi(bought),
                                   CountQlcFuShi({bought, basicHit, specialHit})));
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
                    auto example = MakeQlcExample(bankers, bankerHit, drags, dragHit, specialHit);
                    if (!counted) {
                        ASSERT_FALSE(MakeQlcExample(bankers, bankerHit, drags, dragHit, specialHit,
                                                    kUnboundedPool))
                            << bet << "rejected, but some draw gives it";
                        continue;
                    }
                    if (!example) {
                        example = MakeQlcExample(bankers, bankerHit, drags, dragHit, specialHit,
                                                 kUnboundedPool);
                        ASSERT_TRUE(example) << bet << "counted, but no draw gives these hits";
                        // Only 22 numbers are neither drawn nor special: a bet that misses
                        // more is impossible in a real draw but still counted.
                        ASSERT_GT((bankers - bankerHit) + (drags - dragHit - specialHit), 22)
                            << bet;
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
