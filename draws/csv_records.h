#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "draws/draw_problem.h"

namespace kv::draws {

// One record of a CSV text: its fields, unquoted, and the line it starts on.
struct CsvRecord {
    std::int32_t line = 0;
    std::vector<std::string> fields;
};

// No line of a draw file comes near this; a longer one is no draw file.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

// Splits the text by RFC 4180 into records: fields separated by commas, a field in double
// quotes may hold commas, line breaks and doubled quotes; records end at CRLF or LF. Blank
// lines are left out. More than maxRecords records, a line longer than kMaxLineBytes or a
// quote never closed is a problem instead.
std::variant<std::vector<CsvRecord>, DrawProblem> SplitCsv(std::string_view text,
                                                           std::size_t maxRecords);

}  // namespace kv::draws
