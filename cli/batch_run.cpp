#include "cli/batch_run.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_input.h"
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
#include "cli/one_player.h"
#include "cli/text_writer.h"
#include "cli/translation.h"
#include "engine/answer_text.h"
#include "engine/bet_forms.h"
#include "engine/format_text.h"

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
        // EndLine looks at the size only after an answer is in, so the text can pass kBlockSize by
        // part of that answer. The spare 4096 bytes take a usual overrun without reallocating.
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
        // Cleared first, so that a failure is not reported with a number left by an earlier call.
        errno = 0;
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        // The flush comes before the stream is tested, so an error that shows only on flushing is
        // caught too.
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
                       std::string_view input, bool everyDraw, const BetOutcome& outcome,
                       const DrawsChecked& checked) {
    const DrawsAnswer answer{checked.checks, checked.summary, &outcome, everyDraw};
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

// A line of a --one-player batch, kept until the input ends: its answer as written, or for
// a bet on a draw its answer to write once the tax on the draw is known.
struct HeldLine {
    long lineNumber = 0;
    std::string input;
    std::string written;
    std::optional<BetOutcome> outcome;
    PlayerDraw draw;
    // A ticket against one issue of a draw file: its check, on a copy of that draw that
    // outlives the file, and whether the answer shows draws without a win.
    std::optional<DrawsChecked> checked;
    std::unique_ptr<draws::Draw> issue;
    bool everyDraw = false;

    std::int64_t Won() const {
        return checked ? checked->checks.front().payout.total : outcome->answer.payout.total;
    }
};

// The whole of one player's prizes on one draw.
void AppendPlayerTotal(std::string& out, BatchFormat format, const PlayerDraw& draw,
                       const std::vector<long>& lines, std::int64_t total,
                       const engine::TaxedWin& taxed) {
    std::string lineList;
    for (const long line : lines) {
        lineList += (lineList.empty() ? "" : ",") + std::to_string(line);
    }
    switch (format) {
        case BatchFormat::Plain:
            out += "合计\t" + draw.shown + "\t行 " + lineList + "\t预测总奖金 " +
                   engine::FormatMoney(total) + "\t个人所得税 " + engine::FenText(taxed.taxFen) +
                   "\t税后奖金 " + engine::FenText(taxed.keptFen) + '\n';
            break;
        case BatchFormat::Json:
            out += "{\"one_player\":{\"draw\":";
            AppendJsonString(out, draw.shown);
            out += ",\"lines\":[" + lineList + "],\"total\":";
            AppendInteger(out, total);
            AppendTaxJson(out, taxed);
            out += "}}\n";
            break;
        case BatchFormat::Csv:
            AppendCsvPlayerTotal(out, "合计 " + draw.shown + " (" + lineList + ")", total, taxed);
            break;
    }
}

// The held lines in their order, the bets on a draw each with its share of the tax on the
// draw's sum, then for each draw the sum and its tax.
void AppendHeldLines(std::string& out, BatchFormat format, std::vector<HeldLine>& held) {
    std::vector<std::string> draws;  // in the order they first come
    for (const HeldLine& line : held) {
        if (line.outcome && std::find(draws.begin(), draws.end(), line.draw.key) == draws.end()) {
            draws.push_back(line.draw.key);
        }
    }
    std::vector<std::string> totals;
    for (const std::string& key : draws) {
        std::vector<HeldLine*> lines;
        std::vector<std::int64_t> wins;
        for (HeldLine& line : held) {
            if (line.outcome && line.draw.key == key) {
                lines.push_back(&line);
                wins.push_back(line.Won());
            }
        }
        const SharedTax shared = ShareTax(wins);
        std::vector<long> numbers;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            HeldLine& line = *lines[i];
            numbers.push_back(line.lineNumber);
            const engine::TaxedWin share{shared.shareFen[i], wins[i] * 100 - shared.shareFen[i]};
            if (line.outcome->options.afterTax) {
                line.outcome->answer.taxed = share;
            }
            line.written.clear();
            const std::size_t start = BeginAnswer(line.written, format, line.lineNumber);
            if (line.checked) {
                line.checked->checks.front().taxed = share;
                line.checked->summary.wonAfterTaxFen = share.keptFen;
                AppendDrawsAnswer(line.written, format, line.lineNumber, line.input, line.everyDraw,
                                  *line.outcome, *line.checked);
            } else {
                AppendAnswer(line.written, format, line.lineNumber, line.input, *line.outcome);
            }
            EndAnswer(line.written, format, line.lineNumber, start);
        }
        std::string total;
        AppendPlayerTotal(total, format, lines.front()->draw, numbers,
                          std::accumulate(wins.begin(), wins.end(), std::int64_t{0}), shared.whole);
        totals.push_back(std::move(total));
    }
    for (const HeldLine& line : held) {
        out += line.written;
    }
    for (const std::string& total : totals) {
        out += total;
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
    BatchInput input(in);
    LineWords words;
    DrawFiles drawFiles;
    std::vector<HeldLine> heldLines;
    for (;;) {
        std::string_view text;
        if (!input.NextInBlock(text)) {
            // A writer that awaits the answers to what it wrote gets them before we wait for
            // more.
            if (options.inputWouldWait != nullptr && input.WouldWait() &&
                options.inputWouldWait() && !output.Flush()) {
                return ReportFailure(err, Tr("cannot write the results"), output.errorNumber());
            }
            errno = 0;
            if (input.ReadMore()) {
                continue;
            }
            if (!input.LastLine(text)) {
                break;
            }
        }
        ++lineNumber;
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
        const ParsedBet parsed = !closed ? ParsedBet{{}, Tr("a quote is not closed")}
                                         : ParseBetCommand(words.words(), false);
        const std::size_t held = output.text().size();
        const std::size_t start = BeginAnswer(output.text(), options.format, lineNumber);
        // With --one-player every line waits for the end, when the tax on each draw's sum is
        // known; its place among the held lines is made only then, so that other batches
        // make no one-player state for every line.
        HeldLine* const player = options.onePlayer ? &heldLines.emplace_back() : nullptr;
        if (!parsed.IsBet()) {
            sawNotBet = true;
            AppendNotABet(output.text(), options.format, lineNumber, text, parsed.error);
        } else if (const BetOutcome outcome = Evaluate(parsed.command);
                   parsed.command.draws && !outcome.answer.rejection) {
            const DrawsChecked checked = CheckDraws(parsed.command, drawFiles, err);
            if (!checked.error.empty()) {
                sawNotBet = true;
                AppendNotABet(output.text(), options.format, lineNumber, text, checked.error);
            } else {
                AppendDrawsAnswer(output.text(), options.format, lineNumber, text,
                                  ShowsEveryDraw(parsed.command), outcome, checked);
                // One issue of a draw file is one draw: one player's bets on it count together.
                if (player != nullptr && parsed.command.draws->issue &&
                    checked.checks.size() == 1) {
                    const std::string& issue = *parsed.command.draws->issue;
                    const bool ssq = engine::GameOf(parsed.command.bet) == engine::Game::Ssq;
                    player->outcome = outcome;
                    player->draw = PlayerDraw{std::string(ssq ? "ssq" : "qlc") + " issue " + issue,
                                              "第 " + issue + " 期"};
                    // The check's draw is copied, to outlive the file.
                    player->issue = std::make_unique<draws::Draw>(*checked.checks.front().draw);
                    player->checked = checked;
                    player->checked->checks.front().draw = player->issue.get();
                    player->everyDraw = true;
                }
            }
        } else {
            sawRejected = sawRejected || (outcome.answer.rejection && !outcome.answer.odds);
            AppendAnswer(output.text(), options.format, lineNumber, text, outcome);
            if (player != nullptr && !outcome.answer.rejection && !outcome.answer.odds) {
                if (std::optional<PlayerDraw> draw = PlayerDrawOf(parsed.command)) {
                    player->outcome = outcome;
                    player->draw = std::move(*draw);
                }
            }
        }
        EndAnswer(output.text(), options.format, lineNumber, start);
        if (player != nullptr) {
            player->lineNumber = lineNumber;
            player->input = text;
            player->written = output.text().substr(held);
            output.text().resize(held);
            continue;
        }
        if (!output.EndLine()) {
            return ReportFailure(err, Tr("cannot write the results"), output.errorNumber());
        }
    }
    if (input.failed()) {
        return ReportFailure(err, Tr("cannot read the bets"), errno);
    }
    AppendHeldLines(output.text(), options.format, heldLines);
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
