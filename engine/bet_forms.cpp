/*
 * Holds the rows that describe the four forms of bet and answers lookups in them. A row ties a
 * form's command word to its count fields, its number groups and three function pointers. Counts
 * travel by place: the order of a form's count table is the order in which make reads and countsOf
 * writes BetCounts::values. Real numbers take another way in, as one list per group handed to
 * hitsOf. The rows are constant, so the spans, references and pointers given out stay valid while
 * the program runs.
 */
#include "engine/bet_forms.h"

#include <algorithm>

#include "engine/bet_payout.h"

namespace kv::engine {
namespace {

// The make and countsOf of the ssq-fushi row use these places as v[0] to v[3]. Changing the order
// here alone would put a red count where a blue one belongs, and as all are plain integers the
// build would not notice.
constexpr CountField kSsqFuShiCounts[] = {
    {"--red", 6, 20, "", ""},
    {"--red-hit", 0, 6, "红", "red"},
    {"--blue", 1, 16, "", ""},
    {"--blue-hit", 0, 1, "蓝", "blue"},
};
constexpr CountField kSsqDanTuoCounts[] = {
    {"--banker", 1, 5, "", ""}, {"--banker-hit", 0, 5, "胆", "banker"},
    {"--drag", 1, 19, "", ""},  {"--drag-hit", 0, 5, "拖", "drag"},
    {"--blue", 1, 16, "", ""},  {"--blue-hit", 0, 1, "蓝", "blue"},
};
constexpr CountField kQlcFuShiCounts[] = {
    {"--bought", 7, 20, "", ""},
    {"--basic-hit", 0, 7, "基本", "basic"},
    {"--special-hit", 0, 1, "特别", "special"},
};
// The special number has a hit field but no bought field, since it comes out of the same 30
// numbers. Whether it was a banker travels outside the list, in BetCounts::specialInBanker.
constexpr CountField kQlcDanTuoCounts[] = {
    {"--banker", 1, 6, "", ""},
    {"--banker-hit", 0, 6, "胆", "banker"},
    {"--drag", 1, 19, "", ""},
    {"--drag-hit", 0, 7, "拖", "drag"},
    {"--special-hit", 0, 1, "特别", "special"},
};

// The last two figures repeat the range of the bought counts: 6 to 20 reds as in --red, 1 to 16
// blues as in --blue. A change to one table calls for the same change in the other.
constexpr NumberGroup kSsqFuShiGroups[] = {
    {"--red-numbers", 1, 33, 6, 20},
    {"--blue-numbers", 1, 16, 1, 16},
};
constexpr NumberGroup kSsqDanTuoGroups[] = {
    {"--banker-numbers", 1, 33, 1, 5},
    {"--drag-numbers", 1, 33, 1, 19},
    {"--blue-numbers", 1, 16, 1, 16},
};
constexpr NumberGroup kQlcFuShiGroups[] = {
    {"--numbers", 1, 30, 7, 20},
};
constexpr NumberGroup kQlcDanTuoGroups[] = {
    {"--banker-numbers", 1, 30, 1, 6},
    {"--drag-numbers", 1, 30, 1, 19},
};

// These are matched with PrizeLevel::level, so they are level numbers and not indexes into the
// prize table.
constexpr std::int32_t kSsqFloating[] = {1, 2};
// QLC's third prize floats as well; its table figure is a reference too.
constexpr std::int32_t kQlcFloating[] = {1, 2, 3};
static_assert(std::size(kSsqFloating) <= kMostFloatingLevels &&
                  std::size(kQlcFloating) <= kMostFloatingLevels,
              "every floating level has its place in a payout");

// FormOf indexes this array with the variant's index, so the rows stand in the order of AnyBet's
// alternatives. Two rows swapped would still build, but std::get in countsOf would then throw for
// a bet of the other form.
const BetForm kForms[] = {
    {
        .name = "ssq-fushi",
        .game = Game::Ssq,
        .counts = kSsqFuShiCounts,
        .groups = kSsqFuShiGroups,
        .floatingLevels = kSsqFloating,
        .bankersAndDrags = false,
        .specialMayBeBanker = false,
        .make = [](const BetCounts& c) -> AnyBet {
            const auto& v = c.values;
            return SsqFuShiBet{v[0], v[1], v[2], v[3]};
        },
        .countsOf =
            [](const AnyBet& bet) {
                const auto& b = std::get<SsqFuShiBet>(bet);
                return BetCounts{{b.redBought, b.redHit, b.blueBought, b.blueHit}};
            },
        .hitsOf = [](std::span<const PoolNumbers> g, const AnyDraw& draw) -> AnyBet {
            // The lists follow the group table: reds at 0, blues at 1. A draw of the other game
            // makes std::get throw std::bad_variant_access.
            return SsqFuShiHits(g[0], g[1], std::get<SsqDraw>(draw));
        },
    },
    {
        .name = "ssq-dantuo",
        .game = Game::Ssq,
        .counts = kSsqDanTuoCounts,
        .groups = kSsqDanTuoGroups,
        .floatingLevels = kSsqFloating,
        .bankersAndDrags = true,
        .specialMayBeBanker = false,
        .make = [](const BetCounts& c) -> AnyBet {
            const auto& v = c.values;
            return SsqDanTuoBet{v[0], v[1], v[2], v[3], v[4], v[5]};
        },
        .countsOf =
            [](const AnyBet& bet) {
                const auto& b = std::get<SsqDanTuoBet>(bet);
                return BetCounts{{b.bankerBought, b.bankerHit, b.dragBought, b.dragHit,
                                  b.blueBought, b.blueHit}};
            },
        .hitsOf = [](std::span<const PoolNumbers> g, const AnyDraw& draw) -> AnyBet {
            return SsqDanTuoHits(g[0], g[1], g[2], std::get<SsqDraw>(draw));
        },
    },
    {
        .name = "qlc-fushi",
        .game = Game::Qlc,
        .counts = kQlcFuShiCounts,
        .groups = kQlcFuShiGroups,
        .floatingLevels = kQlcFloating,
        .bankersAndDrags = false,
        .specialMayBeBanker = false,
        .make = [](const BetCounts& c) -> AnyBet {
            const auto& v = c.values;
            return QlcFuShiBet{v[0], v[1], v[2]};
        },
        .countsOf =
            [](const AnyBet& bet) {
                const auto& b = std::get<QlcFuShiBet>(bet);
                return BetCounts{{b.bought, b.basicHit, b.specialHit}};
            },
        .hitsOf = [](std::span<const PoolNumbers> g, const AnyDraw& draw) -> AnyBet {
            return QlcFuShiHits(g[0], std::get<QlcDraw>(draw));
        },
    },
    {
        .name = "qlc-dantuo",
        .game = Game::Qlc,
        .counts = kQlcDanTuoCounts,
        .groups = kQlcDanTuoGroups,
        .floatingLevels = kQlcFloating,
        .bankersAndDrags = true,
        .specialMayBeBanker = true,
        .make = [](const BetCounts& c) -> AnyBet {
            const auto& v = c.values;
            // Only this form reads the banker mark; the make of the other three ignores it.
            return QlcDanTuoBet{v[0], v[1], v[2], v[3], v[4], c.specialInBanker};
        },
        .countsOf =
            [](const AnyBet& bet) {
                const auto& b = std::get<QlcDanTuoBet>(bet);
                return BetCounts{
                    {b.bankerBought, b.bankerHit, b.dragBought, b.dragHit, b.specialHit},
                    b.specialInBanker};
            },
        .hitsOf = [](std::span<const PoolNumbers> g, const AnyDraw& draw) -> AnyBet {
            return QlcDanTuoHits(g[0], g[1], std::get<QlcDraw>(draw));
        },
    },
};

// Checks the number of rows, not their order, which has to be kept by hand.
static_assert(std::size(kForms) == std::variant_size_v<AnyBet>, "one row per kind of bet");
static_assert(std::size(kSsqDanTuoCounts) == kMostCountFields &&
                  std::size(kSsqDanTuoGroups) == kMostNumberGroups,
              "the form with the most counts and groups gives their places");

}  // namespace

std::span<const BetForm> BetForms() {
    return kForms;
}

const BetForm* FindBetForm(std::string_view name) {
    // The word has to match exactly, letter case included, so "SSQ-fushi" gives nullptr.
    const auto row = std::find_if(std::begin(kForms), std::end(kForms),
                                  [&](const BetForm& form) { return form.name == name; });
    return row == std::end(kForms) ? nullptr : &*row;
}

TicketNumbers TicketNumbersOf(std::span<const std::vector<std::int32_t>> groups) {
    TicketNumbers ticket;
    for (const std::vector<std::int32_t>& group : groups) {
        // Each group becomes a list at the same index it came in, where hitsOf looks for it. An
        // empty group still takes its place; if it were left out, the groups after it would move
        // up by one.
        PoolNumbers numbers;
        for (const std::int32_t number : group) {
            numbers.push_back(number);
        }
        ticket.push_back(numbers);
    }
    return ticket;
}

const BetForm& FormOf(const AnyBet& bet) {
    return kForms[bet.index()];
}

// For level 3 this is false with an SSQ form and true with a QLC one.
bool IsFloatingLevel(const BetForm& form, std::int32_t level) {
    return std::find(form.floatingLevels.begin(), form.floatingLevels.end(), level) !=
           form.floatingLevels.end();
}

}  // namespace kv::engine
