// A ticket against every draw of a draw file (--draws), or one of them (--issue): each draw's
// own prizes and 福运奖, the summary, the three formats, the faults of the file and of the
// command, and a batch that reads its file once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/unit/cli/calc_in_process.h"

namespace kv::cli::tests {
namespace {

// Newest first, as the history sites list them. 2026013 falls before 福运奖 was paid;
// 2026015 has its own first prize and leaves the second at the reference figure.
constexpr const char* kDraws =
    "期号,开奖日期,红球,蓝球,一等奖,二等奖\r\n"
    "2026015,2026-02-05,\"01,02,03,04,05,06\",08,6000000,\r\n"
    "2026014,2026-02-03,01 02 03 10 11 12,09,,\r\n"
    "2026013,2026-02-01,01 02 03 10 11 12,09,,\r\n";

// Gives each test a fresh folder with a draw file in it, and removes both afterwards, so a test
// may write further files without disturbing the next.
class DrawsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing a folder,
        // where one's TearDown would delete the other's files.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("kv-draws-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        draws_ = Write("draws.csv", kDraws);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const char* name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        // Binary mode keeps the \r\n of kDraws as written on every platform. The temporary stream
        // closes at the end of this statement, so the file is complete before its path is used.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Seven reds and one blue: seven tickets.
    std::vector<std::string> Ticket(std::vector<std::string> more, const std::string& file = "") {
        // An empty file stands for draws_, because a default argument cannot name a non-static
        // member.
        std::vector<std::string> words{"ssq-fushi",
                                       "--red-numbers",
                                       "1 2 3 4 5 6 7",
                                       "--blue-numbers",
                                       "8",
                                       "--draws",
                                       file.empty() ? draws_ : file};
        // Added last, so that the options of a case follow a complete command.
        words.insert(words.end(), more.begin(), more.end());
        return words;
    }

    std::filesystem::path folder_;
    std::string draws_;
};

// Draw 2026014 has reds 1, 2 and 3 of the ticket's seven: 4 tickets leave out one of the other
// four and hold all three, at 5 yuan each. Draw 2026015 has six reds and the blue: 1 first prize
// and 6 x 3000 yuan. 2026013 won nothing and gets no line but still counts in the 3 draws and the
// cost of 3 x 14. The answer runs oldest first, the reverse of the file.
TEST_F(DrawsCommandTest, TextListsTheDrawsWonThenTheSummary) {
    const CalcAnswer answer = Calc(Ticket({}));
    EXPECT_EQ(answer.status, 0) << answer.err;
    EXPECT_EQ(answer.err, "");
    EXPECT_EQ(answer.out,
              "共7注,￥14元\n"
              "2026014\t2026-02-03\t红3+蓝0\t福运奖 4注 ￥20元\t合计 ￥20元\n"
              "2026015\t2026-02-05\t红6+蓝1\t一等奖 1注 ￥6000000元\t三等奖 6注 ￥18000元\t"
              "合计 ￥6018000元\n"
              "对奖\t3期\n中奖\t2期\n投入\t￥42元\n奖金\t￥6018020元\n"
              "最佳\t2026015\t2026-02-05\t￥6018000元\n");
}

// Tax is taken draw by draw: 2026015 pays 20% of 6018000, while the 20 yuan of 2026014 stay whole,
// giving 4814400 + 20. --fuyun pays the prize in 2026013 too, and --no-fuyun takes it from
// 2026014. --all shows a draw without a win, as --issue does for the one it picks.
TEST_F(DrawsCommandTest, FuyunAndTheMultipleAndTaxChangeTheSummary) {
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    } cases[] = {
        {{"--no-fuyun"}, {"中奖\t1期", "奖金\t￥6018000元"}},
        {{"--fuyun"},
         {"2026013\t2026-02-01\t红3+蓝0\t福运奖 4注 ￥20元\t合计 ￥20元", "中奖\t3期"}},
        {{"--multiple", "2"}, {"共7注,2倍,￥28元", "投入\t￥84元", "奖金\t￥12036040元"}},
        {{"--after-tax"},
         {"2026015\t2026-02-05\t红6+蓝1\t一等奖 1注 ￥6000000元\t三等奖 6注 ￥18000元\t"
          "合计 ￥6018000元\t个人所得税 ￥1203600元\t税后奖金 ￥4814400元",
          "税后奖金\t￥4814420元"}},
        {{"--all"}, {"2026013\t2026-02-01\t红3+蓝0\t合计 ￥0元"}},
        {{"--issue", "2026013"},
         {"2026013\t2026-02-01\t红3+蓝0\t合计 ￥0元", "对奖\t1期", "最佳\t无"}},
    };
    for (const auto& c : cases) {
        // Names the failing case by its first option, so every case needs at least one.
        SCOPED_TRACE(c.options.front());
        const CalcAnswer answer = Calc(Ticket(c.options));
        EXPECT_EQ(answer.status, 0) << answer.err;
        const auto lines = Lines(answer.out);
        for (const auto& line : c.lines) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                << line << "\nnot in\n"
                << answer.out;
        }
    }
}

