/*
 * Checks the table of bet forms from three sides. Each row is first taken in a circle, from counts
 * to a bet and back to counts, and the lookups by bet and by name must lead to that same row. The
 * flags, ranges and floating levels are then flattened to text and compared with a written-out
 * copy, in table order. Last, real ticket numbers are set against a draw, and the hits are read
 * from the bet that comes out.
 */
#include "engine/bet_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::engine {
namespace {

// Each row builds the bet of its own kind and reads its counts back unchanged, so FormOf and
// GameOf of a bet name the row it came from.
TEST(BetForms, EveryRowBuildsItsOwnKindOfBetAndReadsItsCountsBack) {
    // Taken by reference because the checks below compare addresses; a copy would never be the row
    // that FormOf returns.
    for (const BetForm& form : BetForms()) {
        BetCounts counts;
        for (std::size_t i = 0; i < form.counts.size(); ++i) {
            // Every count gets its highest value even where they cannot go together: ssq-dantuo
            // gets 5 banker hits and 5 drag hits, though a draw has 6 reds. Making a bet must
            // carry counts over without judging them.
            counts.values[i] = form.counts[i].hi;
        }
        const AnyBet bet = form.make(counts);
        EXPECT_EQ(&FormOf(bet), &form) << form.name;
        EXPECT_EQ(GameOf(bet), form.game) << form.name;
        EXPECT_EQ(form.countsOf(bet).values, counts.values) << form.name;
        EXPECT_EQ(FindBetForm(form.name), &form);
    }
    // A shared beginning is not enough: two names start with "ssq", and only a full name finds a
    // form.
    EXPECT_EQ(FindBetForm("ssq"), nullptr);
}

struct FormCase {
    std::string_view name;
    Game game;
    std::string flags;  // "flag lo-hi" for every count, in order
    // "flag lo-hi", an x, then the fewest and most numbers: 1-33x6-20 is 6 to 20 numbers out of 1
    // to 33.
    std::string groups;
    std::vector<std::int32_t> floating;
};

// Each entry ends with a blank, the last one included, so the expected texts do too.
std::string FlagsOf(const BetForm& form) {
    std::string text;
    for (const CountField& field : form.counts) {
        text += std::string(field.flag) + ' ' + std::to_string(field.lo) + '-' +
                std::to_string(field.hi) + (field.IsHit() ? "*" : "") + ' ';
    }
    return text;
}

std::string GroupsOf(const BetForm& form) {
    std::string text;
    for (const NumberGroup& group : form.groups) {
        text += std::string(group.flag) + ' ' + std::to_string(group.lo) + '-' +
                std::to_string(group.hi) + 'x' + std::to_string(group.fewest) + '-' +
                std::to_string(group.most) + ' ';
    }
    return text;
}

// The ranges of the pages' drop-down lists and the sizes of a real ticket; * marks a hit.
TEST(BetForms, HoldTheRangesOfThePagesAndOfRealTickets) {
    const FormCase cases[] = {
        {"ssq-fushi",
         Game::Ssq,
         "--red 6-20 --red-hit 0-6* --blue 1-16 --blue-hit 0-1* ",
         "--red-numbers 1-33x6-20 --blue-numbers 1-16x1-16 ",
         {1, 2}},
        {"ssq-dantuo",
         Game::Ssq,
         "--banker 1-5 --banker-hit 0-5* --drag 1-19 --drag-hit 0-5* --blue 1-16 --blue-hit 0-1* ",
         "--banker-numbers 1-33x1-5 --drag-numbers 1-33x1-19 --blue-numbers 1-16x1-16 ",
         {1, 2}},
        {"qlc-fushi",
         Game::Qlc,
         "--bought 7-20 --basic-hit 0-7* --special-hit 0-1* ",
         "--numbers 1-30x7-20 ",
         {1, 2, 3}},
        {"qlc-dantuo",
         Game::Qlc,
         "--banker 1-6 --banker-hit 0-6* --drag 1-19 --drag-hit 0-7* --special-hit 0-1* ",
         "--banker-numbers 1-30x1-6 --drag-numbers 1-30x1-19 ",
         {1, 2, 3}},
    };
    // Guards the indexing below, and makes a new form fail here until it has a case at its own
    // place in the order.
    ASSERT_EQ(BetForms().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const BetForm& form = BetForms()[i];
        EXPECT_EQ(form.name, cases[i].name);
        EXPECT_EQ(form.game, cases[i].game) << form.name;
        EXPECT_EQ(FlagsOf(form), cases[i].flags);
        EXPECT_EQ(GroupsOf(form), cases[i].groups);
        EXPECT_EQ(std::vector<std::int32_t>(form.floatingLevels.begin(), form.floatingLevels.end()),
                  cases[i].floating)
            << form.name;
    }
}

TEST(BetForms, BuildTheHitsOfRealNumbersAgainstADraw) {
    const SsqDraw ssq{{1, 5, 9, 12, 20, 30}, 4};
    const QlcDraw qlc{{1, 2, 4, 5, 6, 7, 20}, 3};
    // Five of these reds are drawn: 1, 5, 9, 12 and 20. The 7 after the 33 shows that the numbers
    // need not be sorted.
    const TicketNumbers ssqFuShi{{1, 5, 9, 12, 20, 33, 7}, {3, 4}};
    // Bankers first, then drags. Bankers 1 and 2 are basics and banker 3 is the special number,
    // which counts apart from the 2 banker hits; drags 4 to 7 make the 4 drag hits.
    const TicketNumbers qlcDanTuo{{1, 2, 3}, {4, 5, 6, 7, 8, 9}};
    EXPECT_EQ(std::get<SsqFuShiBet>(FindBetForm("ssq-fushi")->hitsOf(ssqFuShi, ssq)).redHit, 5);
    const auto bet = std::get<QlcDanTuoBet>(FindBetForm("qlc-dantuo")->hitsOf(qlcDanTuo, qlc));
    EXPECT_EQ(bet.bankerHit, 2);
    EXPECT_EQ(bet.dragHit, 4);
    EXPECT_TRUE(bet.specialInBanker);
}

}  // namespace
}  // namespace kv::engine
