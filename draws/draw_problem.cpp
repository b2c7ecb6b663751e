/*
 * Keeps the wording of a problem apart from its values: each fault has a pattern with numbered
 * slots, and the slots are filled from the problem's list. A translated pattern can therefore be
 * filled with the same values. The order of values where a problem is built must match the slot
 * numbers here, so a change to one side needs a change to the other.
 */
#include "draws/draw_problem.h"

namespace kv::draws {

bool IsReadFault(DrawFault fault) {
    // Empty and TooLarge are not among these: such a file was reached, but gives no draws.
    return fault == DrawFault::CannotOpen || fault == DrawFault::NotAFile ||
           fault == DrawFault::CannotRead;
}

std::string_view DrawFaultPattern(DrawFault fault) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // fault without wording. The return after the switch covers a value outside the enum.
    switch (fault) {
        case DrawFault::CannotOpen:
            return "cannot open the file: {1}";
        case DrawFault::NotAFile:
            return "not a file";
        case DrawFault::CannotRead:
            return "cannot read the file: {1}";
        case DrawFault::Empty:
            return "the file is empty";
        case DrawFault::TooLarge:
            return "the file is larger than {1} MB, more than any draw history";
        case DrawFault::Binary:
            return "binary data, not a text file of draws";
        case DrawFault::Utf16:
            return "UTF-16 text; save the file as UTF-8";
        case DrawFault::NotUtf8:
            return "not UTF-8 text; save the file as UTF-8";
        case DrawFault::LineTooLong:
            return "a line longer than {1} bytes";
        case DrawFault::TooManyRows:
            return "more than {1} draws, more than any draw history";
        case DrawFault::UnclosedQuote:
            return "a quoted field that is never closed";
        case DrawFault::NoIssueColumn:
            return "the header has no column 期号 (issue)";
        case DrawFault::NoGame:
            return "the header names no game: expected 红球1…红球6 and 蓝球 (red1…red6, blue) or "
                   "基本号1…基本号7 and 特别号 (basic1…basic7, special)";
        case DrawFault::ColumnTwice:
            return "column {1} given twice";
        case DrawFault::BadJson:
            return "not valid JSON: {1}";
        case DrawFault::JsonTooDeep:
            return "JSON nested deeper than {1} levels";
        case DrawFault::JsonShape:
            return "expected a list of draws, or an object whose \"result\" is one";
        case DrawFault::NoGoodRow:
            return "no draw could be read";
        case DrawFault::IssueTwice:
            // The values are the issue, then the earlier line, then the later one, as OrderByIssue
            // fills them.
            return "issue {1} given twice, on lines {2} and {3}";
        case DrawFault::FieldCount:
            return "{1} fields where the header has {2}";
        case DrawFault::BadIssue:
            return "issue '{1}' is not a number";
        case DrawFault::NotANumber:
            return "{1}: '{2}' is not a number";
        case DrawFault::OutOfRange:
            return "{1}: {2} is not from {3} to {4}";
        case DrawFault::NumberTwice:
            return "{1}: {2} given twice";
        case DrawFault::NumberCount:
            return "{1}: {2} numbers where a draw has {3}";
        case DrawFault::SpecialAmongBasics:
            return "the special number {1} is also a basic number";
        case DrawFault::BadPrize:
            return "{1}: '{2}' is not a prize in yuan";
        case DrawFault::MissingField:
            return "no {1}";
        case DrawFault::OtherGame:
            // The first value is the count found in the row, the second the count for the file's
            // game.
            return "a draw of the other game: {1} numbers where this file's draws have {2}";
    }
    return "unknown fault";
}

std::string DescribeDrawProblem(const DrawProblem& problem, std::string_view pattern) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length test comes first so that a "{" near the end of the pattern never leads to a
        // read past it. Slots have one digit from 1 to 9, so "{0}" and "{10}" are copied as plain
        // text.
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() &&
                                 pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
                                 pattern[i + 2] == '}';
        // Slots count from 1 and values from 0, so "{2}" takes values[1].
        const auto index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        // A slot with no value stays in the text as written, which shows the gap instead of
        // reading past the list.
        if (placeholder && index < problem.values.size()) {
            text += problem.values[index];
            // Together with the loop's own step this passes all three characters of the slot. The
            // inserted value is not scanned again, so braces inside it stay as they are.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string DescribeDrawProblem(const DrawProblem& problem) {
    return DescribeDrawProblem(problem, DrawFaultPattern(problem.fault));
}

}  // namespace kv::draws
