#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draws/draw.h"
#include "draws/draw_file.h"
#include "draws/draw_problem.h"
#include "engine/any_bet.h"

namespace kv::draws {

// The levels whose prize floats with each draw of the game.
std::span<const std::int32_t> FloatingLevelsOf(engine::Game game);

// Readers of one cell (a CSV field or a JSON text). `what` names the cell in a problem, whose
// line the caller sets. Blanks around a cell are ignored.
std::string_view TrimCell(std::string_view cell);
std::optional<DrawProblem> ReadIssue(std::string_view cell, std::string& issue);
std::optional<DrawProblem> ReadNumber(std::string_view cell, std::string_view what,
                                      std::int32_t max, std::int32_t& number);
// Numbers separated by commas and/or blanks ("06,13,19" or "06 13 19").
std::optional<DrawProblem> ReadNumbers(std::string_view cell, std::string_view what,
                                       std::int32_t max, std::vector<std::int32_t>& numbers);
// A prize per ticket in yuan, digits with or without thousands commas; blank, "-" and "--"
// give no prize (the level stays at its reference figure), as does 0 (no ticket won it).
std::optional<DrawProblem> ReadPrize(std::string_view cell, std::string_view what,
                                     std::int32_t& yuan);

// A draw whose numbers are read: the count of numbers, none twice, and (QLC) the special
// number not among the basic ones. `what` names the numbers.
std::optional<DrawProblem> CheckDrawNumbers(const Draw& draw, engine::Game game,
                                            std::string_view what);

// Files a row read into `draw`: among the draws, or with the problem found in it among the
// bad rows, at the line the row starts on.
void KeepRow(DrawFile& file, Draw&& draw, std::optional<DrawProblem> problem);

}  // namespace kv::draws
