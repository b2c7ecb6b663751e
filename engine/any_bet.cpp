/*
 * Turns a call on a bet of any form into the call for the form it holds, by std::visit over three
 * function objects or one generic lambda. The game takes another path: the variant's index picks a
 * row of the form table, and the game found there chooses the prize table. Nothing is kept between
 * calls.
 */
#include "engine/any_bet.h"

#include "engine/bet_forms.h"
#include "engine/ssq_fuyun.h"

namespace kv::engine {
namespace {

// None of the three visitors has a catch-all overload, so a new alternative of AnyBet fails to
// build until each has one.
struct Tickets {
    std::int32_t operator()(const SsqFuShiBet& b) const {
        return TicketsSsqFuShi(b.redBought, b.blueBought);
    }
    std::int32_t operator()(const SsqDanTuoBet& b) const {
        return TicketsSsqDanTuo(b.bankerBought, b.dragBought, b.blueBought);
    }
    std::int32_t operator()(const QlcFuShiBet& b) const { return TicketsQlcFuShi(b.bought); }
    std::int32_t operator()(const QlcDanTuoBet& b) const {
        return TicketsQlcDanTuo(b.bankerBought, b.dragBought);
    }
};

struct Count {
    LevelTickets operator()(const SsqFuShiBet& b) const { return WinningTicketsSsqFuShi(b); }
    LevelTickets operator()(const SsqDanTuoBet& b) const { return WinningTicketsSsqDanTuo(b); }
    LevelTickets operator()(const QlcFuShiBet& b) const { return WinningTicketsQlcFuShi(b); }
    LevelTickets operator()(const QlcDanTuoBet& b) const { return WinningTicketsQlcDanTuo(b); }
};

struct Fuyun {
    std::int32_t operator()(const SsqFuShiBet& b) const { return FuyunTicketsSsqFuShi(b); }
    std::int32_t operator()(const SsqDanTuoBet& b) const { return FuyunTicketsSsqDanTuo(b); }
    std::int32_t operator()(const QlcFuShiBet&) const { return 0; }
    std::int32_t operator()(const QlcDanTuoBet&) const { return 0; }
};

}  // namespace

Game GameOf(const AnyBet& bet) {
    return FormOf(bet).game;
}

std::span<const PrizeLevel> PrizeTableOf(Game game) {
    if (game == Game::Ssq) {
        return SsqPrizeTable;
    }
    return QlcPrizeTable;
}

std::int32_t TicketsOf(const AnyBet& bet) {
    return std::visit(Tickets{}, bet);
}

// Place i of the result belongs to row i of the game's prize table; PayLevels pairs them by index.
LevelTickets WinningTicketsOf(const AnyBet& bet) {
    return std::visit(Count{}, bet);
}

std::optional<BetRejection> FindRejection(const AnyBet& bet) {
    // Here b has its own type, so the form's overload wins over this one; a form without one would
    // convert back to AnyBet and call this function without end.
    return std::visit([](const auto& b) { return FindRejection(b); }, bet);
}

std::int32_t FuyunTicketsOf(const AnyBet& bet) {
    return std::visit(Fuyun{}, bet);
}

}  // namespace kv::engine
