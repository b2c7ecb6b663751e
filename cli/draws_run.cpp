/*
 * Checks a ticket against a draw file and prints the answer. CheckDraws gets the file from
 * DrawFiles, tests that it suits the bet, narrows it to one issue if asked, and returns either the
 * checks or an error text with an exit status. RunDrawsCommand reports that error or writes the
 * answer in one of three forms.
 */
#include "cli/draws_run.h"

#include <cerrno>
#include <ostream>

#include "cli/calculator.h"
#include "cli/draws_answer.h"
#include "cli/failure_text.h"
#include "cli/translation.h"
#include "engine/bet_forms.h"

namespace kv::cli {
namespace {

std::string_view GameName(engine::Game game) {
    return game == engine::Game::Ssq ? "SSQ (双色球)" : "QLC (七乐彩)";
}

}  // namespace

std::string DrawProblemText(const std::string& path, const draws::DrawProblem& problem) {
    std::string text = path;
    if (problem.line > 0) {
        text += ':' + std::to_string(problem.line);
    }
    // Only a pointer reaches Tr, without the length, so each pattern must end in a NUL.
    return text + ": " +
           draws::DescribeDrawProblem(problem, Tr(draws::DrawFaultPattern(problem.fault).data()));
}

const draws::DrawFile& DrawFiles::Load(const std::string& path, std::ostream& err) {
    // The same path again is answered from memory, without repeating the warnings below. Another
    // path frees the file held, and with it any reference returned earlier.
    if (file_ && path_ == path) {
        return *file_;
    }
    path_ = path;
    file_ = std::make_unique<draws::DrawFile>(draws::ReadDrawFile(path));
    for (const draws::DrawProblem& row : file_->badRows) {
        err << "kelvora-calc: " << DrawProblemText(path, row) << Tr("; the row is left out")
            << '\n';
    }
    return *file_;
}

bool ShowsEveryDraw(const BetCommand& command) {
    // command.draws must be set. A single issue is shown even if it won nothing, or the answer
    // would list no draw.
    return command.options.allDraws || command.draws->issue.has_value();
}

DrawsChecked CheckDraws(const BetCommand& command, DrawFiles& files, std::ostream& err) {
    const DrawsRequest& request = *command.draws;
    const draws::DrawFile& file = files.Load(request.file, err);
    DrawsChecked checked;
    // Tested before the game and the draws are used. A file that can't be read is a failure; other
    // faults count as wrong usage.
    if (file.fault) {
        checked.error = DrawProblemText(request.file, *file.fault);
        checked.status = draws::IsReadFault(file.fault->fault) ? kExitFailure : kExitUsage;
        return checked;
    }
    const engine::BetForm& form = engine::FormOf(command.bet);
    if (file.game != form.game) {
        checked.error = Fill(Tr("{1} holds draws of {2}; {3} takes draws of {4}"),
                             {request.file, GameName(file.game), form.name, GameName(form.game)});
        checked.status = kExitUsage;
        return checked;
    }
    std::span<const draws::Draw> drawn = file.draws;
    if (request.issue) {
        const draws::Draw* draw = draws::FindIssue(file, *request.issue);
        if (draw == nullptr) {
            checked.error =
                Fill(Tr("{1} holds no draw of issue {2}"), {request.file, *request.issue});
            checked.status = kExitUsage;
            return checked;
        }
        // A view of one draw inside the loaded file, not a copy.
        drawn = std::span(draw, 1);
    }
    const BetOptions& options = command.options;
    draws::CheckRules rules;
    rules.multiple = options.rules.multiple;
    // With neither option set, rules.fuyun keeps the default of CheckRules instead of being forced
    // to false.
    if (options.rules.fuyun || options.noFuyun) {
        rules.fuyun = options.rules.fuyun;
    }
    checked.checks = draws::CheckTicket(form, request.ticket, drawn, rules);
    checked.summary = draws::Summarise(checked.checks);
    return checked;
}

int RunDrawsCommand(const BetCommand& command, const BetOutcome& outcome, bool csv,
                    std::ostream& out, std::ostream& err) {
    // Declared here so that the loaded draws outlive the writing of the answer.
    DrawFiles files;
    const DrawsChecked checked = CheckDraws(command, files, err);
    if (!checked.error.empty()) {
        err << "kelvora-calc: " << checked.error << '\n';
        return checked.status;
    }
    // Holds a view of checked and a pointer to outcome, so both must outlive it.
    DrawsAnswer answer{checked.checks, checked.summary, &outcome, ShowsEveryDraw(command)};
    std::string text;
    if (command.json) {
        AppendDrawsJson(text, answer);
        // Only the JSON form comes without its own line end. JSON wins if csv is set too.
        text += '\n';
    } else if (csv) {
        AppendDrawsCsv(text, answer);
    } else {
        text = DrawsText(answer);
    }
    // Cleared so that a failure reports the errno of this write, not an older one; the flush
    // brings out errors that buffering would hide.
    errno = 0;
    out << text;
    if (!out.flush()) {
        return ReportFailure(err, Tr("cannot write the result"), errno);
    }
    return kExitResult;
}

}  // namespace kv::cli
