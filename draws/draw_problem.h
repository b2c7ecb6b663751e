#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv::draws {

// What is wrong with a draw file, or with one row of it.
enum class DrawFault {
    // The file cannot be read at all.
    CannotOpen,
    NotAFile,
    CannotRead,
    // The file holds no draw that can be used.
    Empty,
    TooLarge,
    Binary,
    Utf16,
    NotUtf8,
    LineTooLong,
    TooManyRows,
    UnclosedQuote,
    NoIssueColumn,
    NoGame,
    ColumnTwice,
    BadJson,
    JsonTooDeep,
    JsonShape,
    NoGoodRow,
    IssueTwice,
    // One row is bad; the others are read.
    FieldCount,
    BadIssue,
    NotANumber,
    OutOfRange,
    NumberTwice,
    NumberCount,
    SpecialAmongBasics,
    BadPrize,
    MissingField,
    OtherGame,
};

// A fault with the line it was found on (0: the file as a whole) and the values its
// description names.
struct DrawProblem {
    DrawFault fault = DrawFault::Empty;
    std::int32_t line = 0;
    std::vector<std::string> values;
};

// Whether the fault makes the file unreadable (rather than readable but holding no draw).
bool IsReadFault(DrawFault fault);

// A short English description with {1}, {2}, ... for the problem's values, for the
// command line (which translates it) and logs.
std::string_view DrawFaultPattern(DrawFault fault);

// The same in Chinese, for the window; the command line translates the English through its
// catalogue, which holds these words.
std::string_view ChineseDrawFaultPattern(DrawFault fault);

// The pattern (DrawFaultPattern's, or a translation of it) with the problem's values put
// in; without the file and the line.
std::string DescribeDrawProblem(const DrawProblem& problem, std::string_view pattern);
std::string DescribeDrawProblem(const DrawProblem& problem);

}  // namespace kv::draws
