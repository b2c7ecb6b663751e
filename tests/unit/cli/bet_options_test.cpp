// The options beyond the counts: bets by their real numbers against a draw, --multiple,
// --prize, --after-tax, --fuyun, --special-in-banker and --outcomes, and their errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/json_reader.h"
#include "tests/unit/cli/calc_in_process.h"

namespace kv::cli::tests {
namespace {

// Removes the first occurrence of line from its own copy of text. When line is absent the text
// comes back unchanged, because erase at npos would throw; the caller's comparison then fails and
// prints both texts.
std::string Without(std::string text, const std::string& line) {
    const auto at = text.find(line);
    return at == std::string::npos ? text : text.erase(at, line.size());
}

// One bet told twice, by its numbers with a draw and by the counts those numbers come to, so that
// the answer to the second can serve as the expected answer to the first.
struct NumbersCase {
    const char* name;
    // Kept as separate words because values such as "01,5 09 12 20 33 7" contain spaces, which
    // SplitArgs would cut apart.
    std::vector<std::string> numbers;  // the command by numbers, one word per element
    const char* hits;                  // the 命中 line's hits
    // A single string is enough here, since no count value contains a space and SplitArgs divides
    // it correctly.
    const char* counts;                // the same bet by its counts
    const char* hitsJson;
};

class NumbersFormTest : public ::testing::TestWithParam<NumbersCase> {};

// The breakdown is the count form's for the hits the numbers give, with the hits added.
TEST_P(NumbersFormTest, AnswersAsTheCountFormForItsHits) {
    // Both forms run through the same program, so no amounts are written into the cases. A change
    // in a reference prize therefore leaves this test alone, while a difference between the two
    // forms breaks it.
    const NumbersCase& c = GetParam();
    const CalcAnswer byNumbers = Calc(c.numbers);
    const CalcAnswer byCounts = Calc(c.counts);
    // Both runs must succeed before their texts are compared; two failed runs could otherwise
    // agree on empty output.
    ASSERT_EQ(byNumbers.status, 0) << byNumbers.err;
    ASSERT_EQ(byCounts.status, 0) << byCounts.err;
    const std::string hitsLine = std::string("命中\t") + c.hits + "\n";
    // The newline put in front demands that the hits begin a line of their own, which also means
    // they cannot be the very first line.
    EXPECT_NE(byNumbers.out.find("\n" + hitsLine), std::string::npos) << byNumbers.out;
    // With the hits line cut out, the rest must match the count form byte for byte, including its
    // order of lines.
    EXPECT_EQ(Without(byNumbers.out, hitsLine), byCounts.out);

    // The case is const and shared, so the option is added to a copy.
    std::vector<std::string> json = c.numbers;
    json.push_back("--json");
    const auto answer = kv::tests::ReadJson(Calc(json).out);
    const auto counted = kv::tests::ReadJson(Calc(std::string(c.counts) + " --json").out);
    const auto hits = kv::tests::ReadJson(c.hitsJson);
    // All three texts must parse before any of them is dereferenced below.
    ASSERT_TRUE(answer && counted && hits);
    // A missing member gives a null pointer here, so this has to stop the test before the
    // dereference two lines down.
    ASSERT_NE(answer->Find("hits"), nullptr);
    std::string where;
    EXPECT_TRUE(kv::tests::JsonHolds(*answer->Find("hits"), *hits, where)) << where;
    // The count form's answer is the expected side. The two objects are not compared for equality,
    // because the answer by numbers also carries "hits".
    EXPECT_TRUE(kv::tests::JsonHolds(*answer, *counted, where)) << where;
}

// In the first case the reds 1, 5, 9, 12 and 20 are drawn while 7 and 33 are not, giving 5, and
// blue 4 of 3 and 4 gives 1. "01" must count as 1, and commas and spaces may be mixed. The
// full-width case does the same for wide digits and commas. The last two cases differ in where the
// special number lies: 8 is a drag in one, so all six drawn drags count beside it; 3 is a banker
// in the other, so only bankers 1 and 2 count as basic hits.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, NumbersFormTest,
    ::testing::Values(
        NumbersCase{"SsqFuShiLeadingZerosAndCommas",
                    {"ssq-fushi", "--red-numbers", "01,5 09 12 20 33 7", "--blue-numbers", "3,4",
                     "--draw", "1 5 9 12 20 30 + 4"},
                    "红5+蓝1",
                    "ssq-fushi --red 7 --red-hit 5 --blue 2 --blue-hit 1",
                    R"({"red":5,"blue":1})"},
        NumbersCase{"SsqDanTuo",
                    {"ssq-dantuo", "--banker-numbers", "1 2", "--drag-numbers", "3 4 5 6 7 8",
                     "--blue-numbers", "16", "--draw", "01 02 03 04 10 11 + 16"},
                    "胆2+拖2+蓝1",
                    "ssq-dantuo --banker 2 --banker-hit 2 --drag 6 --drag-hit 2 --blue 1 "
                    "--blue-hit 1",
                    R"({"banker":2,"drag":2,"blue":1})"},
        NumbersCase{
            "QlcFuShiFullWidth",
            {"qlc-fushi", "--numbers", "１，２，３ 4 5 6 7 8 9", "--draw", "1 2 3 4 5 20 21 + 9"},
            "基本5+特别1",
            "qlc-fushi --bought 9 --basic-hit 5 --special-hit 1",
            R"({"basic":5,"special":1})"},
        NumbersCase{"QlcDanTuoSpecialAmongDrags",
                    {"qlc-dantuo", "--banker-numbers", "1", "--drag-numbers", "2 3 4 5 6 7 8",
                     "--draw", "1 2 3 4 5 6 7 + 8"},
                    "胆1+拖6+特别1",
                    "qlc-dantuo --banker 1 --banker-hit 1 --drag 7 --drag-hit 6 --special-hit 1",
                    R"({"banker":1,"drag":6,"special":1,"special_in_banker":false})"},
        NumbersCase{"QlcDanTuoSpecialAmongBankers",
                    {"qlc-dantuo", "--drag-numbers", "4 5 6 7 8 9", "--banker-numbers", "1 2 3",
                     "--draw", "1 2 4 5 6 7 20 + 3"},
                    "胆2+拖4+特别1(胆码)",
                    "qlc-dantuo --banker 3 --banker-hit 2 --drag 6 --drag-hit 4 --special-hit 1 "
                    "--special-in-banker",
                    R"({"banker":2,"drag":4,"special":1,"special_in_banker":true})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each ticket holds the three bankers and 4 of the 6 drags, 15 tickets in all. The special number
// is a banker, so every ticket has it, and only levels that include it can win. All 4 drag hits
// give 1 ticket with 6 basics, 3 hits and a miss give 4 x 2 = 8 with 5, and 2 hits and both misses
// give 6 with 4.
TEST(SpecialInBankerTest, WinsOnlyTheLevelsWithTheSpecialNumber) {
    const CalcAnswer answer = Calc(
        "qlc-dantuo --banker 3 --banker-hit 2 --drag 6 --drag-hit 4 --special-hit 1 "
        "--special-in-banker");
    EXPECT_EQ(answer.status, 0);
    const auto lines = Lines(answer.out);
    // The cost line, seven levels and the total make nine, so level n stands at lines[n]. The size
    // is asserted because the indexes below would otherwise run past the end.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "二等奖\t6基本号+1特别号\t1注\t￥23656元\t￥23656元");
    EXPECT_EQ(lines[4], "四等奖\t5基本号+1特别号\t8注\t￥200元\t￥1600元");
    EXPECT_EQ(lines[6], "六等奖\t4基本号+1特别号\t6注\t￥10元\t￥60元");
    // 23656 + 8 x 200 + 6 x 10 = 25316, which leaves nothing for the levels without the special
    // number.
    EXPECT_EQ(lines[8], "预测总奖金\t￥25316元");
}

// A command, and lines its text answer holds.
struct OptionCase {
    const char* name;
    const char* command;
    // Only the lines the case is about; the answer may hold others, and their order is not
    // checked.
    std::vector<const char*> lines;
};

class OptionTest : public ::testing::TestWithParam<OptionCase> {};

// Compares whole lines, so a wrong ticket count, prize or product in a listed line fails the case.
// The full answer is printed with the missing line.
TEST_P(OptionTest, AnswerHoldsItsLines) {
    const OptionCase& c = GetParam();
    const CalcAnswer answer = Calc(c.command);
    EXPECT_EQ(answer.status, 0) << answer.err;
    const auto lines = Lines(answer.out);
    for (const char* line : c.lines) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\nin\n"
                                                                            << answer.out;
    }
}

// Tax starts only above 10000 yuan but then takes 20% of the whole amount: 10000 pays nothing,
// 10001 pays 2000.20. It looks at the sum, so 12850 yuan made of prizes of at most 3000 still pays
// 2570. The largest bet, 38760 red combinations x 16 blues x 99, wins 8534265300 yuan, more than
// 32 bits hold. For 福运奖, 3 hits among 10 reds leave 3 of 7 misses to choose, 35 tickets; with the
// blue hit these are fifth prizes instead, and the 福运奖 line stays with 0 tickets.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionTest,
    ::testing::Values(
        OptionCase{"MultipleFive",
                   "ssq-fushi --red 7 --red-hit 6 --blue 1 --blue-hit 1 --multiple 5",
                   {"共7注,5倍,￥70元", "一等奖\t6红+1\t5注\t￥7574662元\t￥37873310元",
                    "三等奖\t5红+1蓝\t30注\t￥3000元\t￥90000元", "预测总奖金\t￥37963310元"}},
        OptionCase{"MultipleOfTheLargestBetPastThirtyTwoBits",
                   "ssq-fushi --red 20 --red-hit 6 --blue 16 --blue-hit 1 --multiple 99 --prize "
                   "1=10000000 --prize 2=5000000",
                   {"共620160注,99倍,￥122791680元", "预测总奖金\t￥8534265300元"}},
        OptionCase{"DrawPrizes",
                   "ssq-dantuo --banker 2 --banker-hit 2 --drag 6 --drag-hit 4 --blue 3 "
                   "--blue-hit 1 --prize 2=150000 --prize 1=5000000",
                   {"一等奖\t6红+1\t1注\t￥5000000元\t￥5000000元",
                    "二等奖\t6\t2注\t￥150000元\t￥300000元", "预测总奖金\t￥5328520元"}},
        OptionCase{"QlcThirdPrizeFloats",
                   "qlc-fushi --bought 8 --basic-hit 7 --special-hit 0 --prize 3=2000",
                   {"三等奖\t6基本号\t7注\t￥2000元\t￥14000元", "预测总奖金\t￥1429896元"}},
        OptionCase{
            "NoTaxAtTenThousand",
            "ssq-fushi --red 6 --red-hit 6 --blue 1 --blue-hit 1 --prize 1=10000 --after-tax",
            {"预测总奖金\t￥10000元", "个人所得税\t￥0元", "税后奖金\t￥10000元"}},
        OptionCase{
            "TaxOverTenThousand",
            "ssq-fushi --red 6 --red-hit 6 --blue 1 --blue-hit 1 --prize 1=10001 --after-tax",
            {"预测总奖金\t￥10001元", "个人所得税\t￥2000.20元", "税后奖金\t￥8000.80元"}},
        OptionCase{"TaxOnEveryPrizeTogether",
                   "ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1 --after-tax",
                   {"预测总奖金\t￥12850元", "个人所得税\t￥2570元", "税后奖金\t￥10280元"}},
        OptionCase{"Fuyun",
                   "ssq-fushi --red 10 --red-hit 3 --blue 1 --blue-hit 0 --fuyun",
                   {"福运奖\t3红\t35注\t￥5元\t￥175元", "预测总奖金\t￥175元"}},
        OptionCase{"FuyunLeavesThreeRedWithTheBlueAFifthPrize",
                   "ssq-fushi --red 10 --red-hit 3 --blue 1 --blue-hit 1 --fuyun",
                   {"五等奖\t3红+1蓝, 4红\t35注\t￥10元\t￥350元", "福运奖\t3红\t0注\t￥5元\t￥0元",
                    "预测总奖金\t￥1225元"}},
        OptionCase{"FuyunInBankerDragTwice",
                   "ssq-dantuo --banker 1 --banker-hit 1 --drag 10 --drag-hit 3 --blue 2 "
                   "--blue-hit 1 --fuyun --multiple 2",
                   {"福运奖\t3红\t210注\t￥5元\t￥1050元", "预测总奖金\t￥13230元"}},
        OptionCase{"NumbersWithEveryOption",
                   "qlc-fushi --numbers 1,2,3,4,5,6,7,8 --draw 1,2,3,4,5,6,7+8 --multiple 2 "
                   "--after-tax",
                   {"共8注,2倍,￥32元", "命中\t基本7+特别1", "预测总奖金\t￥3162976元",
                    "个人所得税\t￥632595.20元", "税后奖金\t￥2530380.80元"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader keeps each number as its text, so the test can check the digits as written, such as
// the two decimals of "1809786.00", which a conversion to double would lose.
TEST(OptionJsonTest, AddsMultipleReferenceLevelsAndTax) {
    const auto answer = kv::tests::ReadJson(
        Calc("qlc-fushi --bought 8 --basic-hit 7 --special-hit 0 --prize 1=3000000 --multiple 3 "
             "--after-tax --json")
            .out);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Find("multiple")->text, "3");
    // 8 tickets of 2 yuan, times 3.
    EXPECT_EQ(answer->Find("cost")->text, "48");
    // Level 1 got its prize from --prize, so only the levels still using a built-in figure are
    // listed; of the three floating levels, 2 and 3 remain.
    ASSERT_EQ(answer->Find("reference_levels")->items.size(), 2u);
    EXPECT_EQ(answer->Find("reference_levels")->items[0].text, "2");
    EXPECT_EQ(answer->Find("reference_levels")->items[1].text, "3");
    EXPECT_EQ(answer->Find("total")->text, "9048930");  // 3 x (3000000 + 7 x 2330)
    // Amounts after tax always have two decimals, whatever the tax.
    EXPECT_EQ(answer->Find("tax")->text, "1809786.00");
    // 20% of 9048930 is 1809786, and the rest is 7239144.
    EXPECT_EQ(answer->Find("after_tax")->text, "7239144.00");

    const auto fuyun = kv::tests::ReadJson(
        Calc("ssq-fushi --red 10 --red-hit 3 --blue 1 --blue-hit 0 --fuyun --json").out);
    ASSERT_TRUE(fuyun);
    // A reference into fuyun, which has to stay alive as long as levels is used.
    const auto& levels = fuyun->Find("levels")->items;
    // --fuyun appends a seventh level after the six ordinary ones, so it is found at index 6.
    ASSERT_EQ(levels.size(), 7u);
    EXPECT_EQ(levels[6].Find("level")->text, "7");
    EXPECT_EQ(levels[6].Find("name")->text, "福运奖");
    // The three red hits together with 3 of the 7 missed reds: 35 tickets of 5 yuan.
    EXPECT_EQ(levels[6].Find("tickets")->text, "35");
    EXPECT_EQ(levels[6].Find("money")->text, "175");
}

// The bet is a single ticket, which keeps the expected odds simple enough to work out by hand.
TEST(OutcomesTest, ListsEveryOutcomeWithChancesThatAddUpToOne) {
    const CalcAnswer answer = Calc("ssq-fushi --red 6 --blue 1 --outcomes --json");
    ASSERT_EQ(answer.status, 0) << answer.err;
    const auto odds = kv::tests::ReadJson(answer.out);
    ASSERT_TRUE(odds) << answer.out;
    const auto& outcomes = odds->Find("outcomes")->items;
    ASSERT_EQ(outcomes.size(), 14u);  // 0 to 6 red hits, the blue hit or not
    double sum = 0;
    for (const auto& outcome : outcomes) {
        // The probability arrives as text and is converted; stod throws on text that is no number,
        // which also fails the test.
        const double p = std::stod(outcome.Find("probability")->text);
        sum += p;
        // Ties the two figures of each outcome together: one_in has to be the reciprocal of
        // probability.
        EXPECT_NEAR(std::stod(outcome.Find("one_in")->text) * p, 1.0, 1e-9);
    }
    // The outcomes exclude one another and cover every draw, so a missing or doubly counted one
    // shows up here. The tolerance leaves room for rounding in the sum.
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // The best outcome comes first, all six reds with the blue.
    EXPECT_EQ(outcomes[0].Find("hits")->Find("red")->text, "6");
    // 1107568 ways to draw 6 of 33 reds, times 16 blues, of which just one matches the ticket.
    EXPECT_EQ(outcomes[0].Find("one_in")->text, "17721088");
    EXPECT_EQ(outcomes[0].Find("total")->text, "7574662");
    // 1188988 of the 17721088 possible draws win something: 1043640 with the blue and at most two
    // reds, 58500 with the blue and three, 84240 with four reds, 2592 with five and 16 with six.
    EXPECT_NEAR(std::stod(odds->Find("p_any_prize")->text), 1188988.0 / 17721088.0, 1e-15);
    const double expected = std::stod(odds->Find("expected_return")->text);
    // One ticket costs 2 yuan, so the return per yuan is half the expected return.
    EXPECT_NEAR(std::stod(odds->Find("return_per_yuan")->text), expected / 2, 1e-12);
}

// Six bankers leave one place for either of the two drags, so the bet has 2 tickets. --multiple
// has to reach the cost and the winnings, and --after-tax has to add a column.
TEST(OutcomesTest, TextTableHonoursTheOtherOptions) {
    const CalcAnswer answer =
        Calc("qlc-dantuo --banker 6 --drag 2 --outcomes --after-tax --multiple 10");
    ASSERT_EQ(answer.status, 0) << answer.err;
    const auto lines = Lines(answer.out);
    // Guards the fixed indexes below against a short or empty table.
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[0], "共2注,10倍,￥40元");
    // The last column is there because of --after-tax.
    EXPECT_EQ(lines[1], "命中\t概率\t机会\t预测总奖金\t税后奖金");
    // All six bankers and one drag hit, the other drag the special number.
    EXPECT_EQ(lines[2].rfind("胆6+拖1+特别1\t", 0), 0u) << lines[2];
    // Only the start and the end of the row are checked; its probability and chance columns are
    // left out.
    EXPECT_TRUE(lines[2].ends_with("\t￥14395520元\t￥11516416元")) << lines[2];
    // The summary rows after the table are checked by title alone, each at the start of a line.
    for (const char* title : {"中奖概率\t", "回本概率\t", "期望奖金\t￥", "每元期望奖金\t"}) {
        EXPECT_NE(answer.out.find(std::string("\n") + title), std::string::npos) << title;
    }
}

// No --draw is given: with --outcomes the numbers only say how many bankers and drags were bought.
// The test sorts the outcomes by where the special number fell.
TEST(OutcomesTest, QlcListsTheSpecialNumberAmongBankersDragsOrOutside) {
    const auto odds = kv::tests::ReadJson(
        Calc("qlc-dantuo --banker-numbers 1,2 --drag-numbers 3,4,5,6,7,8 --outcomes --json").out);
    ASSERT_TRUE(odds);
    // Each outcome adds to exactly one of these. The banker flag is tested first, because such an
    // outcome also has special at 1 and would otherwise count as a drag.
    int inBanker = 0, inDrag = 0, outside = 0;
    for (const auto& outcome : odds->Find("outcomes")->items) {
        const auto& hits = *outcome.Find("hits");
        const bool special = hits.Find("special")->text == "1";
        const bool banker = hits.Find("special_in_banker")->text == "true";
        (banker ? inBanker : special ? inDrag : outside) += 1;
    }
    // Each place must occur at least once; the exact number of outcomes is not fixed here.
    EXPECT_GT(inBanker, 0);
    EXPECT_GT(inDrag, 0);
    EXPECT_GT(outside, 0);
}

// A faulty command and a part of the message it must produce. Because the message is searched for,
// a case may leave out the program's prefix or the tail of the sentence.
struct ErrorCase {
    const char* name;
    std::vector<std::string> command;
    const char* message;
};

class OptionErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Every fault must end with status 2 and print nothing to the normal output, so a script never
// takes a partial answer for a result.
TEST_P(OptionErrorTest, IsAUsageErrorThatSaysWhy) {
    const ErrorCase& c = GetParam();
    const CalcAnswer answer = Calc(c.command);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_NE(answer.err.find(c.message), std::string::npos) << answer.err;
}

// Appends words to a count command that is valid and complete by itself, so the added words are
// what causes the error. An option left without its value works too, since the added words come
// last.
const std::vector<std::string> Ssq(std::vector<std::string> more) {
    std::vector<std::string> words{"ssq-fushi", "--red", "7",          "--red-hit", "6",
                                   "--blue",    "1",     "--blue-hit", "1"};
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// Passes each list as one word, spaces included, and always gives all three options, so a case
// needs to spoil only one of them.
std::vector<std::string> SsqNumbers(std::string reds, std::string blues, std::string draw) {
    return {"ssq-fushi", "--red-numbers", reds, "--blue-numbers", blues, "--draw", draw};
}

// Limits are tried just outside the range: 0 and 100 for the multiple, 34 for a red, 17 for a
// blue, 31 for QLC. Numbers are compared by value, so "5" and "05" are a duplicate. A stray
// character must be quoted whole even when it takes several bytes, as '；' does in '3；4', and a
// fault in the draw must say which part it lies in. Counts and numbers may not be mixed, so --draw
// beside --red is refused although each is a known option.
INSTANTIATE_TEST_SUITE_P(
    EveryNewError, OptionErrorTest,
    ::testing::Values(
        ErrorCase{"MultipleZero", Ssq({"--multiple", "0"}),
                  "--multiple must be an integer from 1 to 99, not '0'"},
        ErrorCase{"MultipleHundred", Ssq({"--multiple", "100"}),
                  "--multiple must be an integer from 1 to 99"},
        ErrorCase{"MultipleTwice", Ssq({"--multiple", "2", "--multiple", "3"}),
                  "--multiple given twice"},
        ErrorCase{"MultipleWithoutValue", Ssq({"--multiple"}), "--multiple needs a value"},
        ErrorCase{"PrizeOfAFixedLevel", Ssq({"--prize", "3=3000"}),
                  "--prize: level 3 has a fixed prize; ssq-fushi takes the prize of level 1 or 2"},
        ErrorCase{"PrizeOfNoLevel", Ssq({"--prize", "9=5"}),
                  "ssq-fushi takes the prize of level 1 or 2, not 9"},
        ErrorCase{"QlcPrizeOfAFixedLevel",
                  {"qlc-fushi", "--bought", "7", "--basic-hit", "0", "--special-hit", "0",
                   "--prize", "4=300"},
                  "level 4 has a fixed prize; qlc-fushi takes the prize of level 1, 2 or 3"},
        ErrorCase{"PrizeWithoutEquals", Ssq({"--prize", "5000000"}),
                  "--prize must be LEVEL=YUAN, as 1=5000000, not '5000000'"},
        ErrorCase{"PrizeZero", Ssq({"--prize", "1=0"}),
                  "the prize of level 1 must be an integer from 1 to 10000000 yuan, not '0'"},
        ErrorCase{"PrizeTwice", Ssq({"--prize", "1=5", "--prize", "1=6"}),
                  "--prize given twice for level 1"},
        ErrorCase{"AfterTaxTwice", Ssq({"--after-tax", "--after-tax"}), "--after-tax given twice"},
        ErrorCase{
            "FuyunForQlc",
            {"qlc-fushi", "--bought", "7", "--basic-hit", "0", "--special-hit", "0", "--fuyun"},
            "unknown option '--fuyun' for qlc-fushi"},
        ErrorCase{"OutcomesWithHits", Ssq({"--outcomes"}),
                  "--outcomes lists every possible hit; it takes no --red-hit"},
        ErrorCase{"OutcomesWithoutABoughtCount",
                  {"ssq-fushi", "--red", "7", "--outcomes"},
                  "--blue is missing"},
        ErrorCase{"OutcomesWithADraw",
                  {"qlc-fushi", "--numbers", "1 2 3 4 5 6 7", "--draw", "1 2 3 4 5 6 7 + 8",
                   "--outcomes"},
                  "--outcomes lists every draw; it takes no --draw"},
        ErrorCase{"SpecialInBankerWithoutTheSpecial",
                  {"qlc-dantuo", "--banker", "3", "--banker-hit", "2", "--drag", "6", "--drag-hit",
                   "4", "--special-hit", "0", "--special-in-banker"},
                  "--special-in-banker needs --special-hit 1"},
        ErrorCase{"SpecialInBankerWithNumbers",
                  {"qlc-dantuo", "--banker-numbers", "1", "--drag-numbers", "2 3 4 5 6 7", "--draw",
                   "1 2 3 4 5 6 7 + 8", "--special-in-banker"},
                  "--special-in-banker belongs to the counts"},
        ErrorCase{"CountsAndNumbersMixed",
                  {"ssq-fushi", "--red", "7", "--red-numbers", "1 2 3 4 5 6 7"},
                  "give a bet by its counts or by its numbers, not both: --red and --red-numbers"},
        ErrorCase{"NumberOutOfRange", SsqNumbers("1 2 3 4 5 34", "1", "1 2 3 4 5 6 + 7"),
                  "--red-numbers takes numbers from 1 to 33, not '34'"},
        ErrorCase{"NotANumber", SsqNumbers("1 2 3 4 5 six", "1", "1 2 3 4 5 6 + 7"),
                  "--red-numbers: 's' in 'six' is neither a digit nor a separator"},
        ErrorCase{"StrayCharacter", SsqNumbers("1 2 3；4 5 6", "1", "1 2 3 4 5 6 + 7"),
                  "--red-numbers: '；' in '3；4' is neither a digit nor a separator"},
        ErrorCase{"StrayCharacterInTheDraw", SsqNumbers("1 2 3 4 5 6", "1", "1 2 3 4 5 6 + 7。"),
                  "--draw: '。' in '7。' is neither a digit nor a separator for its blue number"},
        ErrorCase{"NumberTwice", SsqNumbers("1 2 3 4 5 05", "1", "1 2 3 4 5 6 + 7"),
                  "--red-numbers holds 5 twice"},
        ErrorCase{"TooFewNumbers", SsqNumbers("1 2 3 4 5", "1", "1 2 3 4 5 6 + 7"),
                  "--red-numbers holds 5 numbers; it takes 6 to 20"},
        ErrorCase{"BlueOutOfRange", SsqNumbers("1 2 3 4 5 6", "17", "1 2 3 4 5 6 + 7"),
                  "--blue-numbers takes numbers from 1 to 16, not '17'"},
        ErrorCase{"GroupMissing",
                  {"ssq-fushi", "--red-numbers", "1 2 3 4 5 6"},
                  "--blue-numbers is missing for ssq-fushi by numbers"},
        ErrorCase{"DrawMissing",
                  {"ssq-fushi", "--red-numbers", "1 2 3 4 5 6", "--blue-numbers", "1"},
                  "--draw is missing"},
        ErrorCase{"DrawWithoutNumbers", Ssq({"--draw", "1 2 3 4 5 6 + 7"}),
                  "not both: --red and --draw"},
        ErrorCase{"BankerAlsoADrag",
                  {"ssq-dantuo", "--banker-numbers", "1 2", "--drag-numbers", "2 3 4 5 6",
                   "--blue-numbers", "1", "--draw", "1 2 3 4 5 6 + 7"},
                  "--banker-numbers and --drag-numbers both hold 2"},
        ErrorCase{"DrawWithoutPlus", SsqNumbers("1 2 3 4 5 6", "1", "1 2 3 4 5 6 7"),
                  "--draw must be 6 red numbers, '+' and the blue number"},
        ErrorCase{"DrawOfFiveReds", SsqNumbers("1 2 3 4 5 6", "1", "1 2 3 4 5 + 7"),
                  "--draw has 6 red numbers and 1 blue number, not 5 and 1"},
        ErrorCase{"DrawRedTwice", SsqNumbers("1 2 3 4 5 6", "1", "1 2 3 4 5 5 + 7"),
                  "--draw holds 5 twice for its red numbers"},
        ErrorCase{"DrawBlueOutOfRange", SsqNumbers("1 2 3 4 5 6", "1", "1 2 3 4 5 6 + 17"),
                  "--draw takes numbers from 1 to 16, not '17' for its blue number"},
        ErrorCase{"QlcSpecialAmongBasics",
                  {"qlc-fushi", "--numbers", "1 2 3 4 5 6 7", "--draw", "1 2 3 4 5 6 7 + 7"},
                  "--draw holds 7 as a basic number and as the special number"},
        ErrorCase{"QlcDrawOfSixBasics",
                  {"qlc-fushi", "--numbers", "1 2 3 4 5 6 7", "--draw", "1 2 3 4 5 6 + 8"},
                  "--draw has 7 basic numbers and 1 special number, not 6 and 1"},
        ErrorCase{"QlcNumberOutOfRange",
                  {"qlc-fushi", "--numbers", "1 2 3 4 5 6 31", "--draw", "1 2 3 4 5 6 7 + 8"},
                  "--numbers takes numbers from 1 to 30, not '31'"},
        ErrorCase{"NumberFlagOfAnotherForm",
                  {"qlc-fushi", "--red-numbers", "1 2 3 4 5 6 7", "--draw", "1 2 3 4 5 6 7 + 8"},
                  "unknown option '--red-numbers' for qlc-fushi"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::cli::tests
