#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/bet_command.h"
#include "cli/bet_outcome.h"
#include "draws/draw_file.h"
#include "draws/ticket_check.h"

namespace kv::cli {

// The draw files of a run, each read once: a batch checks many tickets against one file.
class DrawFiles {
public:
    // The file, read now or before; its bad rows are written to `err` when it is read.
    const draws::DrawFile& Load(const std::string& path, std::ostream& err);

private:
    std::string path_;
    std::unique_ptr<draws::DrawFile> file_;
};

// A command's ticket against the draws of its file: the checks, or the message and exit
// status of a file that cannot serve.
struct DrawsChecked {
    std::vector<draws::DrawCheck> checks;
    draws::CheckSummary summary;
    std::string error;
    int status = 0;
};
DrawsChecked CheckDraws(const BetCommand& command, DrawFiles& files, std::ostream& err);

// Whether the answer shows draws without a win too: --all, or the one draw of --issue.
bool ShowsEveryDraw(const BetCommand& command);

// The whole answer to a command with --draws, in text, JSON or CSV; returns the exit status.
// `outcome` is the command's own answer: the ticket's size and the options.
int RunDrawsCommand(const BetCommand& command, const BetOutcome& outcome, bool csv,
                    std::ostream& out, std::ostream& err);

// "FILE:LINE: what", "FILE: what" for a problem of the file as a whole.
std::string DrawProblemText(const std::string& path, const draws::DrawProblem& problem);

}  // namespace kv::cli
