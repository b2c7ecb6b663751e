#pragma once

#include <string>

#include "engine/bet_answer.h"

namespace kv::cli {

// The engine's explanation of a rejection in the user's language; the catalogue holds its
// English texts.
// The text is kept until the language changes.
const std::string& ReasonText(engine::BetRejection rejection);

// "rejected: <reason>", for an answer that is a rejection.
std::string RejectionText(const engine::BetAnswer& answer);

}  // namespace kv::cli
