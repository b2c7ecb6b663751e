#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/bet_command.h"
#include "engine/income_tax.h"

namespace kv::cli {

// The draw a batch line's bet is checked against: one player's prizes of one game in one
// draw count together for the tax.
struct PlayerDraw {
    std::string key;    // the game and the draw's numbers, sorted
    std::string shown;  // "1 5 9 12 20 30 + 4"
};

// The draw of a bet by its numbers against --draw; none for a bet by its counts or against
// a draw file.
std::optional<PlayerDraw> PlayerDrawOf(const BetCommand& command);

// The tax on the sum of the totals (yuan), and each total's share of it in fen. The tax is
// a fixed part of the whole sum once it is due, so each share is that part of its own total
// and the shares add up to the tax exactly.
struct SharedTax {
    engine::TaxedWin whole;
    std::vector<std::int64_t> shareFen;
};
SharedTax ShareTax(std::span<const std::int64_t> totals);

}  // namespace kv::cli
