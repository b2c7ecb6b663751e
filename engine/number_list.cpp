#include "engine/number_list.h"

#include <algorithm>

#include "engine/number_text.h"

namespace kv::engine {
namespace {

// Spaces, tabs, ASCII commas, and what Chinese input types between numbers: the full-width
// comma (U+FF0C), the enumeration comma 、 (U+3001) and the ideographic space (U+3000).
constexpr std::string_view kWideSeparators[] = {"\xEF\xBC\x8C", "\xE3\x80\x81", "\xE3\x80\x80"};
// The draw's plus, ASCII or full-width (U+FF0B).
constexpr std::string_view kPluses[] = {"+", "\xEF\xBC\x8B"};

// The length of the separator that starts at `at`, 0 for none.
std::size_t SeparatorAt(const char* at, const char* end) {
    const char c = *at;
    if (c == ' ' || c == ',' || c == '\t') {
        return 1;
    }
    // Digits and every other ASCII character: no wide separator starts there.
    if (static_cast<unsigned char>(c) < 0x80) {
        return 0;
    }
    const std::string_view rest(at, static_cast<std::size_t>(end - at));
    for (const std::string_view separator : kWideSeparators) {
        if (rest.starts_with(separator)) {
            return separator.size();
        }
    }
    return 0;
}

// The draw's two parts, before and after its one plus.
bool SplitDraw(std::string_view text, std::string_view& left, std::string_view& right) {
    std::size_t found = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80 && c != '+') {
            continue;  // every plus but the ASCII one starts with a byte above 0x7F
        }
        for (const std::string_view plus : kPluses) {
            if (text.substr(at, plus.size()) == plus) {
                if (++found > 1) {
                    return false;
                }
                left = text.substr(0, at);
                right = text.substr(at + plus.size());
                at += plus.size() - 1;
                break;
            }
        }
    }
    return found == 1;
}

ParsedDraw Failed(DrawError error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

std::optional<NumberListError> ParseNumberList(std::string_view text, std::int32_t lo,
                                               std::int32_t hi, PoolNumbers& numbers) {
    // No list of one pool holds more numbers than the largest pool has.
    hi = std::min<std::int32_t>(hi, lo + static_cast<std::int32_t>(kLargestPool) - 1);
    numbers.clear();
    std::uint64_t seen = 0;  // bit n - lo for each number n read
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        if (const std::size_t separator = SeparatorAt(at, end)) {
            at += separator;
            continue;
        }
        const char* wordEnd = at + 1;
        while (wordEnd < end && SeparatorAt(wordEnd, end) == 0) {
            ++wordEnd;
        }
        const std::string_view word(at, static_cast<std::size_t>(wordEnd - at));
        at = wordEnd;
        int value = 0;
        if (!ReadInteger(word, value)) {
            return NumberListError{NumberListError::Kind::NotANumber, std::string(word)};
        }
        if (value < lo || value > hi) {
            return NumberListError{NumberListError::Kind::OutOfRange, std::string(word)};
        }
        const std::uint64_t bit = std::uint64_t{1} << (value - lo);
        if ((seen & bit) != 0) {
            return NumberListError{NumberListError::Kind::Repeated, std::string(word), value};
        }
        seen |= bit;
        numbers.push_back(value);
    }
    return std::nullopt;
}

NumberList ParseNumberList(std::string_view text, std::int32_t lo, std::int32_t hi) {
    NumberList list;
    list.error = ParseNumberList(text, lo, hi, list.numbers);
    if (list.error) {
        list.numbers.clear();
    }
    return list;
}

DrawShape DrawShapeOf(Game game) {
    return game == Game::Ssq ? DrawShape{6, 33, 16} : DrawShape{7, 30, 30};
}

ParsedDraw ParseDraw(Game game, std::string_view text) {
    std::string_view left, right;
    if (!SplitDraw(text, left, right)) {
        return Failed(DrawError{.kind = DrawError::Kind::NotTwoParts});
    }
    const DrawShape shape = DrawShapeOf(game);
    NumberList main = ParseNumberList(left, 1, shape.mainHi);
    if (main.error) {
        return Failed(DrawError{.kind = DrawError::Kind::InMain, .list = *main.error});
    }
    NumberList extra = ParseNumberList(right, 1, shape.extraHi);
    if (extra.error) {
        return Failed(DrawError{.kind = DrawError::Kind::InExtra, .list = *extra.error});
    }
    if (main.numbers.size() != shape.mainCount || extra.numbers.size() != 1) {
        return Failed(DrawError{.kind = DrawError::Kind::WrongCounts,
                                .mainCount = main.numbers.size(),
                                .extraCount = extra.numbers.size()});
    }
    const std::int32_t last = extra.numbers[0];
    if (game == Game::Ssq) {
        SsqDraw draw;
        std::copy(main.numbers.begin(), main.numbers.end(), draw.reds.begin());
        draw.blue = last;
        return {draw, {}};
    }
    if (main.numbers.contains(last)) {
        return Failed(DrawError{.kind = DrawError::Kind::ExtraAmongMain, .number = last});
    }
    QlcDraw draw;
    std::copy(main.numbers.begin(), main.numbers.end(), draw.basics.begin());
    draw.special = last;
    return {draw, {}};
}

}  // namespace kv::engine
