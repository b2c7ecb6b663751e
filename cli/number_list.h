#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_hits.h"

namespace kv::calc {

// Either the numbers or the reason the text is not a list of them.
struct NumberList {
    std::vector<std::int32_t> numbers;
    std::string error;  // empty when the list is good
};

// Numbers separated by spaces and/or commas, leading zeros allowed ("01,5 09"), each from
// lo to hi, none twice. `what` names the list in a message.
NumberList ParseNumberList(std::string_view text, std::int32_t lo, std::int32_t hi,
                           std::string_view what);

// "R R R R R R + B": 6 distinct reds of 1 to 33 and a blue of 1 to 16.
std::optional<engine::SsqDraw> ParseSsqDraw(std::string_view text, std::string& error);
// "N N N N N N N + S": 7 distinct basic numbers of 1 to 30 and a special number not among them.
std::optional<engine::QlcDraw> ParseQlcDraw(std::string_view text, std::string& error);

}  // namespace kv::calc
