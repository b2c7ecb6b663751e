#include "cli/calculator.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/bet_command.h"
#include "cli/bet_outcome.h"
#include "cli/result_text.h"

namespace kv::calc {
namespace {

constexpr std::string_view kHelp =
    R"(Usage:
  kelvora-calc ssq-fushi  --red N --red-hit N --blue N --blue-hit 0|1 [--json]
  kelvora-calc ssq-dantuo --banker N --banker-hit N --drag N --drag-hit N --blue N --blue-hit 0|1 [--json]
  kelvora-calc qlc-fushi  --bought N --basic-hit N --special-hit 0|1 [--json]
  kelvora-calc qlc-dantuo --banker N --banker-hit N --drag N --drag-hit N --special-hit 0|1 [--json]
  kelvora-calc --batch [--json]
  kelvora-calc --help | --version

Counts how many tickets of an SSQ (双色球) or QLC (七乐彩) compound (fushi) or
banker-drag (dantuo) bet win each prize level, and the predicted prize money.

Every flag of a bet form is required, once, in any order, with a value in range:
  ssq-fushi   --red 6-20  --red-hit 0-6  --blue 1-16  --blue-hit 0|1
  ssq-dantuo  --banker 1-5  --banker-hit 0-5  --drag 1-19  --drag-hit 0-5
              --blue 1-16  --blue-hit 0|1
  qlc-fushi   --bought 7-20  --basic-hit 0-7  --special-hit 0|1
  qlc-dantuo  --banker 1-6  --banker-hit 0-6  --drag 1-19  --drag-hit 0-7
              --special-hit 0|1   (a special number hit is one of the drags)

Output (UTF-8) is the summary line (tickets and cost), one line per prize level
with name, condition, winning tickets, prize per ticket and money, then
预测总奖金 and the total; fields are separated by tabs. With --json it is one
JSON object instead:
  {"tickets":T,"cost":C,"levels":[{"level":1,"name":"一等奖","condition":"6红+1",
   "prize":7574662,"tickets":0,"money":0},...],"total":X}
A banker-drag bet whose hits no draw can give (more hits than numbers bought
in a group, more hits in all than numbers drawn, or a QLC special number with
no drag left for it) is rejected: the summary line and "rejected: <reason>",
or {"rejected":true,"reason":"...","tickets":T,"cost":C}.

--batch reads one bet a line from standard input, written as above without
the program name and without --json, and writes one line per input line in
the same order: the JSON object with --json, otherwise the summary, then
"<level> <tickets> <money>" per level and "预测总奖金 <total>", separated by
tabs. A line that is not a bet gives {"error":"..."} or "error: ..." and the
run goes on.

Exit status: 0 result, 3 rejected bet, 2 usage error, 1 when reading or
writing fails. A batch run exits 0 unless reading or writing fails.
)";

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

int Failure(std::ostream& err, std::string_view what) {
    err << "kelvora-calc: " << what << '\n';
    return kExitFailure;
}

int UsageError(std::ostream& err, std::string_view message) {
    err << "kelvora-calc: " << message << "\nTry 'kelvora-calc --help'.\n";
    return kExitUsage;
}

int RunBatch(bool json, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto words = SplitWords(line);
        const ParsedBet parsed = words.empty()
                                     ? ParsedBet{std::nullopt, "empty line: expected a bet"}
                                     : ParseBetCommand(words, false);
        if (!parsed.command) {
            out << (json ? JsonError(parsed.error) : "error: " + parsed.error) << '\n';
        } else {
            const BetOutcome outcome = Evaluate(parsed.command->bet);
            out << (json ? JsonResult(outcome) : PlainResultLine(outcome)) << '\n';
        }
        if (!out) {
            return Failure(err, "cannot write the results");
        }
    }
    if (in.bad()) {
        return Failure(err, "cannot read the bets");
    }
    if (!out.flush()) {
        return Failure(err, "cannot write the results");
    }
    return kExitResult;
}

}  // namespace

int RunCalculator(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    if (args.empty()) {
        return UsageError(err, "expected a bet form, --batch, --help or --version");
    }
    for (const auto arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kHelp;
            return out.flush() ? kExitResult : Failure(err, "cannot write the help");
        }
    }
    if (args[0] == "--version") {
        if (args.size() > 1) {
            return UsageError(err, "--version takes no other arguments");
        }
        out << "kelvora-calc " << KELVORA_VERSION << '\n';
        return out.flush() ? kExitResult : Failure(err, "cannot write the version");
    }
    if (args[0] == "--batch" || args[0] == "--json") {
        const bool json = args[0] == "--json" || (args.size() > 1 && args[1] == "--json");
        const bool batch = args[0] == "--batch" || (args.size() > 1 && args[1] == "--batch");
        if (!batch || args.size() != (json ? 2u : 1u)) {
            return UsageError(err, "--batch takes only --json; a single bet starts with its form");
        }
        return RunBatch(json, in, out, err);
    }
    const ParsedBet parsed = ParseBetCommand(args, true);
    if (!parsed.command) {
        return UsageError(err, parsed.error);
    }
    const BetOutcome outcome = Evaluate(parsed.command->bet);
    out << (parsed.command->json ? JsonResult(outcome) + "\n" : PlainResult(outcome));
    if (!out.flush()) {
        return Failure(err, "cannot write the result");
    }
    return outcome.breakdown ? kExitResult : kExitRejected;
}

}  // namespace kv::calc
