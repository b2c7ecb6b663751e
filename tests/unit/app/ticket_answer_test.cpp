// The ticket window's figures for real tickets against real draws, checked against an
// independent enumeration of the tickets each bet holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ticket_answer.h"
#include "engine/any_bet.h"
#include "tests/support/ticket_enumerator.h"

namespace kv::app::tests {
namespace {

struct Case {
    const char* form;
    const char* ticket;
    const char* draw;
};

std::vector<int> Ints(const std::vector<std::int32_t>& numbers) {
    return {numbers.begin(), numbers.end()};
}

// The enumeration's winning tickets per level for the ticket and draw as read.
kv::tests::TicketTally Enumerated(const engine::BetForm& form, const TicketGroups& g,
                                  const engine::AnyDraw& draw) {
    if (const auto* ssq = std::get_if<engine::SsqDraw>(&draw)) {
        const kv::tests::SsqDraw d{{ssq->reds.begin(), ssq->reds.end()}, ssq->blue};
        return form.bankersAndDrags
                   ? kv::tests::TallySsqTickets({Ints(g[0]), Ints(g[1]), Ints(g[2])}, d)
                   : kv::tests::TallySsqTickets({{}, Ints(g[0]), Ints(g[1])}, d);
    }
    const auto& qlc = std::get<engine::QlcDraw>(draw);
    const kv::tests::QlcDraw d{{qlc.basics.begin(), qlc.basics.end()}, qlc.special};
    return form.bankersAndDrags ? kv::tests::TallyQlcTickets({Ints(g[0]), Ints(g[1])}, d)
                                : kv::tests::TallyQlcTickets({{}, Ints(g[0])}, d);
}

TEST(TicketAnswerTest, EveryLevelWinsAsManyTicketsAsTheEnumerationFinds) {
    const Case cases[] = {
        {"ssq-fushi", "01 05 09 12 20 33 07 + 03 04", "01 05 09 12 20 30 + 04"},
        {"ssq-fushi", "01 02 03 04 05 06 07 08 09 10 + 01 02 03", "01 02 03 04 05 06 + 02"},
        {"ssq-dantuo", "(01 02) 03 04 05 06 07 + 03", "01 02 03 04 05 30 + 03"},
        {"ssq-dantuo", "(01 02 03 04 05) 06 07 08 + 01 16", "01 02 03 09 10 11 + 16"},
        {"qlc-fushi", "01 02 03 04 05 06 07 08 09", "01 02 03 04 05 06 10 + 09"},
        {"qlc-dantuo", "(01 02 03) 04 05 06 07 08 09", "01 02 04 05 06 07 20 + 03"},
        {"qlc-dantuo", "(01 02) 03 04 05 06 07 08", "01 02 03 04 05 06 09 + 08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ticket) + " against " + c.draw);
        const engine::BetForm& form = *engine::FindBetForm(c.form);
        const TicketReading ticket = ReadTicket(form, c.ticket);
        const DrawReading draw = ReadDrawText(form.game, c.draw);
        ASSERT_TRUE(ticket.Good()) << ticket.problem;
        ASSERT_TRUE(draw.draw) << draw.problem;
        TicketQuestion question;
        question.form = &form;
        question.groups = ticket.groups;
        question.draw = *draw.draw;
        const TicketResult result = CheckTicket(question);
        const kv::tests::TicketTally tally = Enumerated(form, ticket.groups, *draw.draw);
        ASSERT_FALSE(result.answer.rejection);
        EXPECT_EQ(result.answer.payout.tickets, tally.tickets);
        std::int64_t total = 0;
        const auto table = engine::PrizeTableOf(form.game);
        for (std::size_t level = 0; level < tally.levels.size(); ++level) {
            EXPECT_EQ(result.answer.payout.levels[level].tickets, tally.levels[level])
                << "level " << level + 1;
            total += std::int64_t{tally.levels[level]} * table[level].prize;
        }
        EXPECT_EQ(result.answer.payout.total, total);
        EXPECT_EQ(engine::TicketsOf(BoughtBet(form, ticket.groups)), tally.tickets);
    }
}

TEST(TicketAnswerTest, TheOptionsShowInWhatIsShownAndCopied) {
    const engine::BetForm& form = *engine::FindBetForm("ssq-fushi");
    const TicketReading ticket = ReadTicket(form, "01 05 09 12 20 33 07 + 03 04");
    const DrawReading draw = ReadDrawText(form.game, "01 05 09 12 20 30 + 04");
    TicketQuestion question;
    question.form = &form;
    question.groups = ticket.groups;
    question.draw = *draw.draw;
    question.multiple = 2;
    question.drawPrizes = {{1, 5000000}};
    question.fuyun = true;
    question.afterTax = true;
    const TicketResult result = CheckTicket(question);
    EXPECT_TRUE(result.copied.starts_with("共14注,2倍,￥56元\n命中\t红5+蓝1\n")) << result.copied;
    EXPECT_NE(result.copied.find("\n福运奖\t"), std::string::npos);
    EXPECT_NE(result.copied.find("\n个人所得税\t"), std::string::npos);
    // The first prize is the draw's own, the second still the reference figure.
    EXPECT_NE(result.shown.find("每注 ￥5000000元\t"), std::string::npos) << result.shown;
    EXPECT_NE(result.shown.find("每注 ￥223663元(参考)"), std::string::npos) << result.shown;
    // The chances as kelvora-calc --outcomes closes its answer, after tax too.
    std::vector<std::string> names;
    for (const auto& [name, value] : result.odds) {
        names.push_back(name);
    }
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "中奖概率");
    EXPECT_NE(std::find(names.begin(), names.end(), "每元期望奖金"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "税后期望奖金"), names.end());
}

}  // namespace
}  // namespace kv::app::tests
