#pragma once

#include <cstdint>
#include <string>

#include "engine/text_out.h"

namespace kv::cli {

void AppendInteger(std::string& out, std::int64_t value);
// Fen as a number of yuan with two decimals, exact: 200020 gives 2000.20 and 0 gives 0.00, so
// that a tax and what is kept have one form whatever their amount.
void AppendFenNumber(engine::TextOut& out, std::int64_t fen);
void AppendFenNumber(std::string& out, std::int64_t fen);
// The shortest text that reads back as the same double.
void AppendDouble(engine::TextOut& out, double value);
void AppendDouble(std::string& out, double value);

}  // namespace kv::cli
