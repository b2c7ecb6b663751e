#include "cli/rejection_text.h"

#include "cli/translation.h"

namespace kv::cli {

std::string ReasonText(engine::BetRejection rejection) {
    const std::string english(engine::DescribeRejection(rejection));
    const char* const translated = Tr(english.c_str());
    return translated == english.c_str() ? english : std::string(translated);
}

std::string RejectionText(const engine::BetAnswer& answer) {
    std::string text = "rejected: ";
    if (answer.rejection) {
        text += ReasonText(*answer.rejection);
    }
    return text;
}

}  // namespace kv::cli
