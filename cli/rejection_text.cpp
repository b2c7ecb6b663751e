#include "cli/rejection_text.h"

#include <array>
#include <string>

#include "cli/translation.h"

namespace kv::cli {
namespace {

std::string Translated(engine::BetRejection rejection) {
    const std::string english(engine::DescribeRejection(rejection));
    const char* const translated = Tr(english.c_str());
    return translated == english.c_str() ? english : std::string(translated);
}

struct KeptReason {
    unsigned generation = 0;
    std::string text;
};

}  // namespace

const std::string& ReasonText(engine::BetRejection rejection) {
    // A batch rejects many lines for the same few reasons: each is translated once per
    // language. NoTicket is the last reason.
    static std::array<KeptReason, static_cast<std::size_t>(engine::BetRejection::NoTicket) + 1>
        kept;
    KeptReason& reason = kept.at(static_cast<std::size_t>(rejection));
    const unsigned generation = LanguageGeneration() + 1;  // never 0, the empty slot's
    if (reason.generation != generation) {
        reason.text = Translated(rejection);
        reason.generation = generation;
    }
    return reason.text;
}

std::string RejectionText(const engine::BetAnswer& answer) {
    std::string text = "rejected: ";
    if (answer.rejection) {
        text += ReasonText(*answer.rejection);
    }
    return text;
}

}  // namespace kv::cli
