/*
 * Passes a bet's answer to the engine's text writer, with the command's options turned into flags
 * for what to show.
 */
#include "cli/text_writer.h"

#include "cli/rejection_text.h"

namespace kv::cli {

void AppendText(std::string& out, const BetOutcome& outcome, TextLayout layout) {
    const engine::BetAnswer& answer = outcome.answer;
    const engine::TextShown shown{.multiple = outcome.options.multipleGiven,
                                  .hits = outcome.options.fromNumbers,
                                  .afterTax = outcome.options.afterTax};
    // The view needs a string that outlives this statement; ReasonText returns a reference to text
    // it keeps.
    const std::string_view reason =
        answer.rejection ? std::string_view(ReasonText(*answer.rejection)) : std::string_view();
    engine::AppendAnswerText(out, answer, shown, layout, reason);
}

}  // namespace kv::cli
