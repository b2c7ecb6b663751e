#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/bet_options.h"
#include "engine/any_bet.h"
#include "engine/draw_hits.h"

namespace kv::cli {

using Bet = engine::AnyBet;

// A ticket to check against the draws of a file (--draws), or one draw of it (--issue).
struct DrawsRequest {
    std::string file;
    std::optional<std::string> issue;
    TicketNumbers ticket;
};

struct BetCommand {
    Bet bet;  // with --draws: only the ticket's counts
    bool json = false;
    BetOptions options;
    std::optional<DrawsRequest> draws;
    std::optional<engine::AnyDraw> draw;  // the draw of --draw
};

// Either a bet or the reason the words are not one.
struct ParsedBet {
    BetCommand command;  // when there is no error
    std::string error;
    bool IsBet() const { return error.empty(); }
};

// Reads "<form> --flag N ..." in which every flag of the form appears exactly once with a
// value in the range the form's page offers, or the form's number flags and --draw (or
// --draws) instead, and the options of BetOptions. With --outcomes the hit flags (or the draw) are
// left out.
// "--json" is taken only where allowed.
ParsedBet ParseBetCommand(std::span<const std::string_view> words, bool allowJson);

}  // namespace kv::cli
