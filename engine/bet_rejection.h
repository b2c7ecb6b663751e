#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv::engine {

struct SsqFuShiBet;
struct SsqDanTuoBet;
struct QlcFuShiBet;
struct QlcDanTuoBet;

// Why a bet's hit counts are impossible: no draw can give them.
enum class BetRejection {
    TooManyHits,         // more hits in all than numbers drawn (6 red, 7 basic)
    BankerHitsTooMany,   // more banker hits than bankers bought
    DragHitsTooMany,     // more drag hits than drags bought
    NoDragForSpecial,    // every drag is a basic hit, so none can be the special number
    HitsTooMany,         // a compound bet: more hits than numbers bought
    TooManyMisses,       // more numbers missed than a draw leaves undrawn (27 red, 22 in QLC)
    BlueMissedByAll,     // all 16 blue numbers bought, yet the blue missed
    NoBankerForSpecial,  // the special number among the bankers, but every banker is a basic hit
    // Bankers and drags too few to fill one ticket. The counts are possible, so FindRejection
    // never gives it: the pages answer such a bet 共0注; kelvora-calc rejects it.
    NoTicket,
};

// Checked in the order above; the first that holds is reported.
std::optional<BetRejection> FindRejection(const SsqFuShiBet& bet);
std::optional<BetRejection> FindRejection(const SsqDanTuoBet& bet);
std::optional<BetRejection> FindRejection(const QlcFuShiBet& bet);
std::optional<BetRejection> FindRejection(const QlcDanTuoBet& bet);

// A short English explanation, for command-line and log use.
std::string_view DescribeRejection(BetRejection rejection);

// The same in Chinese, as the window says it; the command line's Chinese catalogue
// translates DescribeRejection with these words.
std::string_view ChineseRejection(BetRejection rejection);

}  // namespace kv::engine
