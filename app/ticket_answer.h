// What the ticket window asks the engine for a ticket against a draw, and the
// texts it shows and copies from the answer: the results as the window lays
// them out, and exactly what kelvora-calc prints for the same ticket, draw and
// options. No figure is worked out here; all come from the engine's answer.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ticket_text.h"
#include "engine/bet_answer.h"

namespace kv::app {

struct TicketQuestion {
    const engine::BetForm* form = nullptr;
    TicketGroups groups;
    engine::AnyDraw draw;
    std::int32_t multiple = 1;
    std::vector<std::pair<std::int32_t, std::int32_t>> drawPrizes;  // (level, yuan)
    bool fuyun = false;
    bool afterTax = false;
};

struct TicketResult {
    engine::BetAnswer answer;
    // The chances of the bet whatever the draw, as (name, value) in kelvora-calc's words.
    std::vector<std::pair<std::string, std::string>> odds;
    std::string shown;   // the window's results, one line each
    std::string copied;  // kelvora-calc's output
};

TicketResult CheckTicket(const TicketQuestion& question);

// The bet the ticket holds, its hits all missed: what its size and cost come from.
engine::AnyBet BoughtBet(const engine::BetForm& form, const TicketGroups& groups);

}  // namespace kv::app
