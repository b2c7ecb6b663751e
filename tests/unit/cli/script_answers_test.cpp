// What scripts lean on: a bet of no ticket is rejected everywhere, a bet above the
// single-ticket limit says so, the odds after tax have names of their own beside those
// before, the reference levels come with --outcomes too, amounts after tax have one form,
// and an option before the bet is named for what it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/json_reader.h"
#include "tests/unit/cli/calc_in_process.h"

namespace kv::cli::tests {
namespace {

// Bankers plus drags must fill a ticket: 6 reds for ssq, 7 numbers for qlc. Each command falls
// short, as 2 + 3 = 5 or 1 + 5 = 6 do, whether the bet comes with hit counts, --outcomes, a draw
// or a draw file.
TEST(ScriptAnswers, ABetOfNoTicketIsRejectedInEveryForm) {
    const std::vector<std::string> commands = {
        "ssq-dantuo --banker 1 --banker-hit 0 --drag 1 --drag-hit 0 --blue 1 --blue-hit 0",
        "ssq-dantuo --banker 2 --banker-hit 0 --drag 3 --drag-hit 0 --blue 2 --blue-hit 0 --json",
        "qlc-dantuo --banker 3 --banker-hit 0 --drag 3 --drag-hit 0 --special-hit 0",
        "ssq-dantuo --banker 1 --drag 1 --blue 1 --outcomes",
        "qlc-dantuo --banker 1 --drag 5 --outcomes --json",
        "ssq-dantuo --banker-numbers 1 --drag-numbers 2,3 --blue-numbers 4 --draw 1,2,3,4,5,6+4",
        "ssq-dantuo --banker-numbers 1 --drag-numbers 2,3 --blue-numbers 4 --draws none.csv",
    };
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const CalcAnswer answer = Calc(command);
        // The last command names none.csv, which this test never creates, and status 3 is still
        // expected: the empty bet has to be reported ahead of trouble with the file.
        EXPECT_EQ(answer.status, 3) << answer.err;
        EXPECT_NE(answer.out.find("the bet holds no ticket"), std::string::npos) << answer.out;
        EXPECT_EQ(answer.out.find("期望奖金"), std::string::npos) << answer.out;
    }
    // Index 3 must stay a command without --json, since the expected answer is the tab-separated
    // text form, led by the bet's line number.
    const CalcAnswer batch = Calc("--strict --batch", commands[3] + "\n");
    EXPECT_EQ(batch.status, 3);
    EXPECT_EQ(batch.out,
              "1\t共0注,￥0元\trejected: the bet holds no ticket: its bankers and "
              "drags are too few to fill one\n");
}

// The cost is tickets times 2 yuan times the multiple, held against 20000. Red 13 with 4 blues is
// C(13,6) × 4 = 6864 tickets, 13728 yuan, within the limit; --multiple 2 makes it 27456 and puts
// it over.
TEST(ScriptAnswers, ABetAboveTheSingleTicketLimitSaysItNeedsMoreTickets) {
    const struct {
        const char* bet;
        bool over;
    } cases[] = {
        {"ssq-fushi --red 14 --red-hit 0 --blue 4 --blue-hit 0", true},   // 24024 yuan
        {"ssq-fushi --red 13 --red-hit 0 --blue 4 --blue-hit 0", false},  // 13728 yuan
        {"ssq-fushi --red 13 --red-hit 0 --blue 4 --blue-hit 0 --multiple 2", true},
        {"qlc-fushi --bought 13 --outcomes", false},  // 3432 yuan
        {"qlc-fushi --bought 16 --outcomes", true},   // 22880 yuan
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet);
        const CalcAnswer text = Calc(c.bet);
        EXPECT_EQ(text.status, 0);
        const auto lines = Lines(text.out);
        ASSERT_GE(lines.size(), 2u);
        // The notice has a fixed place, the second line, and comparing with c.over also checks
        // that it is absent under the limit.
        EXPECT_EQ(lines[1] == "超过单张彩票20000元的限额，需分多张彩票", c.over) << text.out;
        const auto json = kv::tests::ReadJson(Calc(std::string(c.bet) + " --json").out);
        ASSERT_TRUE(json);
        // The key is left out, not set to false, when the bet fits one ticket.
        EXPECT_EQ(json->Find("over_ticket_limit") != nullptr, c.over);
        if (c.over) {
            EXPECT_EQ(json->Find("over_ticket_limit")->text, "true");
        }
    }
}

