#pragma once

#include <cstdint>
#include <string>

namespace kv::engine {

// The texts in which results reach the pages (UTF-8): plain decimal numbers,
// a full-width yen sign, an ASCII comma in the summary and no spaces.
std::string FormatTickets(std::int32_t count);    // "3注"
std::string FormatMoney(std::int32_t amount);     // "￥6000元"
std::string FormatSummary(std::int32_t tickets);  // "共7注,￥14元"

}  // namespace kv::engine
