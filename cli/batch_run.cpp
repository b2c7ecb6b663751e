#include "cli/batch_run.h"

#include <cerrno>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/bet_command.h"
#include "cli/bet_outcome.h"
#include "cli/calculator.h"
#include "cli/csv_writer.h"
#include "cli/draws_answer.h"
#include "cli/draws_run.h"
#include "cli/failure_text.h"
#include "cli/json_writer.h"
#include "cli/line_words.h"
#include "cli/money_text.h"
#include "cli/text_writer.h"
#include "cli/translation.h"

namespace kv::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Answers are gathered and written in blocks of about this size unless line-buffered.
constexpr std::size_t kBlockSize = 64 * 1024;

// Blank lines and comments (# first after blanks) hold no bet.
bool HoldsNoBet(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

// Text and JSON answers name the line they answer: "N\t" starts a text line, "line":N a
// JSON object. CSV rows have a column for it.
std::size_t BeginAnswer(std::string& out, BatchFormat format, long lineNumber) {
    if (format == BatchFormat::Plain) {
        AppendInteger(out, lineNumber);
        out += '\t';
    }
    return out.size();
}

void EndAnswer(std::string& out, BatchFormat format, long lineNumber, std::size_t start) {
    if (format == BatchFormat::Json && start < out.size() && out[start] == '{') {
        out.replace(start, 1, "{\"line\":" + std::to_string(lineNumber) + ',');
    }
}

class BatchOutput {
public:
    BatchOutput(std::ostream& out, bool lineBuffered) : out_(out), lineBuffered_(lineBuffered) {
        text_.reserve(kBlockSize + 4096);
    }

    std::string& text() { return text_; }

    // Writes what has gathered when the block is full, or always when line-buffered;
    // false with errorNumber() set when the output failed.
    bool EndLine() {
        return (lineBuffered_ || text_.size() >= kBlockSize) ? Write(lineBuffered_) : true;
    }

    bool Finish() { return Write(true); }

    // Writes and flushes what has gathered, if anything.
    bool Flush() { return text_.empty() || Write(true); }

    int errorNumber() const { return errorNumber_; }

private:
    bool Write(bool flush) {
        errno = 0;
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        if (flush) {
            out_.flush();
        }
        text_.clear();
        if (!out_) {
            errorNumber_ = errno;
            return false;
        }
        return true;
    }

    std::ostream& out_;
    const bool lineBuffered_;
    std::string text_;
    int errorNumber_ = 0;
};

// A line's answer, or why it is no bet, in the batch's format.
void AppendAnswer(std::string& out, BatchFormat format, long lineNumber, std::string_view input,
                  const BetOutcome& outcome) {
    switch (format) {
        case BatchFormat::Plain:
            AppendText(out, outcome, TextLayout::Line);
            out += '\n';
            break;
        case BatchFormat::Json:
            AppendJson(out, outcome);
            out += '\n';
            break;
        case BatchFormat::Csv:
            AppendCsvResult(out, lineNumber, input, outcome);
            break;
    }
}

void AppendNotABet(std::string& out, BatchFormat format, long lineNumber, std::string_view input,
                   std::string_view message) {
    switch (format) {
        case BatchFormat::Plain:
            out += "error: ";
            out += message;
            out += '\n';
            break;
        case BatchFormat::Json:
            AppendJsonError(out, message);
            out += '\n';
            break;
        case BatchFormat::Csv:
            AppendCsvError(out, lineNumber, input, message);
            break;
    }
}

// A ticket's answer against a draw file, on one line of the batch's format.
void AppendDrawsAnswer(std::string& out, BatchFormat format, long lineNumber,
                       std::string_view input, const BetCommand& command, const BetOutcome& outcome,
                       const DrawsChecked& checked) {
    const DrawsAnswer answer{checked.checks, checked.summary, &outcome, ShowsEveryDraw(command)};
    switch (format) {
        case BatchFormat::Plain:
            AppendDrawsLine(out, answer);
            out += '\n';
            break;
        case BatchFormat::Json:
            AppendDrawsJson(out, answer);
            out += '\n';
            break;
        case BatchFormat::Csv:
            AppendCsvDrawsResult(out, lineNumber, input, outcome, checked.summary);
            break;
    }
}

}  // namespace

int RunBatch(const BatchOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    BatchOutput output(out, options.lineBuffered);
    if (options.format == BatchFormat::Csv) {
        AppendCsvHeader(output.text());
    }
    bool sawRejected = false;
    bool sawNotBet = false;
    long lineNumber = 0;
    std::string line;
    LineWords words;
    DrawFiles drawFiles;
    for (;;) {
        // A writer that awaits the answers to what it wrote gets them before we wait for more.
        if (options.inputWouldWait != nullptr && in.rdbuf()->in_avail() <= 0 &&
            options.inputWouldWait() && !output.Flush()) {
            return ReportFailure(err, Tr("cannot write the results"), output.errorNumber());
        }
        errno = 0;
        if (!std::getline(in, line)) {
            break;
        }
        ++lineNumber;
        std::string_view text = line;
        // Files joined end to end bring their byte-order marks along.
        if (text.starts_with(kByteOrderMark)) {
            text.remove_prefix(kByteOrderMark.size());
        }
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        if (HoldsNoBet(text)) {
            continue;
        }
        const bool closed = words.Split(text);
        const ParsedBet parsed = !closed ? ParsedBet{std::nullopt, Tr("a quote is not closed")}
                                         : ParseBetCommand(words.words(), false);
        const std::size_t start = BeginAnswer(output.text(), options.format, lineNumber);
        if (!parsed.command) {
            sawNotBet = true;
            AppendNotABet(output.text(), options.format, lineNumber, text, parsed.error);
        } else if (const BetOutcome outcome = Evaluate(*parsed.command);
                   parsed.command->draws && !outcome.answer.rejection) {
            const DrawsChecked checked = CheckDraws(*parsed.command, drawFiles, err);
            if (!checked.error.empty()) {
                sawNotBet = true;
                AppendNotABet(output.text(), options.format, lineNumber, text, checked.error);
            } else {
                AppendDrawsAnswer(output.text(), options.format, lineNumber, text, *parsed.command,
                                  outcome, checked);
            }
        } else {
            sawRejected = sawRejected || (outcome.answer.rejection && !outcome.answer.odds);
            AppendAnswer(output.text(), options.format, lineNumber, text, outcome);
        }
        EndAnswer(output.text(), options.format, lineNumber, start);
        if (!output.EndLine()) {
            return ReportFailure(err, Tr("cannot write the results"), output.errorNumber());
        }
    }
    if (in.bad()) {
        return ReportFailure(err, Tr("cannot read the bets"), errno);
    }
    if (!output.Finish()) {
        return ReportFailure(err, Tr("cannot write the results"), output.errorNumber());
    }
    if (options.strict && sawNotBet) {
        return kExitUsage;
    }
    if (options.strict && sawRejected) {
        return kExitRejected;
    }
    return kExitResult;
}

}  // namespace kv::cli
