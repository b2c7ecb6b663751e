/*
 * Turns CSV text into draws in three stages: the text is split into records, the first record
 * decides the game and which column holds what, and each later record is read through that column
 * map. A fault in the first two stages ends the reading with file.fault set, while a faulty row is
 * put among the bad rows and the reading goes on. The row reader dereferences columns without
 * testing them, so it relies on the header having been accepted first.
 */
#include "draws/csv_draws.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "draws/csv_records.h"
#include "draws/draw_cells.h"
#include "engine/number_list.h"

namespace kv::draws {
namespace {

using engine::Game;

// NamesGame steps mainCount slots into the array of this size, so it must not be less than the
// largest mainCount, the 7 of QLC.
constexpr std::int32_t kMaxNumberColumns = 7;
constexpr std::int32_t kMaxLevels = 7;

// Where each field of a row goes, found from the header.
struct Columns {
    std::optional<std::size_t> issue;
    std::optional<std::size_t> date;
    std::array<std::optional<std::size_t>, kMaxNumberColumns> number;  // 红球1… / 基本号1…
    std::optional<std::size_t> allNumbers;                     // 红球 / 基本号, one cell
    std::optional<std::size_t> extra;                          // 蓝球 / 特别号
    std::array<std::optional<std::size_t>, kMaxLevels> prize;  // 一等奖… per ticket
    std::optional<std::size_t> fuyun;
    std::vector<std::string> names;  // as written
};

// One game's words for its columns, Chinese and English.
struct GameWords {
    Game game;
    std::string_view numberZh, numberEn, extraZh, extraEn;
};
constexpr std::array<GameWords, 2> kGames{{
    {Game::Ssq, "红球", "red", "蓝球", "blue"},
    {Game::Qlc, "基本号", "basic", "特别号", "special"},
}};
constexpr std::array<std::string_view, kMaxLevels> kLevelNames{
    "一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖", "七等奖"};

// Changes ASCII letters only; the bytes of Chinese names in UTF-8 lie outside A to Z and pass
// through as they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// The n (1 to 9) that follows `stem` to make `name`, or 0.
std::int32_t NumberAfter(std::string_view name, std::string_view stem) {
    // Exactly one character may follow the stem: "red3" after "red" gives 3, while "red" and
    // "red10" give 0.
    if (name.size() != stem.size() + 1 || !name.starts_with(stem)) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

// The slot of the header that a column name fills for the game, or none when the column
// is none of the draw's.
std::optional<std::size_t>* SlotOf(Columns& columns, const GameWords& words,
                                   std::string_view name) {
    // The name arrives trimmed and in lower case, so the English words compared here and in kGames
    // must be lower case too.
    if (name == "期号" || name == "issue") {
        return &columns.issue;
    }
    if (name == "开奖日期" || name == "日期" || name == "date") {
        return &columns.date;
    }
    if (name == words.numberZh || name == words.numberEn) {
        return &columns.allNumbers;
    }
    if (name == words.extraZh || name == words.extraEn) {
        return &columns.extra;
    }
    if (name == "福运奖" || name == "fuyun") {
        return &columns.fuyun;
    }
    for (const auto stem : {words.numberZh, words.numberEn}) {
        if (const auto n = NumberAfter(name, stem); n >= 1 && n <= kMaxNumberColumns) {
            return &columns.number[static_cast<std::size_t>(n - 1)];
        }
    }
    // The index is one less than the level: 二等奖 and "level2" both lead to prize[1].
    for (std::size_t level = 0; level < kLevelNames.size(); ++level) {
        if (name == kLevelNames[level] ||
            NumberAfter(name, "level") == static_cast<std::int32_t>(level + 1)) {
            return &columns.prize[level];
        }
    }
    return nullptr;
}

// A header fits a game when it has the extra number's column and either one column per main number
// or a single cell for them. A stray "red7" does no harm to SSQ, as just the first mainCount slots
// are looked at.
bool NamesGame(const Columns& columns, Game game) {
    const auto count = static_cast<std::ptrdiff_t>(engine::DrawShapeOf(game).mainCount);
    const bool each = std::all_of(columns.number.begin(), columns.number.begin() + count,
                                  [](const auto& slot) { return slot.has_value(); });
    return columns.extra && (each || columns.allNumbers);
}

// The header's columns for the game, or the fault of the header.
std::optional<DrawProblem> MapHeader(const CsvRecord& header, const GameWords& words,
                                     Columns& columns) {
    // ReadHeader tries the games one after another on the same Columns. Without this reset, 期号
    // found in the first try would count as a repeated column in the second.
    columns = Columns{};
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = Lower(TrimCell(header.fields[i]));
        // Names are kept for unused columns as well, so that a field's index finds its name and
        // the size equals the header's field count, which ReadRow compares with.
        columns.names.emplace_back(TrimCell(header.fields[i]));
        auto* slot = SlotOf(columns, words, name);
        if (slot == nullptr) {
            continue;  // a column of no use here, such as the sales or the jackpot
        }
        // Two spellings of one column share a slot, so "红球1" beside "red1" is a repeat, reported
        // under the later name.
        if (slot->has_value()) {
            return DrawProblem{DrawFault::ColumnTwice, header.line, {columns.names.back()}};
        }
        *slot = i;
    }
    return std::nullopt;
}

// The game and columns the header names, or its fault.
std::optional<DrawProblem> ReadHeader(const CsvRecord& header, Game& game, Columns& columns) {
    for (const auto& words : kGames) {
        if (auto problem = MapHeader(header, words, columns)) {
            return problem;
        }
        // The other game's number columns match no slot in a try, so a QLC header fails here with
        // the SSQ words and is mapped again with its own.
        if (NamesGame(columns, words.game)) {
            game = words.game;
            // The issue column is asked for only once the game is known, so a header lacking both
            // is reported as NoGame. ReadRow depends on this test when it dereferences
            // columns.issue.
            return columns.issue
                       ? std::nullopt
                       : std::optional(DrawProblem{DrawFault::NoIssueColumn, header.line, {}});
        }
    }
    return DrawProblem{DrawFault::NoGame, header.line, {}};
}

std::optional<DrawProblem> ReadRow(const CsvRecord& row, const Columns& columns, Game game,
                                   Draw& draw) {
    if (row.fields.size() != columns.names.size()) {
        return DrawProblem{
            DrawFault::FieldCount,
            0,
            {std::to_string(row.fields.size()), std::to_string(columns.names.size())}};
    }
    const engine::DrawShape shape = engine::DrawShapeOf(game);
    const auto cell = [&](std::size_t column) { return std::string_view(row.fields[column]); };
    if (auto problem = ReadIssue(cell(*columns.issue), draw.issue)) {
        return problem;
    }
    if (columns.date) {
        draw.date = TrimCell(cell(*columns.date));
    }
    std::string_view numbersName;
    // The single cell wins when the header has both forms. Without it, NamesGame has made sure
    // that the slots read in the other branch are filled.
    if (columns.allNumbers) {
        numbersName = columns.names[*columns.allNumbers];
        if (auto problem =
                ReadNumbers(cell(*columns.allNumbers), numbersName, shape.mainHi, draw.numbers)) {
            return problem;
        }
    } else {
        // "红球1" or "red1" without its digit names the numbers as the header does.
        numbersName = columns.names[*columns.number[0]];
        numbersName.remove_suffix(1);
        for (std::size_t i = 0; i < shape.mainCount; ++i) {
            const std::size_t column = *columns.number[i];
            std::int32_t number = 0;
            if (auto problem =
                    ReadNumber(cell(column), columns.names[column], shape.mainHi, number)) {
                return problem;
            }
            draw.numbers.push_back(number);
        }
    }
    if (auto problem = ReadNumber(cell(*columns.extra), columns.names[*columns.extra],
                                  shape.extraHi, draw.extra)) {
        return problem;
    }
    if (auto problem = CheckDrawNumbers(draw, game, numbersName)) {
        return problem;
    }
    // Prize columns of the game's other levels are not read, so a malformed cell there does not
    // spoil the row.
    for (const std::int32_t level : FloatingLevelsOf(game)) {
        const auto& column = columns.prize[static_cast<std::size_t>(level - 1)];
        std::int32_t yuan = 0;
        if (!column) {
            continue;
        }
        if (auto problem = ReadPrize(cell(*column), columns.names[*column], yuan)) {
            return problem;
        }
        // A blank, "-" or 0 leaves the level out of prizes, so it stays at the reference figure.
        if (yuan > 0) {
            draw.prizes.emplace_back(level, yuan);
        }
    }
    // A blank cell leaves fuyunPaid unset, and PaidFuyun then decides by the issue. A "-" or 0 is
    // an answer: ReadPrize gives 0 and the draw counts as not having paid.
    if (game == Game::Ssq && columns.fuyun && !TrimCell(cell(*columns.fuyun)).empty()) {
        std::int32_t yuan = 0;
        if (auto problem = ReadPrize(cell(*columns.fuyun), columns.names[*columns.fuyun], yuan)) {
            return problem;
        }
        draw.fuyunPaid = yuan > 0;
    }
    return std::nullopt;
}

}  // namespace

DrawFile ReadCsvDraws(std::string_view text) {
    DrawFile file;
    // One record more than the draws allowed, for the header.
    auto split = SplitCsv(text, kMaxDraws + 1);
    if (auto* problem = std::get_if<DrawProblem>(&split)) {
        file.fault = std::move(*problem);
        return file;
    }
    const auto& records = std::get<std::vector<CsvRecord>>(split);
    if (records.empty()) {
        file.fault = DrawProblem{DrawFault::Empty, 0, {}};
        return file;
    }
    Columns columns;
    if (auto problem = ReadHeader(records.front(), file.game, columns)) {
        file.fault = std::move(problem);
        return file;
    }
    for (std::size_t i = 1; i < records.size(); ++i) {
        Draw draw;
        // Set before the row is read, since KeepRow copies it into the problem of a bad row.
        draw.line = records[i].line;
        auto problem = ReadRow(records[i], columns, file.game, draw);
        KeepRow(file, std::move(draw), std::move(problem));
    }
    return file;
}

}  // namespace kv::draws
