// Checks the engine against every ticket of every bet the four pages offer: real numbers
// for the bet, a real draw, each ticket looked up in the rules, compared level by level.
// A bet is rejected exactly when no real draw can give its hits. The choices are those of
// the table of bet forms, which the pages' lists offer.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bet_answer.h"
#include "engine/bet_forms.h"
#include "tests/support/ticket_enumerator.h"

namespace kv::engine {
namespace {

using kv::tests::MakeQlcExample;
using kv::tests::MakeSsqExample;
using kv::tests::TallyQlcTickets;
using kv::tests::TallySsqTickets;
using kv::tests::TicketTally;

// The enumerated tickets of a bet with these counts, or none when no real draw gives them.
// A compound bet is a banker-drag bet without bankers.
std::optional<TicketTally> Enumerate(const BetForm& form, const BetCounts& counts) {
    const auto& v = counts.values;
    const bool compound = !form.bankersAndDrags;
    if (form.game == Game::Ssq) {
        const auto example = compound ? MakeSsqExample(0, 0, v[0], v[1], v[2], v[3])
                                      : MakeSsqExample(v[0], v[1], v[2], v[3], v[4], v[5]);
        if (!example) {
            return std::nullopt;
        }
        return TallySsqTickets(example->bet, example->draw);
    }
    const auto example = compound ? MakeQlcExample(0, 0, v[0], v[1], v[2])
                                  : MakeQlcExample(v[0], v[1], v[2], v[3], v[4]);
    if (!example) {
        return std::nullopt;
    }
    return TallyQlcTickets(example->bet, example->draw);
}

std::string Describe(const BetForm& form, const BetCounts& counts) {
    std::ostringstream text;
    text << form.name;
    for (std::size_t i = 0; i < form.counts.size(); ++i) {
        text << ' ' << form.counts[i].flag << ' ' << counts.values[i];
    }
    return text.str();
}

::testing::AssertionResult Agrees(const BetForm& form, const BetCounts& counts) {
    const BetAnswer answer = AnswerBet(form.make(counts));
    const std::optional<TicketTally> enumerated = Enumerate(form, counts);
    if (answer.rejection.has_value() == enumerated.has_value()) {
        return ::testing::AssertionFailure()
               << Describe(form, counts)
               << (enumerated ? ": rejected, but some draw gives it"
                              : ": counted, but no draw gives these hits");
    }
    if (!enumerated) {
        return ::testing::AssertionSuccess();
    }
    std::vector<std::int32_t> levels;
    for (std::size_t i = 0; i < PrizeTableOf(form.game).size(); ++i) {
        levels.push_back(static_cast<std::int32_t>(answer.payout.levels[i].tickets));
    }
    if (enumerated->tickets == answer.payout.tickets && enumerated->levels == levels) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream message;
    message << Describe(form, counts) << ": enumerated " << enumerated->tickets
            << " tickets, engine " << answer.payout.tickets << "; levels enumerated/engine:";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        message << ' ' << enumerated->levels[i] << '/' << levels[i];
    }
    return ::testing::AssertionFailure() << message.str();
}

// One form with its first count fixed, so that the larger forms run in parallel.
struct Slice {
    std::string_view form;
    std::int32_t first;
};

class EnumerationCheck : public ::testing::TestWithParam<Slice> {};

TEST_P(EnumerationCheck, RejectsExactlyTheImpossibleAndAgreesOnTheRest) {
    const BetForm& form = *FindBetForm(GetParam().form);
    BetCounts counts;
    counts.values[0] = GetParam().first;
    for (std::size_t i = 1; i < form.counts.size(); ++i) {
        counts.values[i] = form.counts[i].lo;
    }
    // Every choice of the other lists, the last one turning fastest.
    for (;;) {
        ASSERT_TRUE(Agrees(form, counts));
        std::size_t i = form.counts.size() - 1;
        while (i > 0 && counts.values[i] == form.counts[i].hi) {
            counts.values[i] = form.counts[i].lo;
            --i;
        }
        if (i == 0) {
            break;
        }
        ++counts.values[i];
    }
}

std::vector<Slice> EverySlice() {
    std::vector<Slice> slices;
    for (const BetForm& form : BetForms()) {
        for (std::int32_t first = form.counts[0].lo; first <= form.counts[0].hi; ++first) {
            slices.push_back({form.name, first});
        }
    }
    return slices;
}

INSTANTIATE_TEST_SUITE_P(EveryPageChoice, EnumerationCheck, ::testing::ValuesIn(EverySlice()),
                         [](const auto& info) {
                             std::string name(info.param.form);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name + "_" + std::to_string(info.param.first);
                         });

TEST(EnumerationCheck, CoversEveryFormOfTheTable) {
    EXPECT_EQ(EverySlice().size(), 15u + 5u + 14u + 6u);
}

}  // namespace
}  // namespace kv::engine
