// The ticket window's texts for a draw file: a draw as the list of the file's draws shows it
// and as the draw field takes it, what is wrong with a file, and the answer of 全部对奖.
#pragma once

#include <span>
#include <string>

#include "draws/draw_file.h"
#include "draws/ticket_check.h"

namespace kv::app {

// "2024001  2024-01-02  06 13 19 22 27 31 + 05"
std::string DrawChoiceText(const draws::Draw& draw);
// "06 13 19 22 27 31 + 05"
std::string DrawNumbersText(const draws::Draw& draw);
// "ssq.csv 第 3 行：…", or without the line for the file as a whole.
std::string DrawProblemText(const std::string& fileName, const draws::DrawProblem& problem);

// The summary of a ticket over all the draws, then the draws it won (at most `listed` of
// them, and how many more), one a line.
std::string AllDrawsText(std::span<const draws::DrawCheck> checks,
                         const draws::CheckSummary& summary, bool afterTax,
                         std::size_t listed = 12);

}  // namespace kv::app