TEST(ScriptAnswers, OddsAfterTaxHaveTheirOwnNamesBesideThoseBefore) {
    const std::string bet = "qlc-fushi --bought 8 --outcomes --prize 1=3000000 --multiple 20";
    const auto plain = kv::tests::ReadJson(Calc(bet + " --json").out);
    const auto taxed = kv::tests::ReadJson(Calc(bet + " --after-tax --json").out);
    ASSERT_TRUE(plain && taxed);
    for (const char* name :
         {"p_any_prize", "p_at_least_cost", "expected_return", "return_per_yuan"}) {
        // Turning tax on leaves the existing keys as they were, so a script reading
        // expected_return gets the same figure with or without --after-tax.
        EXPECT_EQ(taxed->Find(name)->text, plain->Find(name)->text) << name;
    }
    for (const char* name :
         {"p_at_least_cost_after_tax", "expected_return_after_tax", "return_per_yuan_after_tax"}) {
        EXPECT_EQ(plain->Find(name), nullptr) << name;
        ASSERT_NE(taxed->Find(name), nullptr) << name;
    }
    EXPECT_LT(std::stod(taxed->Find("expected_return_after_tax")->text),
              std::stod(taxed->Find("expected_return")->text));
    // The draw's own first prize leaves levels 2 and 3 at their reference figures.
    ASSERT_NE(plain->Find("reference_levels"), nullptr);
    ASSERT_EQ(plain->Find("reference_levels")->items.size(), 2u);
    EXPECT_EQ(plain->Find("reference_levels")->items[0].text, "2");

    const auto text = Lines(Calc(bet + " --after-tax").out);
    // Counts lines whose label is exactly the name: the match is anchored at the start, so 税后期望奖金
    // doesn't count as 期望奖金, and the tab ends the label.
    const auto named = [&](const std::string& name) {
        return std::count_if(text.begin(), text.end(), [&](const std::string& line) {
            return line.rfind(name + "\t", 0) == 0;
        });
    };
    for (const char* name : {"期望奖金", "税后期望奖金", "回本概率", "税后回本概率", "每元期望奖金",
                             "每元税后期望奖金"}) {
        EXPECT_EQ(named(name), 1) << name;
    }

    const auto csv = Lines(Calc("--batch --csv", bet + " --after-tax\n").out);
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_TRUE(csv[0].ends_with(
        ",p_at_least_cost_after_tax,expected_return_after_tax,return_per_yuan_after_tax,error"));
    // The seven figures of the odds are filled, then the empty error.
    std::vector<std::string> fields;
    // Each piece is stored before the end is tested, so the empty field after the last comma is
    // kept. For that piece comma is npos and substr takes the rest of the line.
    for (std::size_t from = 0;;) {
        const std::size_t comma = csv[1].find(',', from);
        fields.push_back(csv[1].substr(from, comma - from));
        if (comma == std::string::npos) {
            break;
        }
        from = comma + 1;
    }
    // Keeps the unsigned size() - 8 below from wrapping. Counting from the end also means a quoted
    // comma in an earlier column would not shift these fields.
    ASSERT_GE(fields.size(), 8u);
    for (std::size_t i = fields.size() - 8; i + 1 < fields.size(); ++i) {
        EXPECT_FALSE(fields[i].empty()) << i << ": " << csv[1];
    }
    EXPECT_TRUE(fields.back().empty());
}

// Tax is 20% of the whole prize, not of an excess: 10001 gives 2000.20 and leaves 8000.80. The
// multiple counts in: 5 × 2330 = 11650 is taxed 2330.00, though a single 2330 pays nothing.
TEST(ScriptAnswers, TaxAndWhatIsKeptAlwaysHaveTwoDecimals) {
    const struct {
        const char* bet;
        const char* tax;
        const char* kept;
    } cases[] = {
        {"qlc-fushi --bought 7 --basic-hit 6 --special-hit 0", "0.00", "2330.00"},
        {"qlc-fushi --bought 7 --basic-hit 6 --special-hit 0 --prize 3=10001", "2000.20",
         "8000.80"},
        {"qlc-fushi --bought 7 --basic-hit 6 --special-hit 0 --multiple 5", "2330.00", "9320.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet);
        const auto json = kv::tests::ReadJson(Calc(std::string(c.bet) + " --after-tax --json").out);
        ASSERT_TRUE(json);
        // Compared as text, since 0.00 and 0 would be equal as numbers.
        EXPECT_EQ(json->Find("tax")->text, c.tax);
        EXPECT_EQ(json->Find("after_tax")->text, c.kept);
    }
}

// The advice repeats the game that was typed; --json alone has no bet to repeat, so its message
// gives an example and mentions --batch.
TEST(ScriptAnswers, AnOptionBeforeTheBetIsNamedForWhatItIs) {
    const struct {
        const char* command;
        const char* message;
    } cases[] = {
        {"--json ssq-fushi --red 7 --red-hit 1 --blue 1 --blue-hit 1",
         "--json goes after the bet: kelvora-calc ssq-fushi … --json"},
        {"--csv qlc-fushi --numbers 1,2,3,4,5,6,7 --draws d.csv",
         "--csv goes after the bet: kelvora-calc qlc-fushi … --csv"},
        {"--json", "--json goes after a bet (kelvora-calc ssq-fushi … --json) or with --batch"},
        {"--strict", "--csv, --strict and --one-player belong to --batch"},
    };
    for (const auto& c : cases) {
        const CalcAnswer answer = Calc(c.command);
        EXPECT_EQ(answer.status, 2) << c.command;
        EXPECT_NE(answer.err.find(c.message), std::string::npos) << answer.err;
        // None of these commands contains --batch, so an error about what --batch takes would
        // mislead.
        EXPECT_EQ(answer.err.find("--batch takes"), std::string::npos) << answer.err;
    }
}

}  // namespace
}  // namespace kv::cli::tests
