#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draws/draw.h"
#include "draws/draw_problem.h"
#include "engine/any_bet.h"

namespace kv::draws {

// The draws of one game, read from a draw file.
struct DrawFile {
    engine::Game game = engine::Game::Ssq;
    std::vector<Draw> draws;           // in issue order
    std::vector<DrawProblem> badRows;  // rows left out, in file order
    // Why the file as a whole cannot be used; it then holds no draw.
    std::optional<DrawProblem> fault;
};

// Far more than any game's history (SSQ draws about 150 times a year), and a file no
// history comes near.
inline constexpr std::size_t kMaxDraws = 10000;
inline constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

// Reads a draw file: CSV with a header row, or the JSON of the official draw notices, UTF-8
// with or without a byte-order mark. The game follows from the columns (CSV) or the numbers
// (JSON). A file with no good row, or with one issue twice, is a fault.
DrawFile ReadDrawFile(const std::string& path);
// The same for a file's text.
DrawFile ParseDrawText(std::string_view text);

// The draw of the issue, or none.
const Draw* FindIssue(const DrawFile& file, std::string_view issue);

}  // namespace kv::draws
