/*
 * Runs the calculator from its arguments to its exit status. RunCalculator looks for help, then
 * the version, then a batch option, and takes anything else as a single bet. That bet passes
 * through ParseBetCommand and Evaluate and ends either in RunDrawsCommand or in one text or JSON
 * answer. StartBatch only turns the batch words into BatchOptions and leaves the input lines to
 * RunBatch. For what is written here, errno is set to 0 before the write and the stream is flushed
 * after it, so that Failure can give the reason of that very write.
 */
#include "cli/calculator.h"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch_run.h"
#include "cli/bet_command.h"
#include "cli/bet_outcome.h"
#include "cli/draws_run.h"
#include "cli/failure_text.h"
#include "cli/json_writer.h"
#include "cli/text_writer.h"
#include "cli/translation.h"
#include "engine/bet_forms.h"

namespace kv::cli {
namespace {

// The help in paragraphs, each translated on its own.
constexpr const char* kHelp[] = {
    MarkForTranslation(
        "Usage:\n"
        "  kelvora-calc ssq-fushi  --red N --red-hit N --blue N --blue-hit 0|1 [--json]\n"
        "  kelvora-calc ssq-dantuo --banker N --banker-hit N --drag N --drag-hit N --blue N "
        "--blue-hit 0|1 [--json]\n"
        "  kelvora-calc qlc-fushi  --bought N --basic-hit N --special-hit 0|1 [--json]\n"
        "  kelvora-calc qlc-dantuo --banker N --banker-hit N --drag N --drag-hit N --special-hit "
        "0|1 [--json]\n"
        "  kelvora-calc --batch [--json | --csv] [--strict]\n"
        "  kelvora-calc --help | --version\n"),

    MarkForTranslation(
        "Counts how many tickets of an SSQ (双色球) or QLC (七乐彩) compound (fushi) or\n"
        "banker-drag (dantuo) bet win each prize level, and the predicted prize money.\n"
        "The floating prizes (SSQ levels 1 and 2, QLC levels 1 to 3) are fixed reference\n"
        "figures, not the prizes of a real draw, unless --prize gives the draw's own.\n"),

    MarkForTranslation(
        "Every flag of a bet form is required, once, in any order, with a value in range:\n"
        "  ssq-fushi   --red 6-20  --red-hit 0-6  --blue 1-16  --blue-hit 0|1\n"
        "  ssq-dantuo  --banker 1-5  --banker-hit 0-5  --drag 1-19  --drag-hit 0-5\n"
        "              --blue 1-16  --blue-hit 0|1\n"
        "  qlc-fushi   --bought 7-20  --basic-hit 0-7  --special-hit 0|1\n"
        "  qlc-dantuo  --banker 1-6  --banker-hit 0-6  --drag 1-19  --drag-hit 0-7\n"
        "              --special-hit 0|1   (a special number hit is one of the drags)\n"
        "Full-width digits (０-９) are read as digits.\n"),

    MarkForTranslation(
        "Options of every form:\n"
        "  --red-numbers LIST, --blue-numbers LIST, --banker-numbers LIST,\n"
        "  --drag-numbers LIST, --numbers LIST\n"
        "                   the ticket's real numbers instead of the counts (\"01,5 09\")\n"
        "  --draw \"R R R R R R + B\" | \"N N N N N N N + S\"   the draw they are checked against\n"
        "  --multiple N     every ticket bought N times (1-99)\n"
        "  --prize LEVEL=YUAN   a draw's own prize for level 1 or 2 (QLC also 3)\n"
        "  --after-tax      adds 个人所得税 (20 percent of a total over 10000) and 税后奖金\n"
        "  --fuyun          SSQ: pays 福运奖 (3红, 5 yuan) while its special rule is in force\n"
        "  --special-in-banker  QLC banker-drag counts: the special number is a banker\n"
        "  --outcomes       bought counts only: every outcome of the draw, its chance and total\n"),

    MarkForTranslation(
        "Draw files, for a ticket by its numbers:\n"
        "  --draws FILE     the ticket against every draw of FILE: CSV with a header row\n"
        "                   (期号,开奖日期,红球1…红球6,蓝球 or 基本号1…基本号7,特别号, or\n"
        "                   issue,date,red1…,blue / basic1…,special; one column 红球 may hold\n"
        "                   all reds; 一等奖… or level1… the draw's own prizes; 福运奖) or the\n"
        "                   JSON of the official draw notices\n"
        "  --issue ISSUE    only that draw of FILE\n"
        "  --all            every draw, not only the draws won\n"
        "  --no-fuyun       SSQ: no 福运奖 in any draw (--fuyun: in every one; otherwise as\n"
        "                   the file says, or in issues 2026014 to 2026075)\n"
        "  --csv            one row per draw\n"
        "It lists the draws won, then 对奖 (draws checked), 中奖 (draws won), 投入 (the\n"
        "cost in every draw), 奖金 and 最佳 (the best draw). A file that cannot be read\n"
        "exits 1, one without a draw 2; a bad row is named and left out.\n"),

    MarkForTranslation(
        "Examples:\n"
        "  kelvora-calc ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1\n"
        "      8 red and 2 blue numbers bought, 5 red and the blue hit\n"
        "  kelvora-calc ssq-dantuo --banker 2 --banker-hit 2 --drag 6 --drag-hit 4 --blue 1 "
        "--blue-hit 1\n"
        "      2 red bankers and 6 red drags, both bankers and 4 drags hit\n"
        "  kelvora-calc qlc-fushi --bought 9 --basic-hit 5 --special-hit 1 --json\n"
        "      9 numbers bought, 5 basic numbers and the special number hit, as JSON\n"
        "  kelvora-calc qlc-dantuo --banker 3 --banker-hit 2 --drag 10 --drag-hit 3 "
        "--special-hit 1\n"
        "      3 bankers and 10 drags, 2 bankers, 3 drags and the special number hit\n"
        "  kelvora-calc ssq-fushi --red-numbers \"01 05 09 12 20 28 33\" --blue-numbers 7 "
        "--draw \"1 5 9 12 20 31 + 7\"\n"
        "      a ticket by its real numbers, checked against a draw\n"
        "  kelvora-calc qlc-fushi --bought 8 --outcomes --multiple 2\n"
        "      every outcome of the draw for 8 numbers bought twice, its chance and total\n"
        "  kelvora-calc --batch --csv < bets.txt > bets.csv\n"
        "      one bet a line, answered as a spreadsheet\n"),

    MarkForTranslation(
        "Output (UTF-8) is the summary line (tickets and cost), one line per prize level\n"
        "with name, condition, winning tickets, prize per ticket and money, then\n"
        "预测总奖金 and the total; fields are separated by tabs. With --json it is one\n"
        "JSON object instead:\n"
        "  {\"tickets\":T,\"cost\":C,\"levels\":[{\"level\":1,\"name\":\"一等奖\","
        "\"condition\":\"6红+1\",\n"
        "   \"prize\":7574662,\"tickets\":0,\"money\":0},...],\"total\":X}\n"
        "A bet whose hits no draw can give (more hits than numbers bought in a group,\n"
        "more hits in all than numbers drawn, a QLC special number with no number of\n"
        "its own left for it, all 16 blue numbers bought with the blue missed, or more\n"
        "numbers missed than a draw leaves undrawn) is rejected: the summary line and\n"
        "\"rejected: <reason>\", or {\"rejected\":true,\"reason\":\"...\",\"tickets\":T,"
        "\"cost\":C}.\n"),

    MarkForTranslation(
        "--batch reads one bet a line from standard input, written as above without\n"
        "the program name and without --json, with any of the options; a value with\n"
        "blanks goes in quotes (--draw \"1 2 3 4 5 6 + 7\"). It writes one line per\n"
        "input line in the same order: the JSON object with --json, its \"line\" first,\n"
        "otherwise the line number, the summary, then \"<level> <tickets> <money>\" per\n"
        "level and \"预测总奖金 <total>\", separated by tabs (with --outcomes only the\n"
        "chances and the expected return; --json gives every outcome). A line that is\n"
        "not a bet gives {\"line\":N,\"error\":\"...\"} or \"N<tab>error: ...\" and the run\n"
        "goes on. Blank lines, lines starting with # and a byte-order mark at the start\n"
        "of a line are skipped. Each answer goes out as soon as reading on would wait\n"
        "for more input, so a script may write a bet and await its answer. With --csv it writes a "
        "header, then one row per\n"
        "bet line: the line number, the input, tickets, cost, multiple, hits, each\n"
        "level's tickets and money, the total, tax and after tax, the four figures of\n"
        "--outcomes, and the error or \"rejected: <reason>\"; what a line did not ask\n"
        "for is left empty.\n"),

    MarkForTranslation(
        "--one-player, with --batch: the bets of one game on one draw (the same --draw,\n"
        "or the same --issue of a draw file)\n"
        "are one player's, whose prizes are taxed together: the tax is taken on their sum,\n"
        "each line shows its share, and a line 合计 for each draw gives the whole. The\n"
        "answers then come when the input ends.\n"),

    MarkForTranslation(
        "Exit status: 0 result, 3 rejected bet, 2 usage error, 1 when reading or\n"
        "writing fails. A batch run exits 0 unless reading or writing fails; with\n"
        "--strict it exits 2 if any line was not a bet, else 3 if any bet was rejected.\n"),
};

// errno is read at this point, so the caller has to set it to 0 before writing; otherwise the
// message could carry the reason of some older failure.
int Failure(std::ostream& err, std::string_view what) {
    return ReportFailure(err, what, errno);
}

// Writes the complaint and the pointer to the help, and returns the usage status so that a caller
// can refuse with a single return.
int UsageError(std::ostream& err, std::string_view message) {
    err << "kelvora-calc: " << message << '\n' << Tr("Try 'kelvora-calc --help'.") << '\n';
    return kExitUsage;
}

// Used for two decisions: RunCalculator asks whether the first word leads to StartBatch, and
// StartBatch asks which words it may take. --json or --csv in first place therefore gets there
// without --batch too, and is answered with a hint.
bool IsBatchOption(std::string_view arg) {
    return arg == "--batch" || arg == "--json" || arg == "--csv" || arg == "--strict" ||
           arg == "--one-player";
}

// "--batch" with any of --json, --csv and --strict, each once and in any order.
int StartBatch(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
               std::ostream& err, bool lineBuffered, InputWouldWait inputWouldWait) {
    // RunCalculator calls this only when args[0] is a batch option, so args is not empty and
    // args[0] can be named in the messages.
    if (std::find(args.begin(), args.end(), "--batch") == args.end()) {
        // An option typed before a single bet rather than after it.
        const auto form = std::find_if(args.begin(), args.end(), [](std::string_view arg) {
            // Looks for a form anywhere among the words: "--json ssq-fushi --red 8" is answered
            // with the advice to write "kelvora-calc ssq-fushi … --json".
            return engine::FindBetForm(arg) != nullptr;
        });
        if (form != args.end() && args[0] != "--strict") {
            return UsageError(
                err, Fill(Tr("{1} goes after the bet: kelvora-calc {2} … {1}"), {args[0], *form}));
        }
        return UsageError(err, args[0] == "--json"
                                   ? Tr("--json goes after a bet (kelvora-calc ssq-fushi … --json) "
                                        "or with --batch")
                                   : Tr("--csv, --strict and --one-player belong to --batch"));
    }
    BatchOptions options;
    options.lineBuffered = lineBuffered;
    options.inputWouldWait = inputWouldWait;
    bool batch = false, json = false, csv = false;
    for (const auto arg : args) {
        // Binds to the mark of this very option, two of which are fields of the options
        // themselves, so one test refuses a repeat of any of them. An unknown word also lands on
        // options.strict, but it is refused below before the mark is set.
        bool& seen = arg == "--batch"        ? batch
                     : arg == "--json"       ? json
                     : arg == "--csv"        ? csv
                     : arg == "--one-player" ? options.onePlayer
                                             : options.strict;
        // This also catches a bet typed after --batch: in "--batch --json ssq-fushi" the third
        // word is no batch option, and the message says that a single bet starts with its form.
        if (!IsBatchOption(arg) || seen) {
            return UsageError(
                err,
                Tr("--batch takes only --json or --csv, --strict and --one-player; a single bet "
                   "starts with its form"));
        }
        seen = true;
    }
    // Each of the two is allowed by itself and they may come in any order, so the clash can be
    // seen only after the loop.
    if (json && csv) {
        return UsageError(err, Tr("--batch takes --json or --csv, not both"));
    }
    // With neither --json nor --csv the answers are plain text.
    options.format = json ? BatchFormat::Json : csv ? BatchFormat::Csv : BatchFormat::Plain;
    return RunBatch(options, in, out, err);
}

}  // namespace

int RunCalculator(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err, bool lineBuffered, InputWouldWait inputWouldWait) {
    // The tests of args[0] further down rely on this one.
    if (args.empty()) {
        return UsageError(err, Tr("expected a bet form, --batch, --help or --version"));
    }
    // Every word is looked at before any is parsed, so --help wins wherever it stands, even after
    // a faulty bet or among batch options.
    for (const auto arg : args) {
        if (arg == "--help" || arg == "-h") {
            errno = 0;
            for (std::size_t i = 0; i < std::size(kHelp); ++i) {
                // Each paragraph ends with its own line break, so the one added in front of all
                // but the first leaves a blank line between them.
                out << (i == 0 ? "" : "\n") << Tr(kHelp[i]);
            }
            // A buffered write may fail only when it is flushed, and an earlier failed write
            // leaves the stream in its failed state, so this one test covers the whole output.
            return out.flush() ? kExitResult : Failure(err, Tr("cannot write the help"));
        }
    }
    // Unlike --help, this counts only as the first word, and it must stand alone.
    if (args[0] == "--version") {
        if (args.size() > 1) {
            return UsageError(err, Tr("--version takes no other arguments"));
        }
        errno = 0;
        out << "kelvora-calc " << KELVORA_VERSION << '\n';
        return out.flush() ? kExitResult : Failure(err, Tr("cannot write the version"));
    }
    // The first word alone decides. "--json ssq-fushi" goes to StartBatch, while "ssq-fushi …
    // --json" goes on as a single bet that is answered in JSON.
    if (IsBatchOption(args[0])) {
        return StartBatch(args, in, out, err, lineBuffered, inputWouldWait);
    }
    // --csv on a bet belongs to a draw file: one row per draw.
    std::vector<std::string_view> words(args.begin(), args.end());
    // Takes every --csv out of the copy and tells whether there was one. The bet parser has no
    // such option and would report it as unknown.
    const bool csv = std::erase(words, "--csv") > 0;
    // JSON is allowed here because a single bet carries its own output format, whereas in a batch
    // it is chosen for the whole run.
    const ParsedBet parsed = ParseBetCommand(words, true);
    if (!parsed.IsBet()) {
        return UsageError(err, parsed.error);
    }
    const BetCommand& command = parsed.command;
    // --csv needs a draw file and excludes --json. The wording depends on --json first, so a bet
    // with both is told about the clash even when it has no draw file.
    if (csv && (!command.draws || command.json)) {
        return UsageError(err, command.json ? Tr("give --json or --csv, not both")
                                            : Tr("--csv belongs to --batch or --draws FILE"));
    }
    const BetOutcome outcome = Evaluate(command);
    // For a bet with a draw file, Evaluate drops any rejection except the one for a bet that fills
    // no ticket. Such a bet skips the draws and is answered below with its reason, like any other
    // rejected bet.
    if (command.draws && !outcome.answer.rejection) {
        return RunDrawsCommand(command, outcome, csv, out, err);
    }
    // The answer is put together in full before anything is written, so errno, cleared just before
    // the write, is not touched by the formatting.
    std::string answer;
    if (command.json) {
        AppendJson(answer, outcome);
        answer += '\n';
    } else {
        AppendText(answer, outcome, TextLayout::Table);
    }
    errno = 0;
    out << answer;
    if (!out.flush()) {
        return Failure(err, Tr("cannot write the result"));
    }
    // The condition reads as (no rejection or odds present). A list of outcomes counts as a result
    // even if the bet carries a rejection. Evaluate removes the odds when no ticket is filled: one
    // banker and one drag in ssq-dantuo make 2 red numbers where a ticket needs 6, so that bet
    // ends with the rejected status even with --outcomes.
    return !outcome.answer.rejection || outcome.answer.odds ? kExitResult : kExitRejected;
}

}  // namespace kv::cli
