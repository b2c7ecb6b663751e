#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/any_bet.h"
#include "engine/draw_hits.h"
#include "engine/number_list.h"

namespace kv::cli {

// What is wrong with a list of numbers, in the user's language; `what` names the list.
std::string NumberListMessage(const engine::NumberListError& error, std::string_view what,
                              std::int32_t lo, std::int32_t hi);

// The numbers of a flag's list, from lo to hi, into `numbers`; false, with `error`, when the
// text is none.
bool ReadNumberList(std::string_view text, std::int32_t lo, std::int32_t hi, std::string_view what,
                    engine::PoolNumbers& numbers, std::string& error);

// The draw of --draw for the game; empty, with `error`, when the text is none.
std::optional<engine::AnyDraw> ReadDraw(engine::Game game, std::string_view text,
                                        std::string& error);

}  // namespace kv::cli
