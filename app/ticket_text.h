// A ticket's and a draw's numbers as a player types them in the ticket window,
// and back: SSQ "01 05 09 12 20 33 07 + 03 04", its banker-drag form with the
// bankers in parentheses "(01 02) 03 04 05 06 07 + 03", QLC the numbers alone
// ("(01 02) 03 04 …" for banker-drag), a draw "01 05 09 12 20 30 + 04". What
// is wrong is said in one Chinese line naming the number or the character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bet_forms.h"

namespace kv::app {

// One list of numbers per number group of the form, in the form's order.
using TicketGroups = std::vector<std::vector<std::int32_t>>;

struct TicketReading {
    // The numbers of every group that reads as a list, even when the ticket is
    // not yet whole (too few numbers, say), so the grids can show them.
    TicketGroups groups;
    std::string problem;  // empty when the ticket is good
    bool Good() const { return problem.empty(); }
};

TicketReading ReadTicket(const engine::BetForm& form, std::string_view text);
std::string TicketText(const engine::BetForm& form, const TicketGroups& groups);

struct DrawReading {
    std::optional<engine::AnyDraw> draw;
    // The numbers that read as lists, for the grids: drawn numbers and the extra one.
    std::vector<std::int32_t> main;
    std::vector<std::int32_t> extra;
    std::string problem;
};

DrawReading ReadDrawText(engine::Game game, std::string_view text);
// Numbers picked for a draw, whole or not, as the draw field shows them.
std::string DrawText(const std::vector<std::int32_t>& main, const std::vector<std::int32_t>& extra);

// The name a player knows a group by: 红球, 蓝球, 胆码, 拖码 or 号码.
std::string_view GroupName(const engine::NumberGroup& group);

}  // namespace kv::app
