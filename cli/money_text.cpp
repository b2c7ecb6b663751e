/*
 * Appends numbers without locale or stream state. The string overloads wrap the string in a
 * TextOut and call the others, so both give the same text.
 */
#include "cli/money_text.h"

#include <charconv>

namespace kv::cli {

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, and to_chars adds no terminator.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// 705 gives 7, then 0 and 5: "7.05". The digit arithmetic needs fen not to be negative.
void AppendFenNumber(engine::TextOut& out, std::int64_t fen) {
    const std::int64_t cents = fen % 100;
    out.Number(fen / 100)
        .Char('.')
        .Char(static_cast<char>('0' + cents / 10))
        .Char(static_cast<char>('0' + cents % 10));
}

void AppendFenNumber(std::string& out, std::int64_t fen) {
    engine::TextOut text(out);
    AppendFenNumber(text, fen);
}

void AppendDouble(engine::TextOut& out, double value) {
    char digits[32];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.Text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void AppendDouble(std::string& out, double value) {
    engine::TextOut text(out);
    AppendDouble(text, value);
}

}  // namespace kv::cli
