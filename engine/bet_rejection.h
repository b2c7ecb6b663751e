#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv::engine {

struct SsqDanTuoBet;
struct QlcDanTuoBet;

// Why a banker-drag bet's hit counts are impossible: no draw can give them.
enum class BetRejection {
    TooManyHits,        // more hits in all than numbers drawn (6 red, 7 basic)
    BankerHitsTooMany,  // more banker hits than bankers bought
    DragHitsTooMany,    // more drag hits than drags bought
    NoDragForSpecial,   // every drag is a basic hit, so none can be the special number
};

// Checked in the order above; the first that holds is reported.
std::optional<BetRejection> FindRejection(const SsqDanTuoBet& bet);
std::optional<BetRejection> FindRejection(const QlcDanTuoBet& bet);

// A short English explanation, for command-line and log use.
std::string_view DescribeRejection(BetRejection rejection);

}  // namespace kv::engine
