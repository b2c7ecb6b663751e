#pragma once

#include <cstdint>
#include <string>

namespace kv::cli {

void AppendInteger(std::string& out, std::int64_t value);
// Fen as a JSON number of yuan, exact: 200020 gives 2000.2.
void AppendFenNumber(std::string& out, std::int64_t fen);
// The shortest text that reads back as the same double.
void AppendDouble(std::string& out, double value);

}  // namespace kv::cli
