// One player's bets of one game on one draw are taxed together with --one-player: the tax
// is taken on their sum, each line shows its share and a line per draw gives the whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/json_reader.h"
#include "tests/unit/cli/calc_in_process.h"

namespace kv::cli::tests {
namespace {

// 8,000 yuan (a fourth prize 40 times) and 9,000 yuan (a third prize 3 times) on one draw,
// the second written in another order; a third bet on another draw; a bet by its counts.
const std::string kBets =
    "ssq-fushi --red-numbers \"1 2 3 4 10 11\" --blue-numbers 7 --draw \"1 2 3 4 5 6 + 7\" "
    "--multiple 40 --after-tax\n"
    "ssq-fushi --red-numbers \"1 2 3 4 5 12\" --blue-numbers 7 --draw \"6 5 4 3 2 1 + 7\" "
    "--multiple 3 --after-tax\n"
    "ssq-fushi --red-numbers \"1 2 3 4 5 12\" --blue-numbers 7 --draw \"1 2 3 4 5 13 + 7\" "
    "--multiple 3 --after-tax\n"
    "qlc-fushi --bought 7 --basic-hit 6 --special-hit 0 --after-tax\n";

std::string Field(const std::string& line, const std::string& name) {
    const std::size_t at = line.find('\t' + name + ' ');
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t from = at + name.size() + 2;
    return line.substr(from, line.find('\t', from) - from);
}

TEST(OnePlayer, TaxesTheBetsOfOneDrawTogether) {
    const CalcAnswer alone = Calc("--batch", kBets);
    const CalcAnswer together = Calc("--batch --one-player", kBets);
    ASSERT_EQ(together.status, 0) << together.err;
    const auto a = Lines(alone.out);
    const auto t = Lines(together.out);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(t.size(), 6u) << together.out;
    const struct {
        std::size_t line;
        const char* taxAlone;
        const char* taxTogether;
        const char* keptTogether;
    } cases[] = {
        {0, "￥0元", "￥1600元", "￥6400元"},
        {1, "￥0元", "￥1800元", "￥7200元"},
        {2, "￥0元", "￥0元", "￥9000元"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Field(a[c.line], "个人所得税"), c.taxAlone);
        EXPECT_EQ(Field(t[c.line], "个人所得税"), c.taxTogether);
        EXPECT_EQ(Field(t[c.line], "税后奖金"), c.keptTogether);
        EXPECT_EQ(Field(t[c.line], "预测总奖金"), Field(a[c.line], "预测总奖金"));
    }
    EXPECT_EQ(t[3], a[3]);  // a bet by its counts stands alone
    EXPECT_EQ(t[4],
              "合计\t1 2 3 4 5 6 + 7\t行 1,2\t预测总奖金 ￥17000元\t个人所得税 ￥3400元\t"
              "税后奖金 ￥13600元");
    EXPECT_EQ(t[5],
              "合计\t1 2 3 4 5 13 + 7\t行 3\t预测总奖金 ￥9000元\t个人所得税 ￥0元\t"
              "税后奖金 ￥9000元");
}

TEST(OnePlayer, JsonAndCsvGiveTheSharesAndTheWhole) {
    const auto json = Lines(Calc("--batch --json --one-player", kBets).out);
    ASSERT_EQ(json.size(), 6u);
    const auto first = kv::tests::ReadJson(json[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Find("tax")->text, "1600.00");
    EXPECT_EQ(first->Find("after_tax")->text, "6400.00");
    EXPECT_EQ(json[4], R"({"one_player":{"draw":"1 2 3 4 5 6 + 7","lines":[1,2],"total":17000,)"
                       R"("tax":3400.00,"after_tax":13600.00}})");

    const auto csv = Lines(Calc("--batch --csv --one-player", kBets).out);
    ASSERT_EQ(csv.size(), 7u);
    EXPECT_NE(csv[2].find(",9000,1800.00,7200.00,"), std::string::npos) << csv[2];
    EXPECT_EQ(csv[5], ",\"合计 1 2 3 4 5 6 + 7 (1,2)\"" + std::string(19, ',') +
                          "17000,3400.00,13600.00,,,,,,,,");
}

// The same two bets against one issue of a draw file.
TEST(OnePlayer, TaxesTheBetsOnOneIssueOfADrawFileTogether) {
    const std::string file = ::testing::TempDir() + "kv-one-player-" + std::to_string(::getpid());
    std::ofstream(file) << "期号,开奖日期,红球,蓝球\n2024001,2024-01-02,1 2 3 4 5 6,7\n"
                           "2024002,2024-01-04,1 2 3 4 5 9,7\n";
    const std::string bets = "ssq-fushi --red-numbers \"1 2 3 4 10 11\" --blue-numbers 7 --draws " +
                             file + " --issue 2024001 --multiple 40 --after-tax\n" +
                             "ssq-fushi --red-numbers \"1 2 3 4 5 12\" --blue-numbers 7 --draws " +
                             file + " --issue 2024001 --multiple 3 --after-tax\n";
    const auto lines = Lines(Calc("--batch --one-player", bets).out);
    std::remove(file.c_str());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\t税后奖金 ￥6400元\t"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\t税后奖金 ￥7200元\t"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2],
              "合计\t第 2024001 期\t行 1,2\t预测总奖金 ￥17000元\t个人所得税 ￥3400元\t"
              "税后奖金 ￥13600元");
}

}  // namespace
}  // namespace kv::cli::tests
