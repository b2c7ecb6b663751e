/*
 * Lets callers that hold a std::string use the inline TextOut appenders. Each Append function
 * wraps the caller's string in a TextOut for the length of one call, and each Format function
 * fills a new string through them.
 */
#include "engine/format_text.h"

namespace kv::engine {

void AppendTickets(std::string& out, std::int64_t count) {
    TextOut text(out);
    AppendTickets(text, count);
}

void AppendMoney(std::string& out, std::int64_t amount) {
    TextOut text(out);
    AppendMoney(text, amount);
}

void AppendSummary(std::string& out, std::int64_t tickets, std::optional<std::int32_t> multiple) {
    TextOut text(out);
    AppendSummary(text, tickets, multiple);
}

std::string FormatTickets(std::int64_t count) {
    std::string text;
    // The std::string argument picks the overload above, whose TextOut is gone before the return.
    AppendTickets(text, count);
    return text;
}

std::string FormatMoney(std::int64_t amount) {
    std::string text;
    AppendMoney(text, amount);
    return text;
}

std::string FormatSummary(std::int64_t tickets, std::optional<std::int32_t> multiple) {
    std::string text;
    AppendSummary(text, tickets, multiple);
    return text;
}

}  // namespace kv::engine
