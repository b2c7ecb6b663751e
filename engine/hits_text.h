#pragma once

#include <string>

#include "engine/any_bet.h"
#include "engine/text_out.h"

namespace kv::engine {

// A bet's hits in the style of the prize conditions: 红5+蓝1, 胆2+拖3+蓝0, 基本6+特别1,
// 胆2+拖4+特别1, the last with (胆码) when the special number is a banker.
void AppendHits(TextOut& out, const AnyBet& bet);
std::string HitsText(const AnyBet& bet);

}  // namespace kv::engine
