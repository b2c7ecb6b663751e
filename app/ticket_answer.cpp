/*
 * Turns one ticket question into the engine's answer and the two texts made from it. CheckTicket
 * matches the ticket's groups with the draw once, then has the engine answer that same bet twice,
 * plainly and with the odds switched on. The plain answer feeds both texts; the second serves only
 * for its odds, which are read back out of the writer's text. The functions keep no state between
 * calls.
 */
#include "app/ticket_answer.h"

#include <algorithm>

#include "engine/answer_text.h"
#include "engine/format_text.h"
#include "engine/hits_text.h"

namespace kv::app {
namespace {

// Leaves odds as the engine sets it; CheckTicket switches it on in a copy.
engine::BetQuestion QuestionOf(const TicketQuestion& t) {
    engine::BetQuestion q;
    q.rules.multiple = t.multiple;
    q.rules.fuyun = t.fuyun;
    q.rules.drawPrizes = t.drawPrizes;
    q.afterTax = t.afterTax;
    return q;
}

std::string_view Reason(const engine::BetAnswer& answer) {
    return answer.rejection ? engine::ChineseRejection(*answer.rejection) : std::string_view();
}

// The closing figures of the odds, taken from the writer's one-line layout:
// the summary, then "name value" fields separated by tabs.
std::vector<std::pair<std::string, std::string>> OddsFields(const engine::BetAnswer& answer) {
    std::string line;
    engine::AppendAnswerText(line, answer, engine::TextShown{}, engine::TextLayout::Line,
                             Reason(answer));
    std::vector<std::pair<std::string, std::string>> fields;
    // What stands before the first tab is the summary and is passed over.
    std::size_t start = line.find('\t');
    while (start != std::string::npos) {
        // For the last field end is npos; substr cuts the huge count to the rest of the line, and
        // the loop stops.
        const std::size_t end = line.find('\t', start + 1);
        const std::string field = line.substr(start + 1, end - start - 1);
        // Only the first space splits, so "a b c" gives "a" and "b c".
        const std::size_t space = field.find(' ');
        if (space != std::string::npos) {
            fields.emplace_back(field.substr(0, space), field.substr(space + 1));
        }
        start = end;
    }
    return fields;
}

std::string ShownText(const engine::BetAnswer& answer,
                      const std::vector<std::pair<std::string, std::string>>& odds) {
    const engine::BetPayout& paid = answer.payout;
    std::string text = engine::FormatSummary(
        paid.tickets, paid.multiple != 1 ? std::optional(paid.multiple) : std::nullopt);
    // A rejected bet shows its summary and the reason, with no payout or odds.
    if (answer.rejection) {
        return text + "\n" + std::string(Reason(answer)) + "\n";
    }
    text += "    命中 " + engine::HitsText(answer.bet) + "\n";
    for (const engine::LevelPayout& row : paid.levels) {
        const bool reference = std::find(paid.referenceLevels.begin(), paid.referenceLevels.end(),
                                         row.level.level) != paid.referenceLevels.end();
        text += std::string(row.level.name) + "\t" + engine::FormatTickets(row.tickets) +
                "\t每注 " + engine::FormatMoney(row.level.prize) + (reference ? "(参考)" : "") +
                "\t" + engine::FormatMoney(row.money) + "\n";
    }
    text += "预测总奖金 " + engine::FormatMoney(paid.total);
    if (answer.taxed) {
        text += "    个人所得税 " + engine::FenText(answer.taxed->taxFen) + "    税后奖金 " +
                engine::FenText(answer.taxed->keptFen);
    }
    // The bet's chances whatever the draw, two figures to a line.
    text += "\n这注投注不论开奖号码：";
    // Even indexes open a line: five odds make lines of two, two and one.
    for (std::size_t i = 0; i < odds.size(); ++i) {
        text += (i % 2 == 0 ? "\n" : "    ") + odds[i].first + " " + odds[i].second;
    }
    return text + "\n";
}

}  // namespace

// The empty draw must be of the form's own game, so its type follows form.game.
engine::AnyBet BoughtBet(const engine::BetForm& form, const TicketGroups& groups) {
    // A draw of no numbers hits nothing: the bet keeps only its bought counts.
    const engine::AnyDraw none = form.game == engine::Game::Ssq
                                     ? engine::AnyDraw(engine::SsqDraw{})
                                     : engine::AnyDraw(engine::QlcDraw{});
    return form.hitsOf(engine::TicketNumbersOf(groups), none);
}

// question.form must be set: it is null by default and is dereferenced at once.
TicketResult CheckTicket(const TicketQuestion& question) {
    TicketResult result;
    const engine::AnyBet bet =
        question.form->hitsOf(engine::TicketNumbersOf(question.groups), question.draw);
    const engine::BetQuestion asked = QuestionOf(question);
    result.answer = engine::AnswerBet(bet, asked);
    // A second question keeps the odds out of result.answer and so out of the copied text.
    engine::BetQuestion oddsAsked = asked;
    oddsAsked.odds = true;
    result.odds = OddsFields(engine::AnswerBet(bet, oddsAsked));
    const engine::TextShown shown{
        .multiple = question.multiple != 1, .hits = true, .afterTax = question.afterTax};
    engine::AppendAnswerText(result.copied, result.answer, shown, engine::TextLayout::Table,
                             Reason(result.answer));
    result.shown = ShownText(result.answer, result.odds);
    return result;
}

}  // namespace kv::app
