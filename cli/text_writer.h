#pragma once

#include <string>

#include "cli/bet_outcome.h"
#include "engine/answer_text.h"

namespace kv::cli {

using engine::TextLayout;

// A bet's answer as text (engine/answer_text.h), showing what the command's options ask
// for and the rejection in the user's language.
void AppendText(std::string& out, const BetOutcome& outcome, TextLayout layout);

}  // namespace kv::cli
