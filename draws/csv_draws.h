#pragma once

#include <string_view>

#include "draws/draw_file.h"

namespace kv::draws {

// The draws of a CSV text whose first record is the header: its bad rows, or the fault that
// makes the whole text unusable. The draws are in file order.
DrawFile ReadCsvDraws(std::string_view text);

}  // namespace kv::draws
