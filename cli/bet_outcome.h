#pragma once

#include "cli/bet_command.h"
#include "engine/bet_answer.h"

namespace kv::cli {

// The engine's answer for a command's bet, and the command's options, which choose what of
// it is shown.
struct BetOutcome {
    engine::BetAnswer answer;
    BetOptions options;
};

BetOutcome Evaluate(const BetCommand& command);

}  // namespace kv::cli
