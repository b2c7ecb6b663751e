#include "engine/format_text.h"

#include <charconv>

#include "engine/prize_table.h"

namespace kv::engine {
namespace {

void AppendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

void AppendTickets(std::string& out, std::int64_t count) {
    AppendNumber(out, count);
    out += "注";
}

void AppendMoney(std::string& out, std::int64_t amount) {
    out += "￥";
    AppendNumber(out, amount);
    out += "元";
}

void AppendSummary(std::string& out, std::int64_t tickets, std::optional<std::int32_t> multiple) {
    out += "共";
    AppendTickets(out, tickets);
    out += ',';
    if (multiple) {
        AppendNumber(out, *multiple);
        out += "倍,";
    }
    AppendMoney(out, tickets * TicketPrice * multiple.value_or(1));
}

std::string FormatTickets(std::int64_t count) {
    std::string text;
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