// Every blue number bought: no draw misses them all, whatever the counts alone would say.
TEST_F(DrawsCommandTest, TheLargestCompoundBetIsCheckedInEveryDraw) {
    // 38760 red combinations x 16 blues, at 2 yuan each. All drawn reds are 12 or less and so
    // among the 20 bought, which makes each of the three draws a win.
    const CalcAnswer answer =
        Calc({"ssq-fushi", "--red-numbers", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20",
              "--blue-numbers", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", "--draws", draws_});
    EXPECT_EQ(answer.status, 0) << answer.out;
    const auto lines = Lines(answer.out);
    EXPECT_EQ(lines[0], "共620160注,￥1240320元");
    // The limit notice comes between the cost and the draws, since 1240320 yuan is above 20000.
    EXPECT_EQ(lines[1], "超过单张彩票20000元的限额，需分多张彩票");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "中奖\t3期"), lines.end()) << answer.out;
}

TEST_F(DrawsCommandTest, JsonGivesEachDrawAndTheSummary) {
    // --all keeps the draw without a win, so all three can be reached by index.
    const CalcAnswer answer = Calc(Ticket({"--json", "--all", "--after-tax"}));
    ASSERT_EQ(answer.status, 0) << answer.err;
    const auto json = nlohmann::json::parse(answer.out);
    ASSERT_EQ(json["draws"].size(), 3u);
    // The oldest draw is first, which puts 2026015 last.
    const auto& won = json["draws"][2];
    EXPECT_EQ(won["issue"], "2026015");
    EXPECT_EQ(won["date"], "2026-02-05");
    EXPECT_EQ(won["hits"], nlohmann::json({{"red", 6}, {"blue", 1}}));
    EXPECT_EQ(won["levels"][0]["prize"], 6000000);
    EXPECT_EQ(won["levels"][0]["tickets"], 1);
    // The file leaves this prize blank, so the reference figure fills it and level 2 is named in
    // reference_levels. The first prize comes from the file and is not.
    EXPECT_EQ(won["levels"][1]["prize"], 223663);
    EXPECT_EQ(won["reference_levels"], nlohmann::json::array({2}));
    EXPECT_EQ(won["total"], 6018000);
    EXPECT_EQ(won["tax"], 1203600);
    EXPECT_EQ(won["after_tax"], 4814400);
    // 福运奖 is the last level, and only in draws that pay it.
    EXPECT_EQ(json["draws"][1]["levels"].back()["name"], "福运奖");
    EXPECT_EQ(json["draws"][0]["levels"].size(), 6u);  // 2026013 paid no 福运奖
    // won_after_tax is in the summary because --after-tax was given.
    EXPECT_EQ(json["summary"], nlohmann::json::parse(
                                   R"({"draws":3,"winning_draws":2,"cost":42,"won":6018020,
                                       "won_after_tax":4814420,
                                       "best":{"issue":"2026015","date":"2026-02-05","total":6018000}})"));
}

TEST_F(DrawsCommandTest, CsvHasOneRowPerDraw) {
    const CalcAnswer answer = Calc(Ticket({"--csv", "--all"}));
    ASSERT_EQ(answer.status, 0) << answer.err;
    const auto lines = Lines(answer.out);
    // The header and three rows, oldest draw first.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("issue,date,hits,tickets,cost,multiple,level1_tickets,"));
    // After the multiple come tickets and money for each of seven levels, the last pair being 福运奖
    // with 4 and 20, then the total. Two fields stay empty without --after-tax, and the last names
    // the levels paid at reference figures: 1 and 2 here, only 2 in the next row.
    EXPECT_EQ(lines[2], "2026014,2026-02-03,红3+蓝0,7,14,1,0,0,0,0,0,0,0,0,0,0,0,0,4,20,20,,,1 2");
    EXPECT_EQ(
        lines[3],
        "2026015,2026-02-05,红6+蓝1,7,14,1,1,6000000,0,0,6,18000,0,0,0,0,0,0,0,0,6018000,,,2");
}

