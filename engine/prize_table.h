#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kv::engine {

// One row of a game's prize table. Texts are UTF-8, as the page artwork prints them;
// a condition with several winning outcomes lists them separated by ", ".
struct PrizeLevel {
    std::int32_t level;  // 1 is the top prize
    std::string_view name;
    std::string_view condition;
    std::int32_t prize;  // yuan per winning ticket
};

// The two top prizes of each game are fixed figures of the build, not settings.
inline constexpr std::array<PrizeLevel, 6> SsqPrizeTable{{
    {1, "一等奖", "6红+1", 7574662},
    {2, "二等奖", "6", 223663},
    {3, "三等奖", "5红+1蓝", 3000},
    {4, "四等奖", "4红+1蓝, 5红", 200},
    {5, "五等奖", "3红+1蓝, 4红", 10},
    {6, "六等奖", "1蓝, 1红+1蓝, 2红+1蓝", 5},
}};

inline constexpr std::array<PrizeLevel, 7> QlcPrizeTable{{
    {1, "一等奖", "7基本号", 1415896},
    {2, "二等奖", "6基本号+1特别号", 23656},
    {3, "三等奖", "6基本号", 2330},
    {4, "四等奖", "5基本号+1特别号", 200},
    {5, "五等奖", "5基本号码", 50},
    {6, "六等奖", "4基本号+1特别号", 10},
    {7, "七等奖", "4基本号", 5},
}};

// Yuan per ticket, for both games and all bet forms.
inline constexpr std::int32_t TicketPrice = 2;

}  // namespace kv::engine
