#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/any_bet.h"
#include "engine/draw_hits.h"

namespace kv::draws {

// One draw of a draw file, as the file gives it.
struct Draw {
    std::string issue;                  // 期号, digits only, e.g. "2024001"
    std::string date;                   // as written; may be empty
    std::vector<std::int32_t> numbers;  // SSQ: 6 reds; QLC: 7 basic numbers; in file order
    std::int32_t extra = 0;             // SSQ: the blue; QLC: the special number
    // The draw's own prize per ticket of a floating level, as (level, yuan), where the file
    // gives one; the other floating levels stay at the reference figure.
    std::vector<std::pair<std::int32_t, std::int32_t>> prizes;
    // Whether the draw paid SSQ's 福运奖, where the file says.
    std::optional<bool> fuyunPaid;
    std::int32_t line = 0;  // the line its row starts on

    engine::SsqDraw AsSsq() const;
    engine::QlcDraw AsQlc() const;
};

// Whether the draw paid 福运奖: as the file says, otherwise whether its issue lies in the
// stretch of draws in which the game paid it.
bool PaidFuyun(const Draw& draw);

}  // namespace kv::draws
