#include "cli/money_text.h"

#include <charconv>

#include "engine/format_text.h"

namespace kv::cli {

void AppendInteger(std::string& out, std::int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendFenNumber(std::string& out, std::int64_t fen) {
    AppendInteger(out, fen / 100);
    const std::int64_t cents = fen % 100;
    out += '.';
    out += static_cast<char>('0' + cents / 10);
    out += static_cast<char>('0' + cents % 10);
}

void AppendDouble(std::string& out, double value) {
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace kv::cli