// A file that cannot be opened or is a folder gives status 1; faults in its content or in the
// command give 2. bad.csv is run twice because it must report both the row and that no draw is
// left.
TEST_F(DrawsCommandTest, FaultsOfTheFileAndTheCommandSayWhy) {
    const std::string qlc = Write("qlc.csv", "issue,basic,special\n2024001,1 2 3 4 5 6 7,8\n");
    const std::string bad = Write("bad.csv", "issue,red,blue\n2024001,1 2 3 4 5 6,17\n");
    const struct {
        std::vector<std::string> command;
        int status;
        std::string message;
    } cases[] = {
        {Ticket({}, (folder_ / "missing.csv").string()), 1,
         "missing.csv: cannot open the file: No such file or directory"},
        {Ticket({}, folder_.string()), 1, ": not a file"},
        {Ticket({}, bad), 2, "bad.csv:2: blue: 17 is not from 1 to 16; the row is left out\n"},
        {Ticket({}, bad), 2, "bad.csv: no draw could be read"},
        {Ticket({}, qlc), 2, "qlc.csv holds draws of QLC (七乐彩); ssq-fushi takes draws of SSQ"},
        {Ticket({"--issue", "2025001"}), 2, "draws.csv holds no draw of issue 2025001"},
        {Ticket({"--draw", "1 2 3 4 5 6 + 7"}), 2, "give --draw or --draws, not both"},
        {Ticket({"--prize", "1=5000000"}), 2, "--prize is the draw file's"},
        {Ticket({"--fuyun", "--no-fuyun"}), 2, "give --fuyun or --no-fuyun, not both"},
        {Ticket({"--json", "--csv"}), 2, "give --json or --csv, not both"},
        {{"ssq-fushi", "--red-numbers", "1 2 3 4 5 6", "--blue-numbers", "1", "--issue", "1"},
         2,
         "--issue picks a draw of --draws FILE"},
        {{"ssq-fushi", "--red", "6", "--red-hit", "1", "--blue", "1", "--blue-hit", "1", "--all"},
         2,
         "--all belongs to --draws FILE"},
        {{"ssq-fushi", "--red", "6", "--red-hit", "1", "--blue", "1", "--blue-hit", "1", "--csv"},
         2,
         "--csv belongs to --batch or --draws FILE"},
        {{"ssq-fushi", "--red", "6", "--red-hit", "1", "--blue", "1", "--blue-hit", "1", "--draws",
          draws_},
         2,
         "give a bet by its counts or by its numbers, not both: --red and --draws"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CalcAnswer answer = Calc(c.command);
        EXPECT_EQ(answer.status, c.status);
        // No answer may be started before the fault is found, not even the cost line.
        EXPECT_EQ(answer.out, "");
        EXPECT_NE(answer.err.find(c.message), std::string::npos) << answer.err;
    }
}

TEST_F(DrawsCommandTest, BadRowsAreNamedAndTheOthersChecked) {
    const std::string file = Write("mixed.csv", std::string(kDraws) + "2026016,x,1 2 3,4,,\r\n");
    const CalcAnswer answer = Calc(Ticket({}, file));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "kelvora-calc: " + file +
                              ":5: 红球: 3 numbers where a draw has 6; the row is left out\n");
    EXPECT_NE(answer.out.find("对奖\t3期\n"), std::string::npos);
}

// The quotes in the batch line keep the seven numbers one value; the batch splits its own lines,
// so SplitArgs never sees them.
TEST_F(DrawsCommandTest, ABatchChecksEachLineAndReadsItsFileOnce) {
    const std::string file = Write("mixed.csv", std::string(kDraws) + "2026016,x,1 2 3,4,,\r\n");
    const std::string line =
        "ssq-fushi --red-numbers \"1 2 3 4 5 6 7\" --blue-numbers 8 --draws " + file;
    const CalcAnswer plain = Calc("--batch", line + "\n" + line + " --no-fuyun\n");
    EXPECT_EQ(plain.status, 0);
    // Both lines use the file with the bad row, so a single warning shows that it was read once.
    EXPECT_EQ(Lines(plain.err).size(), 1u) << plain.err;
    // A batch puts each answer on one line that starts with its line number. The second drops
    // 2026014, whose only win was 福运奖.
    EXPECT_EQ(
        Lines(plain.out),
        (std::vector<std::string>{
            "1\t共7注,￥14元\t对奖 3期\t中奖 2期\t投入 ￥42元\t奖金 ￥6018020元\t最佳 2026015 "
            "2026-02-05 ￥6018000元\t2026014 ￥20元\t2026015 ￥6018000元",
            "2\t共7注,￥14元\t对奖 3期\t中奖 1期\t投入 ￥42元\t奖金 ￥6018000元\t最佳 2026015 "
            "2026-02-05 ￥6018000元\t2026015 ￥6018000元"}));
    const CalcAnswer json = Calc("--batch --json", line + "\n");
    EXPECT_EQ(nlohmann::json::parse(json.out)["summary"]["won"], 6018020);
}

}  // namespace
}  // namespace kv::cli::tests
