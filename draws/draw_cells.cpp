#include "draws/draw_cells.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/bet_forms.h"
#include "engine/number_list.h"
#include "engine/number_text.h"

namespace kv::draws {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

DrawProblem Problem(DrawFault fault, std::vector<std::string> values) {
    return DrawProblem{fault, 0, std::move(values)};
}

std::string Shown(std::string_view text) {
    return std::string(text.substr(0, 40));
}

DrawProblem ListProblem(const engine::NumberListError& error, std::string_view what,
                        std::int32_t max) {
    using Kind = engine::NumberListError::Kind;
    // NotANumber leaves the switch for the return at the end, which also gives the function a
    // result for a kind not listed.
    switch (error.kind) {
        case Kind::NotANumber:
            break;
        case Kind::OutOfRange:
            return Problem(DrawFault::OutOfRange,
                           {std::string(what), Shown(error.word), "1", std::to_string(max)});
        case Kind::Repeated:
            return Problem(DrawFault::NumberTwice,
                           {std::string(what), std::to_string(error.number)});
    }
    return Problem(DrawFault::NotANumber, {std::string(what), Shown(error.word)});
}

}  // namespace

// The first bet form of the game decides; a game without a form has no floating levels.
std::span<const std::int32_t> FloatingLevelsOf(engine::Game game) {
    for (const auto& form : engine::BetForms()) {
        if (form.game == game) {
            return form.floatingLevels;
        }
    }
    return {};
}

std::string_view TrimCell(std::string_view cell) {
    const auto first = cell.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = cell.find_last_not_of(" \t\r\n");
    return cell.substr(first, last - first + 1);
}

std::optional<DrawProblem> ReadIssue(std::string_view cell, std::string& issue) {
    const std::string_view text = TrimCell(cell);
    // The empty test is needed because all_of is true for an empty range. The issue stays text, so
    // leading zeros survive and PaidFuyun can compare it by length and order.
    if (text.empty() || text.size() > 12 || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return Problem(DrawFault::BadIssue, {Shown(text)});
    }
    issue = text;
    return std::nullopt;
}

std::optional<DrawProblem> ReadNumber(std::string_view cell, std::string_view what,
                                      std::int32_t max, std::int32_t& number) {
    const std::string_view text = TrimCell(cell);
    const auto value = engine::ReadInteger(text);
    if (!value) {
        return Problem(DrawFault::NotANumber, {std::string(what), Shown(text)});
    }
    // The lower bound is 1 for main and extra numbers alike. The message shows the value as read,
    // not the cell's text.
    if (*value < 1 || *value > max) {
        return Problem(DrawFault::OutOfRange,
                       {std::string(what), std::to_string(*value), "1", std::to_string(max)});
    }
    number = *value;
    return std::nullopt;
}

std::optional<DrawProblem> ReadNumbers(std::string_view cell, std::string_view what,
                                       std::int32_t max, std::vector<std::int32_t>& numbers) {
    engine::NumberList list = engine::ParseNumberList(cell, 1, max);
    if (list.error) {
        return ListProblem(*list.error, what, max);
    }
    // Replaces what the vector held, whereas ReadRow appends when each number has its own column.
    numbers.assign(list.numbers.begin(), list.numbers.end());
    return std::nullopt;
}

std::optional<DrawProblem> ReadPrize(std::string_view cell, std::string_view what,
                                     std::int32_t& yuan) {
    const std::string_view text = TrimCell(cell);
    // Set first, so that a blank cell or a dash succeeds with 0, which ReadRow takes as no prize
    // given.
    yuan = 0;
    if (text.empty() || text == "-" || text == "--") {
        return std::nullopt;
    }
    std::string digits;
    // "5,000,000" becomes 5000000. A comma at the start or after another comma is kept and makes
    // the cell a BadPrize, as do a sign and a decimal point.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A comma after a digit separates thousands.
        if (text[i] == ',' && i > 0 && IsDigit(text[i - 1])) {
            continue;
        }
        digits += text[i];
    }
    const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
    const auto value = allDigits ? engine::ReadInteger(digits) : std::nullopt;
    if (!value) {
        return Problem(DrawFault::BadPrize, {std::string(what), Shown(text)});
    }
    yuan = *value;
    return std::nullopt;
}

std::optional<DrawProblem> CheckDrawNumbers(const Draw& draw, engine::Game game,
                                            std::string_view what) {
    const engine::DrawShape shape = engine::DrawShapeOf(game);
    if (draw.numbers.size() != shape.mainCount) {
        return Problem(DrawFault::NumberCount,
                       {std::string(what), std::to_string(draw.numbers.size()),
                        std::to_string(shape.mainCount)});
    }
    // Sorting brings equal numbers together, so 3 9 3 becomes 3 3 9 and adjacent_find stops at 3.
    // It is done on a copy because the draw keeps its numbers in file order.
    std::vector<std::int32_t> sorted = draw.numbers;
    std::sort(sorted.begin(), sorted.end());
    if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
        twice != sorted.end()) {
        return Problem(DrawFault::NumberTwice, {std::string(what), std::to_string(*twice)});
    }
    // Only QLC is tested: its special number comes from the same range as the basic ones, while
    // SSQ's blue may equal a red. The search needs the sorted copy.
    if (game == engine::Game::Qlc && std::binary_search(sorted.begin(), sorted.end(), draw.extra)) {
        return Problem(DrawFault::SpecialAmongBasics, {std::to_string(draw.extra)});
    }
    return std::nullopt;
}

// A row ends up in exactly one of the two lists, in file order; the partly read draw of a bad row
// is dropped.
void KeepRow(DrawFile& file, Draw&& draw, std::optional<DrawProblem> problem) {
    if (problem) {
        problem->line = draw.line;
        file.badRows.push_back(std::move(*problem));
    } else {
        file.draws.push_back(std::move(draw));
    }
}

}  // namespace kv::draws
