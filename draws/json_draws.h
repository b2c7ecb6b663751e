#pragma once

#include <string_view>

#include "draws/draw_file.h"

namespace kv::draws {

// The draws of a text in the shape of the official draw notices: a list of
// {"code", "date", "red": "06,13,…", "blue", "prizegrades": [{"type", "typenum",
// "typemoney"}]}, or an object whose "result" is that list. The draws are in file order.
DrawFile ReadJsonDraws(std::string_view text);

}  // namespace kv::draws
