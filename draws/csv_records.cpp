/*
 * Cuts CSV text into records in one pass, after a separate check for overlong lines. The reader
 * holds references to the caller's position and line number, so each call goes on where the last
 * one stopped and records keep their true line numbers even after blank lines or quoted line
 * breaks.
 */
#include "draws/csv_records.h"

#include <string>

namespace kv::draws {
namespace {

// Reads one record from text[pos], moving pos past its line break. Fails only on a quote
// that is never closed.
class RecordReader {
public:
    RecordReader(std::string_view text, std::size_t& pos, std::int32_t& line)
        : text_(text), pos_(pos), line_(line) {}

    bool Read(CsvRecord& record) {
        record.line = line_;
        record.fields.clear();
        std::string field;
        bool quoted = false;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (quoted) {
                if (c == '"') {
                    // A doubled quote stands for one and the field stays open: "a""b" in the text
                    // gives a"b.
                    if (pos_ < text_.size() && text_[pos_] == '"') {
                        field += '"';
                        ++pos_;
                    } else {
                        quoted = false;
                    }
                } else {
                    // Line breaks inside quotes count too, or later records would report lines too
                    // low.
                    line_ += c == '\n' ? 1 : 0;
                    field += c;
                }
            } else if (c == '"' && field.empty()) {
                quoted = true;
            } else if (c == ',') {
                record.fields.push_back(std::move(field));
                // A moved-from string has no specified content, so it is emptied before reuse.
                field.clear();
            } else if (c == '\n' || (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n')) {
                pos_ += c == '\r' ? 1 : 0;
                ++line_;
                break;
            } else {
                field += c;
            }
        }
        if (quoted) {
            return false;
        }
        // The last field has no comma after it, so it is added here, also when empty: "a," gives
        // two fields.
        record.fields.push_back(std::move(field));
        return true;
    }

private:
    std::string_view text_;
    std::size_t& pos_;
    std::int32_t& line_;
};

bool IsBlank(const CsvRecord& record) {
    // An empty line yields one empty field; a line of bare commas yields several and is not blank.
    return record.fields.size() == 1 &&
           record.fields[0].find_first_not_of(" \t\r") == std::string::npos;
}

// The first line longer than kMaxLineBytes, or 0.
std::int32_t FindLongLine(std::string_view text) {
    std::int32_t line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        if (end - start > kMaxLineBytes) {
            return line;
        }
        start = end + 1;
    }
    return 0;
}

}  // namespace

std::variant<std::vector<CsvRecord>, DrawProblem> SplitCsv(std::string_view text,
                                                           std::size_t maxRecords) {
    if (const std::int32_t line = FindLongLine(text); line != 0) {
        return DrawProblem{DrawFault::LineTooLong, line, {std::to_string(kMaxLineBytes)}};
    }
    std::vector<CsvRecord> records;
    std::size_t pos = 0;
    std::int32_t line = 1;
    RecordReader reader(text, pos, line);
    CsvRecord record;
    while (pos < text.size()) {
        if (!reader.Read(record)) {
            return DrawProblem{DrawFault::UnclosedQuote, record.line, {}};
        }
        if (IsBlank(record)) {
            continue;
        }
        // Tested after blank lines are skipped, so they don't use up the limit. The figure
        // reported leaves out the header.
        if (records.size() == maxRecords) {
            return DrawProblem{
                DrawFault::TooManyRows, record.line, {std::to_string(maxRecords - 1)}};
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace kv::draws
