#pragma once

#include <string>
#include <string_view>

namespace kv::calc {

// Appends text as a JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace kv::calc
