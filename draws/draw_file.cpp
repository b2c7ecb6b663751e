/*
 * Turns a path or a text into a DrawFile that holds either sorted draws or a fault. Reading from
 * disk ends in the same parser as text handed over directly. Each step relies on the one before:
 * the bytes are checked as UTF-8, the byte-order mark is dropped, the first visible character
 * picks JSON or CSV, the row limit is applied, and the sort comes last because it is what brings
 * repeated issues together.
 */
#include "draws/draw_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "draws/csv_draws.h"
#include "draws/json_draws.h"
#include "draws/text_check.h"

namespace kv::draws {
namespace {

DrawFile Fault(DrawFault fault, std::vector<std::string> values = {}) {
    DrawFile file;
    file.fault = DrawProblem{fault, 0, std::move(values)};
    return file;
}

// Issues of one length compare as numbers do; a shorter issue is an earlier one.
bool IssueBefore(const Draw& a, const Draw& b) {
    // Length goes first because plain text order would put "100" before "99".
    return a.issue.size() != b.issue.size() ? a.issue.size() < b.issue.size() : a.issue < b.issue;
}

// Puts the draws in issue order; two rows of one issue make the file a fault.
void OrderByIssue(DrawFile& file) {
    std::stable_sort(file.draws.begin(), file.draws.end(), IssueBefore);
    // Looking at neighbours is enough only because the sort has put equal issues side by side.
    const auto twice =
        std::adjacent_find(file.draws.begin(), file.draws.end(),
                           [](const Draw& a, const Draw& b) { return a.issue == b.issue; });
    if (twice != file.draws.end()) {
        const auto [first, second] = std::minmax(twice->line, std::next(twice)->line);
        file.fault = DrawProblem{DrawFault::IssueTwice,
                                 second,
                                 {twice->issue, std::to_string(first), std::to_string(second)}};
        // Clearing has to come last: twice, first and second all refer into the draws.
        file.draws.clear();
    }
}

}  // namespace

DrawFile ParseDrawText(std::string_view text) {
    if (auto problem = CheckText(text)) {
        DrawFile file;
        file.fault = std::move(problem);
        return file;
    }
    text = WithoutByteOrderMark(text);
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return Fault(DrawFault::Empty);
    }
    DrawFile file =
        text[first] == '[' || text[first] == '{' ? ReadJsonDraws(text) : ReadCsvDraws(text);
    if (file.fault) {
        file.draws.clear();
        return file;
    }
    // Checked before sorting, so the line reported is that of the first draw over the limit in
    // file order: index 10000 is the 10001st good draw.
    if (file.draws.size() > kMaxDraws) {
        file.fault = DrawProblem{
            DrawFault::TooManyRows, file.draws[kMaxDraws].line, {std::to_string(kMaxDraws)}};
        file.draws.clear();
        return file;
    }
    // The bad rows stay in the file beside this fault, so a caller can still show why each row
    // failed.
    if (file.draws.empty()) {
        file.fault = DrawProblem{DrawFault::NoGoodRow, 0, {}};
        return file;
    }
    OrderByIssue(file);
    return file;
}

DrawFile ReadDrawFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) {
        return Fault(DrawFault::CannotOpen, {error.message()});
    }
    // A pipe or a device could keep the reader waiting for ever.
    if (!std::filesystem::is_regular_file(status)) {
        return Fault(DrawFault::NotAFile);
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return Fault(DrawFault::CannotRead, {error.message()});
    }
    // The size is checked before the buffer is allocated. A file of exactly the limit passes, and
    // the message gets the limit in MB, here 64.
    if (size > kMaxFileBytes) {
        return Fault(DrawFault::TooLarge, {std::to_string(kMaxFileBytes / (1024 * 1024))});
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Fault(DrawFault::CannotOpen, {std::generic_category().message(errno)});
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        return Fault(DrawFault::CannotRead, {std::generic_category().message(errno)});
    }
    // A file that shrank since its size was taken ends the read early without setting bad(), so
    // the text is cut to the bytes that did arrive.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseDrawText(text);
}

// The pointer goes into file.draws and holds only while that vector is unchanged. Issues are
// compared as exact text.
const Draw* FindIssue(const DrawFile& file, std::string_view issue) {
    const auto found = std::find_if(file.draws.begin(), file.draws.end(),
                                    [&](const Draw& draw) { return draw.issue == issue; });
    return found == file.draws.end() ? nullptr : &*found;
}

}  // namespace kv::draws
