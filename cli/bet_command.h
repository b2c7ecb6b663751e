#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/bet_options.h"
#include "engine/any_bet.h"

namespace kv::cli {

using Bet = engine::AnyBet;

struct BetCommand {
    Bet bet;
    bool json = false;
    BetOptions options;
};

// Either a bet or the reason the words are not one.
struct ParsedBet {
    std::optional<BetCommand> command;
    std::string error;
};

// Reads "<form> --flag N ..." in which every flag of the form appears exactly once with a
// value in the range the form's page offers, or the form's number flags and --draw instead,
// and the options of BetOptions. With --outcomes the hit flags (or the draw) are left out.
// "--json" is taken only where allowed.
ParsedBet ParseBetCommand(std::span<const std::string_view> words, bool allowJson);

}  // namespace kv::cli
