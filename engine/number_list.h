// THE PARSER OF A TICKET'S AND A DRAW'S NUMBER TEXT, for every part of the program that
// reads numbers a person typed (the command line, the window, draw files). It reports what
// is wrong as data, not as a message: each caller words it in its own language and names
// the field as its user knows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/any_bet.h"
#include "engine/draw_hits.h"
#include "engine/in_place_list.h"

namespace kv::engine {

// A list of distinct numbers of one pool never holds more than the largest pool, SSQ's 33
// reds.
inline constexpr std::size_t kLargestPool = 33;
using PoolNumbers = InPlaceList<std::int32_t, kLargestPool>;

struct NumberListError {
    enum class Kind {
        NotANumber,  // `word` is no whole number
        OutOfRange,  // `word` is a number outside lo to hi
        Repeated,    // `number` is in the list twice
    };
    Kind kind = Kind::NotANumber;
    std::string word;         // as typed
    std::int32_t number = 0;  // Repeated
};

// Either the numbers, in the order typed, or what is wrong.
struct NumberList {
    PoolNumbers numbers;
    std::optional<NumberListError> error;
};

// Numbers separated by spaces, tabs and/or commas (ASCII or full-width), 、 or the
// ideographic space, leading zeros allowed ("01,5 09"), each from lo to hi, none twice. A
// pool is at most kLargestPool numbers from lo: any above is out of range.
NumberList ParseNumberList(std::string_view text, std::int32_t lo, std::int32_t hi);
// The same into `numbers`, which a batch keeps in its ticket rather than copying it there.
std::optional<NumberListError> ParseNumberList(std::string_view text, std::int32_t lo,
                                               std::int32_t hi, PoolNumbers& numbers);

// A draw's numbers: the drawn numbers, '+' (or '＋'), the extra one (SSQ "R R R R R R + B": 6
// distinct reds of 1 to 33 and a blue of 1 to 16; QLC "N N N N N N N + S": 7 distinct basic numbers
// of 1 to 30 and a special number not among them).
struct DrawError {
    enum class Kind {
        NotTwoParts,     // no '+', or more than one
        InMain,          // `list` is wrong in the drawn numbers
        InExtra,         // `list` is wrong in the extra number
        WrongCounts,     // `mainCount` and `extraCount` numbers instead of 6 (7) and 1
        ExtraAmongMain,  // QLC: `number` is a basic number and the special number
    };
    Kind kind = Kind::NotTwoParts;
    NumberListError list{};
    std::size_t mainCount = 0;
    std::size_t extraCount = 0;
    std::int32_t number = 0;
};

struct ParsedDraw {
    std::optional<AnyDraw> draw;  // of the game asked for
    DrawError error;              // when there is no draw
};

ParsedDraw ParseDraw(Game game, std::string_view text);

// The numbers of a game's draw, for the messages of the callers.
struct DrawShape {
    std::size_t mainCount;  // 6 reds, 7 basic numbers
    std::int32_t mainHi;    // from 1 to 33 (30)
    std::int32_t extraHi;   // from 1 to 16 (30)
};
DrawShape DrawShapeOf(Game game);

}  // namespace kv::engine
