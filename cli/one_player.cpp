/*
 * Reduces a player's draw to comparable text and works out the tax on several wins taken as one. A
 * command without a draw gives an empty result.
 */
#include "cli/one_player.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <variant>

namespace kv::cli {
namespace {

// The numbers arrive by value and are sorted, so 6 5 4 3 2 1 and 1 2 3 4 5 6 yield the same text.
template <std::size_t N>
PlayerDraw Describe(const char* game, std::array<std::int32_t, N> numbers, std::int32_t extra) {
    std::sort(numbers.begin(), numbers.end());
    PlayerDraw draw{game, ""};
    for (const std::int32_t number : numbers) {
        draw.key += ' ' + std::to_string(number);
        draw.shown += std::to_string(number) + ' ';
    }
    draw.key += " + " + std::to_string(extra);
    draw.shown += "+ " + std::to_string(extra);
    return draw;
}

}  // namespace

std::optional<PlayerDraw> PlayerDrawOf(const BetCommand& command) {
    if (!command.draw) {
        return std::nullopt;
    }
    if (const auto* ssq = std::get_if<engine::SsqDraw>(&*command.draw)) {
        return Describe("ssq", ssq->reds, ssq->blue);
    }
    const auto& qlc = std::get<engine::QlcDraw>(*command.draw);
    return Describe("qlc", qlc.basics, qlc.special);
}

SharedTax ShareTax(std::span<const std::int64_t> totals) {
    SharedTax shared;
    shared.whole = engine::TaxWin(std::accumulate(totals.begin(), totals.end(), std::int64_t{0}));
    for (const std::int64_t total : totals) {
        // Whether tax is due is decided on the sum, so a small total still bears its share. A
        // percentage of whole yuan is a whole number of fen, hence no division.
        shared.shareFen.push_back(shared.whole.taxFen == 0 ? 0 : total * engine::kTaxPercent);
    }
    return shared;
}

}  // namespace kv::cli
