#pragma once

#include <optional>
#include <string_view>

#include "draws/draw_problem.h"

namespace kv::draws {

// The text without a UTF-8 byte-order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

// Whether the text is UTF-8 text (no NUL or other control byte but tab, CR, LF): the first
// fault and its line when not.
std::optional<DrawProblem> CheckText(std::string_view text);

}  // namespace kv::draws
