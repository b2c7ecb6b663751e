/*
 * Builds the ticket window's Chinese lines for a draw file from values already read and checked,
 * keeping no state of its own. One helper pads the numbers to two digits, and the list entry
 * reuses the draw field's text so that both show a draw alike. The all-draws answer goes once
 * through the checks and relies on a summary made from the same checks in the same order.
 */
#include "app/ticket_draws.h"

#include "engine/answer_text.h"
#include "engine/format_text.h"
#include "engine/hits_text.h"

namespace kv::app {
namespace {

std::string TwoDigits(std::int32_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

std::string DrawNumbersText(const draws::Draw& draw) {
    std::string text;
    for (const std::int32_t number : draw.numbers) {
        text += TwoDigits(number) + ' ';
    }
    return text + "+ " + TwoDigits(draw.extra);
}

std::string DrawChoiceText(const draws::Draw& draw) {
    return draw.issue + "  " + (draw.date.empty() ? "" : draw.date + "  ") + DrawNumbersText(draw);
}

std::string DrawProblemText(const std::string& fileName, const draws::DrawProblem& problem) {
    std::string text = fileName;
    if (problem.line > 0) {
        text += " 第 " + std::to_string(problem.line) + " 行";
    }
    return text + "：" +
           draws::DescribeDrawProblem(problem, draws::ChineseDrawFaultPattern(problem.fault));
}

std::string AllDrawsText(std::span<const draws::DrawCheck> checks,
                         const draws::CheckSummary& summary, bool afterTax, std::size_t listed) {
    std::string text = "对奖 " + std::to_string(summary.draws) + " 期，中奖 " +
                       std::to_string(summary.winningDraws) + " 期\n";
    text += "每期都买共投入 " + engine::FormatMoney(summary.cost) + "，奖金 " +
            engine::FormatMoney(summary.won);
    if (afterTax) {
        text += "，税后 " + engine::FenText(summary.wonAfterTaxFen);
    }
    text += '\n';
    if (!summary.best) {
        return text + "没有一期中奖\n";
    }
    // best is an index into checks, so the summary must come from this very span.
    const draws::DrawCheck& best = checks[*summary.best];
    text += "最佳：第 " + best.draw->issue + " 期 " + engine::FormatMoney(best.payout.total) + '\n';
    text += "中奖的各期：\n";
    std::size_t shown = 0;
    for (const draws::DrawCheck& check : checks) {
        if (check.payout.total <= 0) {
            continue;
        }
        // Tested before a winner is printed, so the closing line appears only when one more is
        // left: with 15 winners and 12 listed, the 13th gives 还有 3 期.
        if (shown == listed) {
            text += "……还有 " + std::to_string(summary.winningDraws - shown) + " 期\n";
            break;
        }
        ++shown;
        text += check.draw->issue + "  " + check.draw->date + "  " + engine::HitsText(check.hits) +
                "  " + engine::FormatMoney(check.payout.total) + '\n';
    }
    return text;
}

}  // namespace kv::app
