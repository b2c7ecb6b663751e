/*
 * Reads lists of numbers and whole draws typed by the user, and explains the first problem found.
 * A draw is split at its '+', each side goes through ParseNumberList with its own range, and only
 * then are the counts checked and the numbers copied into the draw. The draw parsers set error
 * only when they return nothing, leaving it untouched on success.
 */
#include "cli/number_list.h"

#include <algorithm>

#include "cli/echo_text.h"
#include "cli/number_text.h"
#include "cli/translation.h"

namespace kv::calc {
namespace {

// Spaces, tabs, ASCII commas and the full-width comma (U+FF0C) that Chinese input types.
constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";

// Returns the separator's length in bytes, or 0 for none, so the caller knows how far to skip.
// Full-width digits share the first two bytes of the full-width comma, so all three are compared.
std::size_t SeparatorAt(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c == ' ' || c == ',' || c == '\t') {
        return 1;
    }
    return text.substr(at, kFullWidthComma.size()) == kFullWidthComma ? kFullWidthComma.size() : 0;
}

// The draw's two parts, before and after its one '+'.
bool SplitDraw(std::string_view text, std::string_view& left, std::string_view& right) {
    const std::size_t plus = text.find('+');
    if (plus == std::string_view::npos || text.find('+', plus + 1) != std::string_view::npos) {
        return false;
    }
    left = text.substr(0, plus);
    right = text.substr(plus + 1);
    return true;
}

}  // namespace

// Empty text or separators alone give an empty list without an error, so callers check the count
// themselves. After an error the numbers are empty as well, which is why error has to be looked at
// before the count.
NumberList ParseNumberList(std::string_view text, std::int32_t lo, std::int32_t hi,
                           std::string_view what) {
    NumberList list;
    const std::string name(what);
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t separator = SeparatorAt(text, at)) {
            at += separator;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && SeparatorAt(text, end) == 0) {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const auto value = ReadInteger(word);
        if (!value || *value < lo || *value > hi) {
            list.error = Fill(Tr("{1} takes numbers from {2} to {3}, not {4}"),
                              {name, std::to_string(lo), std::to_string(hi), Quoted(word)});
            list.numbers.clear();
            return list;
        }
        // Values are compared, not spellings, so "7 07" is a repeat. As the numbers are distinct
        // and in range, the list never grows past hi - lo + 1 entries and a linear search is
        // enough.
        if (std::find(list.numbers.begin(), list.numbers.end(), *value) != list.numbers.end()) {
            list.error = Fill(Tr("{1} holds {2} twice"), {name, std::to_string(*value)});
            list.numbers.clear();
            return list;
        }
        list.numbers.push_back(*value);
    }
    return list;
}

std::optional<engine::SsqDraw> ParseSsqDraw(std::string_view text, std::string& error) {
    std::string_view left, right;
    if (!SplitDraw(text, left, right)) {
        error = Tr("--draw must be 6 red numbers, '+' and the blue number, as \"1 2 3 4 5 6 + 7\"");
        return std::nullopt;
    }
    const NumberList reds = ParseNumberList(left, 1, 33, "--draw");
    if (!reds.error.empty()) {
        error = Fill(Tr("{1} for its red numbers"), {reds.error});
        return std::nullopt;
    }
    const NumberList blue = ParseNumberList(right, 1, 16, "--draw");
    if (!blue.error.empty()) {
        error = Fill(Tr("{1} for its blue number"), {blue.error});
        return std::nullopt;
    }
    // This must come before the copy, which writes as many reds as were read, and before
    // numbers[0], which needs an entry. Reds and blue are not compared with each other, so "1 2 3
    // 4 5 6 + 6" is a valid draw.
    if (reds.numbers.size() != 6 || blue.numbers.size() != 1) {
        error = Fill(Tr("--draw has 6 red numbers and 1 blue number, not {1} and {2}"),
                     {std::to_string(reds.numbers.size()), std::to_string(blue.numbers.size())});
        return std::nullopt;
    }
    engine::SsqDraw draw;
    // The reds stay in the order they were typed.
    std::copy(reds.numbers.begin(), reds.numbers.end(), draw.reds.begin());
    draw.blue = blue.numbers[0];
    return draw;
}

std::optional<engine::QlcDraw> ParseQlcDraw(std::string_view text, std::string& error) {
    std::string_view left, right;
    if (!SplitDraw(text, left, right)) {
        error = Tr(
            "--draw must be 7 basic numbers, '+' and the special number, as \"1 2 3 4 5 6 7 + 8\"");
        return std::nullopt;
    }
    const NumberList basics = ParseNumberList(left, 1, 30, "--draw");
    if (!basics.error.empty()) {
        error = Fill(Tr("{1} for its basic numbers"), {basics.error});
        return std::nullopt;
    }
    const NumberList special = ParseNumberList(right, 1, 30, "--draw");
    if (!special.error.empty()) {
        error = Fill(Tr("{1} for its special number"), {special.error});
        return std::nullopt;
    }
    if (basics.numbers.size() != 7 || special.numbers.size() != 1) {
        error =
            Fill(Tr("--draw has 7 basic numbers and 1 special number, not {1} and {2}"),
                 {std::to_string(basics.numbers.size()), std::to_string(special.numbers.size())});
        return std::nullopt;
    }
    // Both parts share the range 1 to 30 and each list was checked for repeats only within itself,
    // so "1 2 3 4 5 6 7 + 7" gets this far and is refused here. The count check above guarantees
    // that special.numbers[0] exists.
    if (std::find(basics.numbers.begin(), basics.numbers.end(), special.numbers[0]) !=
        basics.numbers.end()) {
        error = Fill(Tr("--draw holds {1} as a basic number and as the special number"),
                     {std::to_string(special.numbers[0])});
        return std::nullopt;
    }
    engine::QlcDraw draw;
    std::copy(basics.numbers.begin(), basics.numbers.end(), draw.basics.begin());
    draw.special = special.numbers[0];
    return draw;
}

}  // namespace kv::calc
