// Tickets and draws as a player types them in the ticket window, and what is said when
// they are wrong.
#include <gtest/gtest.h>

#include "app/ticket_text.h"

namespace kv::app::tests {
namespace {

using Groups = TicketGroups;

const engine::BetForm& Form(const char* name) {
    return *engine::FindBetForm(name);
}

TEST(TicketTextTest, ReadsWhatKelvoraCalcTakesAndWritesItBack) {
    struct Case {
        const char* form;
        const char* typed;
        Groups groups;
        const char* written;
    } cases[] = {
        {"ssq-fushi",
         "01 05 09 12 20 33 07 + 03 04",
         {{1, 5, 9, 12, 20, 33, 7}, {3, 4}},
         "01 05 09 12 20 33 07 + 03 04"},
        {"ssq-fushi",
         "１,５，9、12　20 33 7＋3",
         {{1, 5, 9, 12, 20, 33, 7}, {3}},
         "01 05 09 12 20 33 07 + 03"},
        {"ssq-dantuo",
         "(01 02) 03 04 05 06 07 + 03",
         {{1, 2}, {3, 4, 5, 6, 7}, {3}},
         "(01 02) 03 04 05 06 07 + 03"},
        {"ssq-dantuo",
         " （1,2）3 4 5 6 7+3 16",
         {{1, 2}, {3, 4, 5, 6, 7}, {3, 16}},
         "(01 02) 03 04 05 06 07 + 03 16"},
        {"qlc-fushi",
         "01 02 03 04 05 06 07 30",
         {{1, 2, 3, 4, 5, 6, 7, 30}},
         "01 02 03 04 05 06 07 30"},
        {"qlc-dantuo",
         "(1 2 3) 4 5 6 7 8 9",
         {{1, 2, 3}, {4, 5, 6, 7, 8, 9}},
         "(01 02 03) 04 05 06 07 08 09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TicketReading reading = ReadTicket(Form(c.form), c.typed);
        EXPECT_EQ(reading.problem, "");
        EXPECT_EQ(reading.groups, c.groups);
        EXPECT_EQ(TicketText(Form(c.form), c.groups), c.written);
        EXPECT_EQ(ReadTicket(Form(c.form), c.written).groups, c.groups);
    }
    EXPECT_EQ(TicketText(Form("ssq-dantuo"), Groups{{}, {}, {}}), "");
}

TEST(TicketTextTest, SaysWhatIsWrongAndKeepsWhatReads) {
    struct Case {
        const char* form;
        const char* typed;
        const char* problem;
        Groups groups;  // what the grids still show
    } cases[] = {
        {"ssq-fushi", "01 05 09 12 20 34 + 03", "红球号码应在 01 到 33 之间，而不是 34", {{}, {3}}},
        {"ssq-fushi", "01 05 09 12 20 05 + 03", "红球号码 05 重复了", {{}, {3}}},
        {"ssq-fushi",
         "01 05 09 12 20 + 03",
         "红球要 6 到 20 个号码，现在是 5 个",
         {{1, 5, 9, 12, 20}, {3}}},
        {"ssq-fushi", "01 05 09 12 20 33", "红球和蓝球之间要有“+”", {{1, 5, 9, 12, 20, 33}, {}}},
        {"ssq-fushi", "01 05 09 12 20 3a + 03", "红球里的“a”不是号码", {{}, {3}}},
        {"ssq-fushi", "01 02 03 04 05 06 + 1 + 2", "只能有一个“+”", {{1, 2, 3, 4, 5, 6}, {}}},
        {"ssq-dantuo",
         "(01 02) 02 03 04 05 06 + 01",
         "02 既是胆码又是拖码",
         {{1, 2}, {2, 3, 4, 5, 6}, {1}}},
        {"ssq-dantuo",
         "01 02 03 04 05 06 07 + 01",
         "胆码要写在最前面的括号里，如 (01 02) 03 04 05 06",
         {{}, {1, 2, 3, 4, 5, 6, 7}, {1}}},
        {"qlc-fushi",
         "01 02 03 04 05 06",
         "号码要 7 到 20 个号码，现在是 6 个",
         {{1, 2, 3, 4, 5, 6}}},
        {"qlc-fushi", "01 02 03 04 05 06 07 + 08", "七乐彩的号码不用“+”", {{1, 2, 3, 4, 5, 6, 7}}},
        {"qlc-dantuo",
         "(01 02 03 04 05 06 07) 08",
         "胆码要 1 到 6 个号码，现在是 7 个",
         {{1, 2, 3, 4, 5, 6, 7}, {8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TicketReading reading = ReadTicket(Form(c.form), c.typed);
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_EQ(reading.groups, c.groups);
    }
}

TEST(TicketTextTest, ReadsADrawAndSaysWhatIsWrongWithOne) {
    struct Case {
        engine::Game game;
        const char* typed;
        const char* problem;
        std::vector<std::int32_t> main, extra;
    } cases[] = {
        {engine::Game::Ssq, "01 05 09 12 20 30 + 04", "", {1, 5, 9, 12, 20, 30}, {4}},
        {engine::Game::Ssq,
         "01 05 09 12 20 + 04",
         "开奖号码要 6 个红球 + 1 个蓝球，现在是 5 个 + 1 个",
         {1, 5, 9, 12, 20},
         {4}},
        {engine::Game::Ssq,
         "01 05 09 12 20 30 + 17",
         "开奖蓝球号码应在 01 到 16 之间，而不是 17",
         {1, 5, 9, 12, 20, 30},
         {}},
        {engine::Game::Ssq,
         "01 05 09 12 20 30 04",
         "开奖号码要写成 6 个红球 + 1 个蓝球，中间一个“+”",
         {1, 5, 9, 12, 20, 30, 4},
         {}},
        {engine::Game::Qlc, "01 02 04 05 06 07 20 + 03", "", {1, 2, 4, 5, 6, 7, 20}, {3}},
        {engine::Game::Qlc,
         "01 02 04 05 06 07 20 + 07",
         "特别号 07 也是基本号",
         {1, 2, 4, 5, 6, 7, 20},
         {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const DrawReading reading = ReadDrawText(c.game, c.typed);
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_EQ(reading.draw.has_value(), *c.problem == '\0');
        EXPECT_EQ(reading.main, c.main);
        EXPECT_EQ(reading.extra, c.extra);
    }
    EXPECT_EQ(DrawText({1, 5, 9, 12, 20, 30}, {4}), "01 05 09 12 20 30 + 04");
    EXPECT_EQ(DrawText({}, {}), "");
}

}  // namespace
}  // namespace kv::app::tests
