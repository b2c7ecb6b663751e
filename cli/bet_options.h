#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/any_bet.h"
#include "engine/bet_forms.h"
#include "engine/in_place_list.h"
#include "engine/prize_rules.h"

namespace kv::cli {

// What a bet command asks beyond its counts: how the bet is paid and what is shown.
struct BetOptions {
    engine::PrizeRules rules;
    bool multipleGiven = false;
    bool afterTax = false;
    bool outcomes = false;         // the odds of every outcome instead of one draw's result
    bool specialInBanker = false;  // QLC banker-drag counts: the special number is a banker
    bool fromNumbers = false;      // the bet came from real numbers: its hits are shown
    bool noFuyun = false;          // --draws: 福运奖 in no draw, whatever the file says
    bool allDraws = false;         // --draws: every draw is shown, not only those with a win
};

// A number flag as typed and its list.
struct NumberFlag {
    std::string_view flag;
    std::string_view list;
};

// The number flags of a command as typed, in order, and the draw or the draw file.
struct NumberFlags {
    engine::InPlaceList<NumberFlag, engine::kMostNumberGroups> lists;  // each of the form's once
    std::optional<std::string_view> draw;
    std::optional<std::string_view> drawsFile;  // --draws FILE
    std::optional<std::string_view> issue;      // --issue ISSUE, one draw of the file
    bool Empty() const { return lists.empty() && !draw && !drawsFile; }
};

using engine::TicketNumbers;

enum class OptionRead { NotAnOption, Taken, Failed };

// Reads words[i] when it is one of these options of `form` (and its value, moving i past
// it): --multiple, --prize, --after-tax, --outcomes, --fuyun and --no-fuyun (SSQ),
// --special-in-banker (QLC banker-drag), the form's number flags, --draw, --draws, --issue
// and --all. On Failed, `error` says why.
OptionRead ReadBetOption(const engine::BetForm& form, std::span<const std::string_view> words,
                         std::size_t& i, BetOptions& options, NumberFlags& numbers,
                         std::string& error);

// The ticket of the number flags, into `ticket`; false, with `error`, when they are no
// ticket of the form.
bool ReadTicket(const engine::BetForm& form, const NumberFlags& numbers, TicketNumbers& ticket,
                std::string& error);

// What real numbers make: the bet, against the draw the hits they give, or with --outcomes
// or --draws (no draw) only their counts; and the ticket and the draw they were read as.
struct NumbersBet {
    engine::AnyBet bet;
    TicketNumbers ticket;
    std::optional<engine::AnyDraw> draw;  // the draw of --draw
};

// Into `read`; false, with `error`, when the numbers are no ticket of the form or the draw
// is missing.
bool BetFromNumbers(const engine::BetForm& form, const NumberFlags& numbers, bool outcomes,
                    NumbersBet& read, std::string& error);

}  // namespace kv::cli
