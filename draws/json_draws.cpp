/*
 * Reads the text twice: a small scanner notes the line each object starts on and stops at nesting
 * that is too deep, then nlohmann's parser builds the document. The parsed values carry no lines,
 * so the two results are matched by counting objects in the order written. The game is settled
 * once for the whole list, and then each element is read as a draw of that game and filed by
 * KeepRow, with its problem if it has one.
 */
#include "draws/json_draws.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "draws/draw_cells.h"
#include "engine/number_list.h"

namespace kv::draws {
namespace {

using engine::Game;
// Keys in the order written, so that the objects can be matched with the lines they start on.
using Json = nlohmann::ordered_json;

// A draw notice nests three levels; far deeper is no draw file.
constexpr std::int32_t kMaxDepth = 32;
// The grade type that tells whether an SSQ draw paid 福运奖. It is also the upper limit when the type
// of a grade is read, for either game.
constexpr std::int32_t kSsqFuyunType = 7;

// The line each object of the text starts on, in the order they start, or the line at
// which the text nests too deep. Strings are skipped, so braces in them do not count.
struct ObjectLines {
    std::vector<std::int32_t> lines;
    // Lines count from 1, so 0 means the depth limit was kept.
    std::int32_t tooDeepAt = 0;
};

// Has to run before the parser and CountObjects, since its depth limit also bounds the recursion
// there. It does not check that the text is valid JSON; the parser does that.
ObjectLines FindObjectLines(std::string_view text) {
    ObjectLines found;
    std::int32_t line = 1;
    std::int32_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and expose the braces after it.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Lists count towards the depth as objects do, though only objects get a line. With a
            // limit of 32, the 33rd open bracket is the fault.
            if (++depth > kMaxDepth) {
                found.tooDeepAt = line;
                return found;
            }
            if (c == '{') {
                found.lines.push_back(line);
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return found;
}

std::int32_t LineAt(std::string_view text, std::size_t byte) {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(byte, text.size()));
    return 1 + static_cast<std::int32_t>(std::count(text.begin(), end, '\n'));
}

// The objects in a value and all it holds.
std::size_t CountObjects(const Json& value) {
    // Must count just what FindObjectLines records, or later draws get wrong lines.
    // {"a":{},"b":[{}]} counts 3: the outer object, the one in "a" and the one in the list.
    if (!value.is_structured()) {
        return 0;
    }
    std::size_t count = value.is_object() ? 1 : 0;
    for (const auto& item : value) {
        count += CountObjects(item);
    }
    return count;
}

// A field as the text a notice writes (a number is taken as written); empty when missing.
std::optional<std::string> FieldText(const Json& object, const char* key) {
    // On a value that is not an object, find gives end(), so such a value reads as a missing
    // field. GameOfNotice relies on this when it asks for the name first.
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    if (found->is_number_unsigned() || found->is_number_integer()) {
        return found->dump();
    }
    // Null, true, false and fractions end here too, so they are treated as if the field were
    // missing.
    return std::nullopt;
}

std::optional<DrawProblem> Missing(const char* key) {
    return DrawProblem{DrawFault::MissingField, 0, {std::string("\"") + key + "\""}};
}

// The numbers of "red": a text "06,13,…" or a list of numbers.
std::optional<DrawProblem> ReadRed(const Json& object, std::int32_t max,
                                   std::vector<std::int32_t>& numbers) {
    const auto found = object.find("red");
    if (found != object.end() && found->is_array()) {
        for (const auto& item : *found) {
            std::int32_t number = 0;
            // An item that is not a string goes on as its JSON text, so a null reaches ReadNumber
            // as "null" and is judged there like other text.
            const std::string text = item.is_string() ? item.get<std::string>() : item.dump();
            if (auto problem = ReadNumber(text, "red", max, number)) {
                return problem;
            }
            numbers.push_back(number);
        }
        return std::nullopt;
    }
    const auto text = FieldText(object, "red");
    if (!text) {
        return Missing("red");
    }
    return ReadNumbers(*text, "red", max, numbers);
}

// The game a notice's draw belongs to, from its name or else its count of numbers.
std::optional<Game> GameOfNotice(const Json& object) {
    if (const auto name = FieldText(object, "name")) {
        if (name->find("七乐彩") != std::string::npos || *name == "qlc") {
            return Game::Qlc;
        }
        if (name->find("双色球") != std::string::npos || *name == "ssq") {
            return Game::Ssq;
        }
    }
    std::vector<std::int32_t> numbers;
    // The game is still unknown here, so the limit is the wider one: SSQ's red numbers go up to
    // 33, QLC's to 30. ReadRed returns a problem or nothing, so a true result means the numbers
    // could not be read.
    if (!object.is_object() || ReadRed(object, 33, numbers)) {
        return std::nullopt;
    }
    if (numbers.size() == 6) {
        return Game::Ssq;
    }
    if (numbers.size() == 7) {
        return Game::Qlc;
    }
    return std::nullopt;
}

std::optional<DrawProblem> ReadPrizeGrades(const Json& object, Game game, Draw& draw) {
    const auto grades = object.find("prizegrades");
    if (grades == object.end() || !grades->is_array()) {
        return std::nullopt;  // a notice from before the prizes were known
    }
    for (const auto& grade : *grades) {
        if (!grade.is_object()) {
            continue;
        }
        const auto type = FieldText(grade, "type");
        const auto money = FieldText(grade, "typemoney");
        std::int32_t level = 0;
        // A grade with no readable type or no amount is passed over and the draw is kept. Only an
        // amount that is there but cannot be read makes the whole row bad.
        if (!type || ReadNumber(*type, "type", kSsqFuyunType, level) || !money) {
            continue;  // a grade of no level this program knows
        }
        std::int32_t yuan = 0;
        if (auto problem = ReadPrize(*money, "typemoney", yuan)) {
            return problem;
        }
        if (game == Game::Ssq && level == kSsqFuyunType) {
            // A blank amount leaves fuyunPaid as it was, since it says nothing about the payout.
            // An amount of "0" sets it to false, and a positive one to true.
            if (!TrimCell(*money).empty()) {
                draw.fuyunPaid = yuan > 0;
            }
        } else if (std::ranges::count(FloatingLevelsOf(game), level) != 0 && yuan > 0) {
            // Only levels with floating prizes are stored. The amount of another level has still
            // been read above, so an unreadable one there also spoils the row.
            draw.prizes.emplace_back(level, yuan);
        }
    }
    return std::nullopt;
}

// Stops at the first problem, so draw may be only partly filled when one is returned.
std::optional<DrawProblem> ReadNotice(const Json& object, Game game, Draw& draw) {
    if (!object.is_object()) {
        return Missing("code");
    }
    const engine::DrawShape shape = engine::DrawShapeOf(game);
    const auto code = FieldText(object, "code");
    if (!code) {
        return Missing("code");
    }
    if (auto problem = ReadIssue(*code, draw.issue)) {
        return problem;
    }
    // The date is optional: a notice without one gets a blank date and no problem.
    draw.date = TrimCell(FieldText(object, "date").value_or(""));
    if (auto problem = ReadRed(object, shape.mainHi, draw.numbers)) {
        return problem;
    }
    const auto otherGame = game == Game::Ssq ? Game::Qlc : Game::Ssq;
    const std::size_t count = draw.numbers.size();
    // Comes before CheckDrawNumbers so that a notice of 7 numbers in an SSQ file is reported as
    // the other game's draw rather than as a wrong count.
    if (count == engine::DrawShapeOf(otherGame).mainCount) {
        return DrawProblem{
            DrawFault::OtherGame, 0, {std::to_string(count), std::to_string(shape.mainCount)}};
    }
    const auto blue = FieldText(object, "blue");
    if (!blue) {
        return Missing("blue");
    }
    if (auto problem = ReadNumber(*blue, "blue", shape.extraHi, draw.extra)) {
        return problem;
    }
    if (auto problem = CheckDrawNumbers(draw, game, "red")) {
        return problem;
    }
    return ReadPrizeGrades(object, game, draw);
}

}  // namespace

DrawFile ReadJsonDraws(std::string_view text) {
    DrawFile file;
    const ObjectLines objects = FindObjectLines(text);
    if (objects.tooDeepAt != 0) {
        file.fault =
            DrawProblem{DrawFault::JsonTooDeep, objects.tooDeepAt, {std::to_string(kMaxDepth)}};
        return file;
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        std::string reason = error.what();
        // nlohmann writes "[json.exception…] parse error at line L, column C: reason".
        if (const auto colon = reason.find(": "); colon != std::string::npos) {
            // The library's own position is cut off, as the problem carries a line from LineAt.
            reason.erase(0, colon + 2);
        }
        file.fault = DrawProblem{DrawFault::BadJson, LineAt(text, error.byte), {reason}};
        return file;
    }
    std::size_t ordinal = 0;  // objects before the list's first element
    const Json* list = &document;
    if (document.is_object()) {
        const auto result = document.find("result");
        // Objects under keys written before "result" have lines too and must be passed over. In
        // {"a":{"b":{}},"result":[{}]} they count 2, and the outer object makes 3, so the first
        // draw's line is lines[3].
        for (auto it = document.begin(); it != document.end() && it != result; ++it) {
            ordinal += CountObjects(it.value());
        }
        list = result == document.end() ? nullptr : &result.value();
        ++ordinal;
    }
    if (list == nullptr || !list->is_array()) {
        file.fault = DrawProblem{DrawFault::JsonShape, 1, {}};
        return file;
    }
    if (list->empty()) {
        file.fault = DrawProblem{DrawFault::Empty, 0, {}};
        return file;
    }
    std::optional<Game> game;
    // The first element whose game can be told decides for the whole file; elements of the other
    // game become bad rows later.
    for (const auto& item : *list) {
        if ((game = GameOfNotice(item))) {
            break;
        }
    }
    // When no element shows its game, SSQ is assumed so that the rows are still read and each
    // reports its own problem.
    file.game = game.value_or(Game::Ssq);
    for (const auto& item : *list) {
        Draw draw;
        draw.line = ordinal < objects.lines.size() ? objects.lines[ordinal] : LineAt(text, 0);
        // The line must be taken before this step. The count takes in the element itself and its
        // nested grades: a draw with three grades moves the ordinal on by 4.
        ordinal += CountObjects(item);
        auto problem = ReadNotice(item, file.game, draw);
        KeepRow(file, std::move(draw), std::move(problem));
    }
    return file;
}

}  // namespace kv::draws
