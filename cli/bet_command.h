#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"

namespace kv::calc {

using Bet = std::variant<engine::SsqFuShiBet, engine::SsqDanTuoBet, engine::QlcFuShiBet,
                         engine::QlcDanTuoBet>;

struct BetCommand {
    Bet bet;
    bool json = false;
};

// Either a bet or the reason the words are not one.
struct ParsedBet {
    std::optional<BetCommand> command;
    std::string error;
};

// Reads "<form> --flag N ..." in which every flag of the form appears exactly once with a
// value in the range the form's page offers. "--json" is taken only where allowed.
ParsedBet ParseBetCommand(std::span<const std::string_view> words, bool allowJson);

}  // namespace kv::calc
