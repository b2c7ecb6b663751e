// THE TABLE OF BET FORMS. One row per form of bet the calculator knows (SSQ and QLC, each
// compound and banker-drag), holding everything that differs between forms: the command
// name, the game, the count fields with the ranges the pages' lists offer, the number groups
// of a real ticket, the floating prize levels, the texts of the hits and how the bet is
// built from counts or from numbers. The pages, the command line, its help and the tests
// read the rows instead of naming forms. A new form is a row here, its counting (any_bet.cpp,
// bet_odds.cpp) and its page description.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/any_bet.h"
#include "engine/draw_hits.h"
#include "engine/in_place_list.h"
#include "engine/number_list.h"

namespace kv::engine {

// One count of a bet: how many numbers of a group were bought, or how many of them hit.
struct CountField {
    std::string_view flag;  // its command-line flag, "--red-hit"
    std::int32_t lo;        // the range the page's drop-down list offers
    std::int32_t hi;
    // A hit count's mark in the text of the hits ("红" in 红5+蓝1) and its JSON key;
    // both empty for a bought count.
    std::string_view hitMark;
    std::string_view hitKey;
    bool IsHit() const { return !hitMark.empty(); }
};

// One group of a real ticket's numbers.
struct NumberGroup {
    std::string_view flag;  // "--red-numbers"
    std::int32_t lo;        // numbers from lo to hi
    std::int32_t hi;
    std::int32_t fewest;  // how many the group takes, as the count fields allow
    std::int32_t most;
};

inline constexpr std::size_t kMostCountFields = 6;
inline constexpr std::size_t kMostNumberGroups = 3;

// A real ticket: one list of numbers per group of its form, held in place.
using TicketNumbers = InPlaceList<PoolNumbers, kMostNumberGroups>;
// The same from lists held otherwise, as the window holds them.
TicketNumbers TicketNumbersOf(std::span<const std::vector<std::int32_t>> groups);

// A bet's counts in the order of its form's count fields, and QLC banker-drag's mark that
// the special number hit is a banker.
struct BetCounts {
    std::array<std::int32_t, kMostCountFields> values{};
    bool specialInBanker = false;
};

struct BetForm {
    std::string_view name;  // the command's word, "ssq-fushi"
    Game game;
    std::span<const CountField> counts;
    std::span<const NumberGroup> groups;
    std::span<const std::int32_t> floatingLevels;  // prizes that float with each draw
    // The first two groups are bankers and drags of one pool: a number is in one of them.
    bool bankersAndDrags;
    // The special number hit may be marked as a banker (--special-in-banker).
    bool specialMayBeBanker;

    // The bet of these counts, in the order of `counts`.
    AnyBet (*make)(const BetCounts& counts);
    BetCounts (*countsOf)(const AnyBet& bet);
    // The counts a real ticket's numbers (one list per group) give against a draw of the
    // form's game. The lists are distinct numbers in range.
    AnyBet (*hitsOf)(std::span<const PoolNumbers> groups, const AnyDraw& draw);
};

// Every form, in the order of AnyBet's alternatives.
std::span<const BetForm> BetForms();

// The row of a command's form word; nullptr for none.
const BetForm* FindBetForm(std::string_view name);

const BetForm& FormOf(const AnyBet& bet);

bool IsFloatingLevel(const BetForm& form, std::int32_t level);

}  // namespace kv::engine
