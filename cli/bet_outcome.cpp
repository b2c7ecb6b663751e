#include "cli/bet_outcome.h"

namespace kv::calc {
namespace {

struct Evaluator {
    BetOutcome operator()(const engine::SsqFuShiBet& bet) const {
        return {engine::SummariseBet(engine::TicketsSsqFuShi(bet.redBought, bet.blueBought)),
                engine::SsqPrizeTable, engine::CountSsqFuShi(bet), engine::FindRejection(bet)};
    }
    BetOutcome operator()(const engine::SsqDanTuoBet& bet) const {
        return {engine::SummariseBet(
                    engine::TicketsSsqDanTuo(bet.bankerBought, bet.dragBought, bet.blueBought)),
                engine::SsqPrizeTable, engine::CountSsqDanTuo(bet), engine::FindRejection(bet)};
    }
    BetOutcome operator()(const engine::QlcFuShiBet& bet) const {
        return {engine::SummariseBet(engine::TicketsQlcFuShi(bet.bought)), engine::QlcPrizeTable,
                engine::CountQlcFuShi(bet), engine::FindRejection(bet)};
    }
    BetOutcome operator()(const engine::QlcDanTuoBet& bet) const {
        return {engine::SummariseBet(engine::TicketsQlcDanTuo(bet.bankerBought, bet.dragBought)),
                engine::QlcPrizeTable, engine::CountQlcDanTuo(bet), engine::FindRejection(bet)};
    }
};

}  // namespace

BetOutcome Evaluate(const Bet& bet) {
    return std::visit(Evaluator{}, bet);
}

}  // namespace kv::calc
