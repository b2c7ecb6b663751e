/*
 * Runs the built command line calculator as a child process and compares its exit status, standard
 * output and standard error with expected text. Nearly all tests go through RunCalc, which puts
 * the input in a temporary file, spawns the program, waits for it and reads back what it wrote;
 * the co-process test spawns it over pipes instead. The expected statuses are 0 for an answer, 1
 * for a failed read or write, 2 for a usage error and 3 for a rejected bet. The engine is also
 * called directly, as the reference for a sweep of banker and drag bets and for the wording of
 * rejections. Tests share no results, only the run counter behind the temporary file names and
 * this process's environment.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bet_rejection.h"
#include "engine/qlc_dantuo.h"

// POSIX leaves it to the program to declare this. It is the default environment of RunCalc and the
// list that Environment filters.
extern char** environ;

namespace {

// What one run left behind: the exit status and the two output streams, byte for byte.
struct CalcRun {
    // Stays -1 when the program could not be started or was ended by a signal, so it matches no
    // status a test expects.
    int status = -1;
    std::string out;
    std::string err;
};

// Gives an empty string for a file that does not exist, without an error. RunCalc relies on this:
// with an outputPath its own .out file is not created, and `out` is then "". Binary mode keeps the
// bytes as written.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Splits at white space and knows no quotes, so a command given to RunCalc cannot hold an argument
// with a blank in it; tests of quoted words send them as batch input instead. An empty line gives
// no words, which runs the program without arguments.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Runs kelvora-calc with the words of `command` as arguments and `input` on standard input.
CalcRun RunCalc(const std::string& command, const std::string& input = "",
                const char* outputPath = nullptr, const char* inputPath = nullptr,
                char* const* environment = environ) {
    // The counter separates the runs of one process, and the process id separates test processes
    // that share the temporary directory at the same time.
    static int runs = 0;
    const std::string base = ::testing::TempDir() + "kelvora_calc_" + std::to_string(getpid()) +
                             "_" + std::to_string(++runs);
    const std::string inPath = base + ".in", outPath = base + ".out", errPath = base + ".err";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it. The file is made even for empty input, because the child
    // opens it without O_CREAT.
    std::ofstream(inPath, std::ios::binary) << input;

    std::vector<std::string> words = Words(command);
    // The program path goes in before any pointer is taken: inserting later would move the strings
    // and leave the pointers in argv dangling.
    words.insert(words.begin(), KELVORA_CALC_PATH);
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    // The argument list must end with a null pointer, as for exec.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // An inputPath of "/" still opens here, since a directory can be opened read-only. The failure
    // then comes when the program reads, which is what the "Is a directory" case needs.
    posix_spawn_file_actions_addopen(&files, 0, inputPath ? inputPath : inPath.c_str(), O_RDONLY,
                                     0);
    // With outputPath the child writes there and the .out file is not made, so `run.out` is empty
    // for such a run.
    posix_spawn_file_actions_addopen(&files, 1, outputPath ? outputPath : outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    CalcRun run;
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument has to be a usable path to the
    // program.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environment) == 0) {
        int wait = 0;
        // The files are complete only once the child has ended, so the wait has to come before
        // they are read. As the output goes to files, a long answer cannot fill a pipe and block
        // the child meanwhile.
        waitpid(pid, &wait, 0);
        // WEXITSTATUS means something only for a normal exit; an end by a signal is reported as
        // -1.
        run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    // The caller's own outputPath and inputPath are left out on purpose of this list: they may be
    // /dev/full or a directory. Removing a file that was not made just fails, and the result is
    // ignored.
    for (const auto& path : {inPath, outPath, errPath}) {
        std::remove(path.c_str());
    }
    return run;
}

// Line ends are dropped, and a last line without one still counts. "a\nb\n" and "a\nb" both give
// two lines, "a\n\n" gives "a" and an empty line, and "" gives none. A carriage return would stay
// in its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// One command line, split by Words, with the status it must end with.
struct StatusCase {
    const char* command;
    int status;
    // Looked at only when status is 2; the other cases leave it empty.
    const char* stderrHas;  // for usage errors: the flag and its range
};

class ExitStatusTest : public ::testing::TestWithParam<StatusCase> {};

// A usage error writes nothing to standard output. Statuses 0 and 3 both put their answer there
// and keep standard error silent, since a rejected bet is an answer too.
TEST_P(ExitStatusTest, ReturnsStatusAndNamesTheFault) {
    const auto& c = GetParam();
    const CalcRun run = RunCalc(c.command);
    EXPECT_EQ(run.status, c.status) << c.command << "\n" << run.err;
    if (c.status == 2) {
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.stderrHas), std::string::npos) << run.err;
    } else {
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ExitStatusTest,
    ::testing::Values(
        StatusCase{"ssq-fushi --red 6 --red-hit 0 --blue 1 --blue-hit 0", 0, ""},
        StatusCase{"qlc-fushi --special-hit 1 --bought 9 --basic-hit 5", 0, ""},
        StatusCase{"ssq-dantuo --banker 5 --banker-hit 5 --drag 19 --drag-hit 1 --blue 16 "
                   "--blue-hit 1 --json",
                   0, ""},
        StatusCase{"ssq-dantuo --banker 2 --banker-hit 3 --drag 6 --drag-hit 0 --blue 1 "
                   "--blue-hit 0",
                   3, ""},
        StatusCase{"qlc-dantuo --banker 6 --banker-hit 6 --drag 19 --drag-hit 7 --special-hit 0", 3,
                   ""},
        StatusCase{"qlc-dantuo --banker 1 --banker-hit 1 --drag 6 --drag-hit 6 --special-hit 1", 3,
                   ""},
        StatusCase{"ssq-fushi --red 21 --red-hit 0 --blue 1 --blue-hit 0", 2,
                   "--red must be an integer from 6 to 20"},
        StatusCase{"ssq-fushi --red six --red-hit 0 --blue 1 --blue-hit 0", 2,
                   "--red must be an integer from 6 to 20, not 'six'"},
        StatusCase{"ssq-fushi --red 7x --red-hit 0 --blue 1 --blue-hit 0", 2,
                   "--red must be an integer from 6 to 20"},
        StatusCase{"ssq-fushi --red 6 --red-hit 0 --blue 1 --blue-hit 2", 2,
                   "--blue-hit must be 0 or 1"},
        StatusCase{"ssq-fushi --red 6 --red-hit 0 --blue-hit 0", 2,
                   "--blue is missing (an integer from 1 to 16)"},
        StatusCase{"ssq-fushi --red 6 --red 7 --red-hit 0 --blue 1 --blue-hit 0", 2,
                   "--red given twice"},
        StatusCase{"ssq-fushi --red 6 --red-hit 0 --blue 1 --blue-hit", 2,
                   "--blue-hit needs a value: 0 or 1"},
        StatusCase{"ssq-fushi --red 6 --green 1 --red-hit 0 --blue 1 --blue-hit 0", 2,
                   "unknown option '--green'"},
        StatusCase{"qlc-fushi --red 7 --basic-hit 0 --special-hit 0", 2,
                   "unknown option '--red' for qlc-fushi"},
        StatusCase{"ssq-dantuo --banker 1 --banker-hit 0 --drag 5 --drag-hit 6 --blue 1 "
                   "--blue-hit 0",
                   2, "--drag-hit must be an integer from 0 to 5"},
        StatusCase{"qlc-dantuo --banker 7 --banker-hit 0 --drag 5 --drag-hit 0 --special-hit 0", 2,
                   "--banker must be an integer from 1 to 6"},
        StatusCase{"qlc-dantuo --banker 1 --banker-hit 0 --drag 8 --drag-hit 8 --special-hit 0", 2,
                   "--drag-hit must be an integer from 0 to 7"},
        StatusCase{"sxq-fushi --red 6", 2, "unknown bet form 'sxq-fushi'"},
        StatusCase{"", 2, "expected a bet form"},
        StatusCase{"--batch --red 6", 2, "--batch takes only --json"},
        StatusCase{"--version 2", 2, "--version takes no other arguments"},
        // Words are echoed as typed, except what could garble a terminal or a JSON string.
        StatusCase{"ssq-fushi --red 二十 --red-hit 0 --blue 1 --blue-hit 0", 2,
                   "--red must be an integer from 6 to 20, not '二十'\n"},
        StatusCase{"ssq-fushi --red \x1b[2J\xff\xc3 --red-hit 0 --blue 1 --blue-hit 0", 2,
                   "not '?[2J?"
                   "?'\n"},
        StatusCase{"ssq-fushi --red \xed\xa0\x80\xc2\x9b\xe2\x82 --red-hit 0 --blue 1 --blue-hit 0",
                   2,
                   "not '?"
                   "?"
                   "?"
                   "?"
                   "?"
                   "?'\n"},
        StatusCase{"双色球复式一二三四五六七八九十一二三四五六七八九十一二三四五", 2,
                   "unknown bet form '双色球复式一二三四五六七八九十一二三四五六七八九...'; "},
        StatusCase{"ssq-fushi --red ２１ --red-hit 0 --blue 1 --blue-hit 0", 2,
                   "--red must be an integer from 6 to 20, not '２１'\n"},
        StatusCase{"ssq-fushi --red ２0 --red-hit ６ --blue １６ --blue-hit １", 0, ""}));

// Full-width digits, as Chinese input methods type them, are digits.
TEST(PlainOutputTest, FullWidthDigitsCountAsDigits) {
    // Both runs go through the command line; the batch run below sends such digits through
    // standard input.
    const CalcRun ascii = RunCalc(
        "qlc-dantuo --banker 3 --banker-hit 2 --drag 10 --drag-hit 3 "
        "--special-hit 1");
    const CalcRun wide = RunCalc(
        "qlc-dantuo --banker ３ --banker-hit ２ --drag １０ --drag-hit ３ "
        "--special-hit １");
    // Needed beside the comparison: two usage errors would both leave standard output empty and so
    // compare equal.
    EXPECT_EQ(wide.status, 0);
    EXPECT_EQ(wide.out, ascii.out);
    const CalcRun batch = RunCalc("--batch --json",
                                  "qlc-fushi --bought ９ --basic-hit ５ "
                                  "--special-hit １\n");
    EXPECT_TRUE(batch.out.ends_with(R"("total":925})"
                                    "\n"))
        << batch.out;
}

TEST(PlainOutputTest, ShowsSummaryEveryLevelAndTheTotal) {
    const CalcRun run = RunCalc("ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1");
    EXPECT_EQ(run.status, 0);
    // Eight reds make C(8,6) = 28 choices, times 2 blues 56 tickets. Five hits and three misses
    // give C(3,1) = 3 tickets with all five, C(5,4) x C(3,2) = 15 with four and C(5,3) = 10 with
    // three, for each blue. So the third level has 3, the fourth 15 + 3 = 18 and the fifth 10 + 15
    // = 25. Six of eight numbers hold at least three hits, which leaves the sixth level at 0. The
    // total is 9000 + 3600 + 250.
    EXPECT_EQ(run.out,
              "共56注,￥112元\n"
              "一等奖\t6红+1\t0注\t￥7574662元\t￥0元\n"
              "二等奖\t6\t0注\t￥223663元\t￥0元\n"
              "三等奖\t5红+1蓝\t3注\t￥3000元\t￥9000元\n"
              "四等奖\t4红+1蓝, 5红\t18注\t￥200元\t￥3600元\n"
              "五等奖\t3红+1蓝, 4红\t25注\t￥10元\t￥250元\n"
              "六等奖\t1蓝, 1红+1蓝, 2红+1蓝\t0注\t￥5元\t￥0元\n"
              "预测总奖金\t￥12850元\n");
}

// Three bankers need three of the four drag numbers, so C(4,3) = 4 tickets at 2 yuan. The hits add
// up to 3 + 4 = 7, one more than the six reds drawn. The size is printed although nothing is
// counted.
TEST(PlainOutputTest, RejectedBetShowsItsSizeAndTheReason) {
    const CalcRun run =
        RunCalc("ssq-dantuo --banker 3 --banker-hit 3 --drag 4 --drag-hit 4 --blue 1 --blue-hit 1");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "共4注,￥8元\nrejected: more hits in all than numbers drawn\n");
}

TEST(JsonOutputTest, GivesEveryLevelWithItsTexts) {
    // Nine numbers give C(9,7) = 36 tickets. With 5 basic hits, the special number and 3 misses,
    // level 4 has C(3,1) = 3 tickets, level 5 has C(3,2) = 3, level 6 has 5 x C(3,2) = 15 and
    // level 7 has 5 x C(3,3) = 5. The money is 600 + 150 + 150 + 25 = 925. The whole line is
    // compared, so the order of the keys is part of what scripts may rely on.
    const CalcRun run = RunCalc("qlc-fushi --bought 9 --basic-hit 5 --special-hit 1 --json");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out,
        R"({"tickets":36,"cost":72,"levels":[)"
        R"({"level":1,"name":"一等奖","condition":"7基本号","prize":1415896,"tickets":0,"money":0},)"
        R"({"level":2,"name":"二等奖","condition":"6基本号+1特别号","prize":23656,"tickets":0,"money":0},)"
        R"({"level":3,"name":"三等奖","condition":"6基本号","prize":2330,"tickets":0,"money":0},)"
        R"({"level":4,"name":"四等奖","condition":"5基本号+1特别号","prize":200,"tickets":3,"money":600},)"
        R"({"level":5,"name":"五等奖","condition":"5基本号码","prize":50,"tickets":3,"money":150},)"
        R"({"level":6,"name":"六等奖","condition":"4基本号+1特别号","prize":10,"tickets":15,"money":150},)"
        R"({"level":7,"name":"七等奖","condition":"4基本号","prize":5,"tickets":5,"money":25}],)"
        R"("total":925})"
        "\n");
}

// Two bankers take five of the six drag numbers, hence C(6,5) = 6 tickets and 12 yuan. The JSON
// form keeps status 3, and the rejection stays on standard output.
TEST(JsonOutputTest, RejectedBetGivesReasonAndSize) {
    const CalcRun run = RunCalc(
        "qlc-dantuo --banker 2 --banker-hit 3 --drag 6 --drag-hit 0 --special-hit 0 --json");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(
        run.out,
        R"({"rejected":true,"reason":"more banker hits than bankers bought","tickets":6,"cost":12})"
        "\n");
}

TEST(InformationTest, VersionAndHelp) {
    const CalcRun version = RunCalc("--version");
    EXPECT_EQ(version.status, 0);
    // The version is spelled out, so this line has to change together with the program's version.
    EXPECT_EQ(version.out, "kelvora-calc 2.0.0.1\n");

    const CalcRun help = RunCalc("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* form : {"ssq-fushi", "ssq-dantuo", "qlc-fushi", "qlc-dantuo", "--batch"}) {
        EXPECT_NE(help.out.find(form), std::string::npos) << form;
    }
}

// Good, bad and rejected lines mixed, one with a Windows line end, a blank one and the last
// one without any: every line gets its answer, in order, and names it; the run carries on.
const char* const kMixedBatch =
    "qlc-fushi --bought 7 --basic-hit 7 --special-hit 0\n"
    "ssq-fushi --red 5 --red-hit 0 --blue 1 --blue-hit 0\n"
    "\n"
    "qlc-dantuo --banker 2 --banker-hit 3 --drag 6 --drag-hit 0 --special-hit 0\r\n"
    "qlc-fushi --bought 7 --basic-hit 0 --special-hit 0 --json\n"
    "  ssq-dantuo  --banker 1 --banker-hit 1 --drag 5 --drag-hit 5 --blue 1 --blue-hit 1";

// The six lines of input give five answers, numbered 1, 2, 4, 5 and 6: the blank third line is
// counted but not answered. The faulty lines leave the status at 0.
TEST(BatchTest, AnswersEveryLineInOrderAsJson) {
    const CalcRun run = RunCalc("--batch --json", kMixedBatch);
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    // rfind with position 0 tries the start of the string and nothing further, so a result of 0
    // means "begins with". The same idiom is used throughout these tests.
    EXPECT_EQ(lines[0].rfind(R"({"line":1,"tickets":1,"cost":2,"levels":[{"level":1,)", 0), 0u);
    EXPECT_NE(lines[0].find(R"("total":1415896})"), std::string::npos);
    EXPECT_EQ(lines[1], R"({"line":2,"error":"--red must be an integer from 6 to 20, not '5'"})");
    // This line ended in "\r\n". The carriage return is not taken as part of the last value, or
    // the answer would be an error about --special-hit.
    EXPECT_EQ(
        lines[2],
        R"({"line":4,"rejected":true,"reason":"more banker hits than bankers bought","tickets":6,"cost":12})");
    EXPECT_EQ(
        lines[3],
        R"({"line":5,"error":"--json belongs on the kelvora-calc command line, not in a batch line"})");
    EXPECT_EQ(lines[4].rfind(R"({"line":6,)", 0), 0u);
    EXPECT_NE(lines[4].find(R"("total":7574662})"), std::string::npos);
}

TEST(BatchTest, AnswersEveryLineInOrderAsPlainText) {
    // --json comes before --batch here and after it in the test above: the order does not matter.
    // In JSON the error is a key of the line's object, and in plain text it follows "error: " on
    // standard output.
    const CalcRun run = RunCalc("--json --batch", "x\n");
    EXPECT_EQ(run.out,
              "{\"line\":1,\"error\":\"unknown bet form 'x'; expected ssq-fushi, ssq-dantuo, "
              "qlc-fushi or qlc-dantuo\"}\n");

    const CalcRun plain = RunCalc("--batch", kMixedBatch);
    EXPECT_EQ(plain.status, 0);
    const auto lines = Lines(plain.out);
    ASSERT_EQ(lines.size(), 5u) << plain.out;
    // A plain answer is one line of fields parted by tabs, so it can be matched to its bet by the
    // leading number.
    EXPECT_EQ(lines[0],
              "1\t共1注,￥2元\t一等奖 1注 ￥1415896元\t二等奖 0注 ￥0元\t三等奖 0注 ￥0元\t"
              "四等奖 0注 ￥0元\t五等奖 0注 ￥0元\t六等奖 0注 ￥0元\t七等奖 0注 ￥0元\t"
              "预测总奖金 ￥1415896元");
    EXPECT_EQ(lines[1], "2\terror: --red must be an integer from 6 to 20, not '5'");
    EXPECT_EQ(lines[2], "4\t共6注,￥12元\trejected: more banker hits than bankers bought");
    EXPECT_EQ(lines[3].rfind("5\terror: ", 0), 0u);
    EXPECT_EQ(lines[4].rfind("6\t共1注,￥2元\t一等奖 1注 ￥7574662元\t", 0), 0u);
}

// Sends 6 x 7 x 19 x 8 x 2 = 12768 bets through one batch run. The hits run over their full ranges
// whatever was bought, so impossible bets such as 7 hits on 1 drag number are among them; these
// must come back as rejected, not as errors.
TEST(BatchTest, EveryQlcBankerDragChoiceAgreesWithTheEngine) {
    std::string input;
    std::vector<kv::engine::QlcDanTuoBet> bets;
    for (int banker = 1; banker <= 6; ++banker) {
        for (int bankerHit = 0; bankerHit <= 6; ++bankerHit) {
            for (int drag = 1; drag <= 19; ++drag) {
                for (int dragHit = 0; dragHit <= 7; ++dragHit) {
                    for (int special = 0; special <= 1; ++special) {
                        // The values are given by position and are all integers, so their order
                        // must follow the members of the struct: a swapped pair would still
                        // compile. The text below names the same five values by flag.
                        bets.push_back({banker, bankerHit, drag, dragHit, special});
                        input += "qlc-dantuo --banker " + std::to_string(banker) +
                                 " --banker-hit " + std::to_string(bankerHit) + " --drag " +
                                 std::to_string(drag) + " --drag-hit " + std::to_string(dragHit) +
                                 " --special-hit " + std::to_string(special) + "\n";
                    }
                }
            }
        }
    }
    const CalcRun run = RunCalc("--batch --json", input);
    ASSERT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    // From here answer i is taken to belong to bet i, which holds only if no line went unanswered.
    ASSERT_EQ(lines.size(), bets.size());
    for (std::size_t i = 0; i < bets.size(); ++i) {
        // A bet of too few numbers holds no ticket: the engine counts it as nothing won,
        // kelvora-calc rejects it.
        const auto counted = bets[i].bankerBought + bets[i].dragBought >= 7
                                 ? kv::engine::CountQlcDanTuo(bets[i])
                                 : std::nullopt;
        // The key is part of the expected ending, so that a total of 25 is not taken for one of
        // 925.
        const std::string expectedEnd =
            counted ? ",\"total\":" + std::to_string(counted->total) + "}" : std::string();
        if (counted) {
            ASSERT_TRUE(lines[i].ends_with(expectedEnd)) << "line " << i + 1 << ": " << lines[i];
        } else {
            // With no count from the engine, the program must reject this bet under its own line
            // number. Which reason it gives is not compared here.
            ASSERT_EQ(
                lines[i].rfind("{\"line\":" + std::to_string(i + 1) + ",\"rejected\":true,", 0), 0u)
                << "line " << i + 1 << ": " << lines[i];
        }
    }
}

// A run whose reading or writing fails.
struct FailureCase {
    const char* command;
    const char* input;
    // A null path here or in inputPath means the temporary file RunCalc makes.
    const char* outputPath;
    const char* inputPath;
    // Without the program's name in front and the line end, which the test adds.
    const char* message;
};

class FailureTest : public ::testing::TestWithParam<FailureCase> {};

// The message says what failed and why, in the system's words.
TEST_P(FailureTest, NamesWhatFailedAndTheSystemsReason) {
    const auto& c = GetParam();
    // The child inherits this process's environment, so the English text expected below presumes
    // that no other language is set in it.
    const CalcRun run = RunCalc(c.command, c.input, c.outputPath, c.inputPath);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("kelvora-calc: ") + c.message + "\n");
}

// Writing to /dev/full fails with "No space left on device". The --csv case has no bets at all and
// still has to fail, because the header is output too. The messages tell apart the result of one
// bet, the results of a batch, the help and the bets being read.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailureTest,
    ::testing::Values(
        FailureCase{"--batch", "qlc-fushi --bought 7 --basic-hit 0 --special-hit 0\n", "/dev/full",
                    nullptr, "cannot write the results: No space left on device"},
        FailureCase{"--batch --csv", "", "/dev/full", nullptr,
                    "cannot write the results: No space left on device"},
        FailureCase{"qlc-fushi --bought 7 --basic-hit 0 --special-hit 0", "", "/dev/full", nullptr,
                    "cannot write the result: No space left on device"},
        FailureCase{"--help", "", "/dev/full", nullptr,
                    "cannot write the help: No space left on device"},
        FailureCase{"--batch --json", "", nullptr, "/", "cannot read the bets: Is a directory"}));

// There are 31 columns: six about the bet, two for each of seven levels, ten for money and
// chances, and the error. Scripts address them by name or place, so the rows below are compared
// comma by comma.
const char* const kCsvHeader =
    "line,input,tickets,cost,multiple,hits,level1_tickets,level1_money,level2_tickets,"
    "level2_money,level3_tickets,level3_money,level4_tickets,level4_money,level5_tickets,"
    "level5_money,level6_tickets,level6_money,level7_tickets,level7_money,total,tax,after_tax,"
    "p_any_prize,p_at_least_cost,expected_return,return_per_yuan,p_at_least_cost_after_tax,"
    "expected_return_after_tax,return_per_yuan_after_tax,error";

// A byte-order mark, comment lines and blank lines are skipped but still counted, so that
// every row names the line of the file it answers.
TEST(BatchTest, CsvHasHeaderAndOneRowPerBetWithItsLineNumber) {
    const CalcRun run = RunCalc(
        "--batch --csv",
        "\xEF\xBB\xBF# bets of the week\n"
        "ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1\n"
        "  # a comment after blanks\n"
        "qlc-fushi --bought 9 --basic-hit 5 --special-hit 1\r\n"
        "foo, \"bar\"\n"
        "\n"
        "ssq-dantuo --banker 3 --banker-hit 3 --drag 4 --drag-hit 4 --blue 1 --blue-hit 1\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(lines[0], kCsvHeader);
    // This game has six levels here, so the columns of level 7 stay empty, unlike a level without
    // winning tickets, which shows 0,0.
    EXPECT_EQ(lines[1],
              "2,ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1,56,112,1,,"
              "0,0,0,0,3,9000,18,3600,25,250,0,0,,,12850,,,,,,,,,,");
    EXPECT_EQ(lines[2],
              "4,qlc-fushi --bought 9 --basic-hit 5 --special-hit 1,36,72,1,,"
              "0,0,0,0,0,0,3,600,3,150,15,150,5,25,925,,,,,,,,,,");
    // A field with a comma or a quote is put in quotes and its own quotes are doubled. After the
    // input, the second column, 29 commas lead to the error in column 31.
    EXPECT_EQ(lines[3], "5,\"foo, \"\"bar\"\"\"" + std::string(29, ',') +
                            "\"unknown bet form 'foo,'; expected ssq-fushi, ssq-dantuo, "
                            "qlc-fushi or qlc-dantuo\"");
    // Tickets, cost and multiple fill columns 3 to 5, and 26 more commas reach column 31. The
    // prefix "rejected: " sets a rejected bet apart from a line that is no bet, whose message
    // stands without it.
    EXPECT_EQ(lines[4],
              "7,ssq-dantuo --banker 3 --banker-hit 3 --drag 4 --drag-hit 4 --blue 1 --blue-hit 1,"
              "4,8,1" +
                  std::string(26, ',') + "rejected: more hits in all than numbers drawn");
}

TEST(BatchTest, CsvEchoesTheInputSafely) {
    // The escape character and the byte that is not UTF-8 each become a question mark, while the
    // Chinese text and the tab are kept.
    const auto lines = Lines(RunCalc("--batch --csv", "双色球\x1b[2J\t\xff\n").out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("1,双色球?[2J\t?,,,", 0), 0u) << lines[1];
}

// Quotes keep a value's blanks, as a shell would; one left open is the line's error.
TEST(BatchTest, QuotedWordsKeepTheirBlanks) {
    // Quotes may also begin within a word: 1"0" reads as 10, which gives C(10,7) = 120 tickets and
    // 240 yuan. " 7" keeps its blank and is therefore no integer. The last line lacks
    // --special-hit as well, but the open quote is what gets reported.
    const auto lines = Lines(RunCalc("--batch",
                                     "qlc-fushi --bought '7' --basic-hit \"7\" "
                                     "--special-hit 0\n"
                                     "qlc-fushi --bought 1\"0\" --basic-hit 0 --special-hit 0\n"
                                     "qlc-fushi --bought \" 7\" --basic-hit 0 --special-hit 0\n"
                                     "qlc-fushi --bought \"7 --basic-hit 0\n")
                                 .out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("1\t共1注,￥2元\t一等奖 1注 ￥1415896元\t", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("2\t共120注,￥240元\t", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "3\terror: --bought must be an integer from 7 to 20, not ' 7'");
    EXPECT_EQ(lines[3], "4\terror: a quote is not closed");
}

// A batch line takes every option of the command line: its JSON line is the command's answer
// with the line it answers.
class BatchOptionTest : public ::testing::TestWithParam<const char*> {};

// The same bet is run once as a command and once as a batch line. The batch answer must be the
// command's JSON object with "line":1 put in as its first key, so the opening brace is cut off and
// written anew.
TEST_P(BatchOptionTest, JsonLineIsTheCommandsAnswer) {
    const std::string bet = GetParam();
    const CalcRun single = RunCalc(bet + " --json");
    const CalcRun batch = RunCalc("--batch --json", bet + "\n");
    EXPECT_EQ(batch.out, "{\"line\":1," + single.out.substr(1));
    EXPECT_EQ(batch.status, 0);
}

// These strings are used both as a command, which Words splits at every blank, and as a batch
// line. Lists of numbers are therefore written with commas and without blanks or quotes.
INSTANTIATE_TEST_SUITE_P(
    Options, BatchOptionTest,
    ::testing::Values(
        "ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1 --multiple 5 --after-tax",
        "ssq-fushi --red-numbers 01,02,03,04,05,06,07,08 --blue-numbers 1,2 --draw "
        "1,2,3,4,5,9+2 --fuyun",
        "qlc-dantuo --banker-numbers 1,2 --drag-numbers 3,4,5,6,7,8,9,10 --draw "
        "1,2,3,4,5,6,7+8 --prize 1=5000000",
        "qlc-dantuo --banker 2 --banker-hit 2 --drag 8 --drag-hit 4 --special-hit 1 "
        "--special-in-banker",
        "ssq-dantuo --banker 2 --drag 6 --blue 1 --outcomes --multiple 2",
        "qlc-fushi --bought 8 --outcomes --after-tax"));

TEST(BatchTest, OptionsOnPlainLinesAndCsvRows) {
    const char* const input =
        "ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1 --multiple 5 --after-tax\n"
        "ssq-fushi --red-numbers \"01 02 03 04 05 06 07 08\" --blue-numbers 1,2 "
        "--draw \"1 2 3 4 5 9 + 2\" --fuyun\n"
        "qlc-fushi --bought 8 --outcomes\n"
        "ssq-dantuo --banker 3 --banker-hit 3 --drag 4 --drag-hit 4 --blue 1 --blue-hit 1 "
        "--multiple 2\n";
    const auto plain = Lines(RunCalc("--batch", input).out);
    ASSERT_EQ(plain.size(), 4u);
    // The multiple of 5 raises the cost to 56 x 2 x 5 = 560 and the third level to 3 x 5 = 15
    // tickets. The tax of 12850 is a fifth of 64250, which leaves 51400; that it equals the total
    // of the same bet without a multiple is just 5 x 1/5.
    EXPECT_EQ(plain[0],
              "1\t共56注,5倍,￥560元\t一等奖 0注 ￥0元\t二等奖 0注 ￥0元\t三等奖 15注 ￥45000元\t"
              "四等奖 90注 ￥18000元\t五等奖 125注 ￥1250元\t六等奖 0注 ￥0元\t"
              "预测总奖金 ￥64250元\t个人所得税 ￥12850元\t税后奖金 ￥51400元");
    // The draw shares 1 to 5 with the reds and 2 with the blues, so the levels are those of 5 red
    // hits and 1 blue. --fuyun adds a level for C(5,3) x C(3,3) = 10 tickets with three reds and
    // the missed blue, at 5 yuan each: 12850 + 50 = 12900.
    EXPECT_EQ(
        plain[1],
        "2\t共56注,￥112元\t命中 红5+蓝1\t一等奖 0注 ￥0元\t二等奖 0注 ￥0元\t三等奖 3注 ￥9000元\t"
        "四等奖 18注 ￥3600元\t五等奖 25注 ￥250元\t六等奖 0注 ￥0元\t福运奖 10注 ￥50元\t"
        "预测总奖金 ￥12900元");
    // Eight numbers make 8 tickets for 16 yuan. The two chances are equal because the smallest win
    // already pays back the cost: with four hits, four tickets hold them all and win 4 x 5 = 20
    // yuan. The return per yuan is about 10.32 / 16.
    EXPECT_EQ(plain[2],
              "3\t共8注,￥16元\t中奖概率 0.0596129\t回本概率 0.0596129\t期望奖金 ￥10.32元\t"
              "每元期望奖金 0.6449");
    EXPECT_EQ(plain[3], "4\t共4注,2倍,￥16元\trejected: more hits in all than numbers drawn");

    const auto csv = Lines(RunCalc("--batch --csv", input).out);
    ASSERT_EQ(csv.size(), 5u);
    // The total is written as a whole number, the tax and what is left after it with two decimals.
    // The hits column is empty because the hits were typed in as counts.
    EXPECT_EQ(csv[1],
              "1,ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1 --multiple 5 --after-tax,"
              "56,560,5,,0,0,0,0,15,45000,90,18000,125,1250,0,0,,,64250,12850.00,51400.00,,,,,,,,");
    // Here the hits were worked out from a draw, so they are shown. The 10 tickets and 50 yuan of
    // --fuyun take the columns of level 7, which this game otherwise leaves empty.
    EXPECT_EQ(csv[2],
              "2,\"ssq-fushi --red-numbers \"\"01 02 03 04 05 06 07 08\"\" --blue-numbers 1,2 "
              "--draw \"\"1 2 3 4 5 9 + 2\"\" --fuyun\",56,112,1,红5+蓝1,"
              "0,0,0,0,3,9000,18,3600,25,250,0,0,10,50,12900,,,,,,,,,,");
    // With --outcomes nothing has been drawn yet, so the levels, the total and the tax are empty
    // and the first figure is in p_any_prize.
    EXPECT_EQ(
        csv[3].rfind("3,qlc-fushi --bought 8 --outcomes,8,16,1,,,,,,,,,,,,,,,,,,,0.0596129", 0), 0u)
        << csv[3];
    EXPECT_EQ(
        csv[4],
        "4,ssq-dantuo --banker 3 --banker-hit 3 --drag 4 --drag-hit 4 --blue 1 --blue-hit 1 "
        "--multiple 2,4,16,2,,,,,,,,,,,,,,,,,,,,,,,,,,rejected: more hits in all than numbers "
        "drawn");
    // Every row has every column.
    for (const std::string& row : csv) {
        std::size_t commas = 0;
        bool quoted = false;
        for (const char c : row) {
            // A comma inside quotes is no column border. A doubled quote switches the flag twice
            // and so leaves it as it was.
            quoted = c == '"' ? !quoted : quoted;
            commas += !quoted && c == ',';
        }
        // 30 commas part the 31 columns of kCsvHeader.
        EXPECT_EQ(commas, 30u) << row;
    }
}

// Two files joined end to end: the second's byte-order mark starts a line in the middle.
TEST(BatchTest, ByteOrderMarksCommentsAndBlankLinesAreSkippedInEveryFormat) {
    const char* const input =
        "\xEF\xBB\xBFqlc-fushi --bought 7 --basic-hit 7 --special-hit 0\n#\n \t\n\r\n"
        "\xEF\xBB\xBFqlc-fushi --bought 7 --basic-hit 0 --special-hit 0\n\n";
    // Status 0 under --strict shows that skipped lines do not count as faults.
    const CalcRun plain = RunCalc("--strict --batch", input);
    EXPECT_EQ(plain.status, 0);
    const auto lines = Lines(plain.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("1\t共1注,￥2元\t一等奖 1注 ￥1415896元\t", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("5\t共1注,￥2元\t一等奖 0注 ￥0元\t", 0), 0u) << lines[1];
    const auto json = Lines(RunCalc("--batch --json", input).out);
    ASSERT_EQ(json.size(), 2u);
    EXPECT_TRUE(json[0].ends_with(R"("total":1415896})")) << json[0];
    EXPECT_EQ(json[1].rfind(R"({"line":5,)", 0), 0u) << json[1];
    EXPECT_TRUE(json[1].ends_with(R"("total":0})")) << json[1];
}

// A script that writes one bet and awaits its answer gets it before it writes the next, over
// pipes (no terminal), while what comes at once still goes out in blocks.
TEST(BatchTest, AnswersAsACoProcessOverPipes) {
    // RunCalc cannot serve here, as it writes all input before the program starts. In each pair,
    // index 0 is the end to read from and index 1 the end to write to.
    int toCalc[2];
    int fromCalc[2];
    ASSERT_EQ(pipe(toCalc), 0);
    ASSERT_EQ(pipe(fromCalc), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, toCalc[0], 0);
    posix_spawn_file_actions_adddup2(&files, fromCalc[1], 1);
    // The child closes all four originals once the copies on 0 and 1 are made. If it kept its copy
    // of toCalc[1], its own input would still have a writer after the test closes that end, and it
    // would wait for more for ever.
    for (const int fd : {toCalc[0], toCalc[1], fromCalc[0], fromCalc[1]}) {
        posix_spawn_file_actions_addclose(&files, fd);
    }
    std::vector<std::string> words{KELVORA_CALC_PATH, "--batch", "--json"};
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    // The parent gives up the ends the child uses. While it held fromCalc[1] open, read() could
    // not report the end of the answers when the child is gone.
    close(toCalc[0]);
    close(fromCalc[1]);

    std::string answers;
    for (int bet = 1; bet <= 3; ++bet) {
        const std::string line = "qlc-fushi --bought 7 --basic-hit 7 --special-hit 0\n";
        ASSERT_EQ(write(toCalc[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        // The answer comes while the input stays open.
        while (std::count(answers.begin(), answers.end(), '\n') < bet) {
            pollfd answer{fromCalc[0], POLLIN, 0};
            // The limit of ten seconds turns an answer held back in a buffer into a failure
            // instead of a test that hangs.
            ASSERT_EQ(poll(&answer, 1, 10000), 1) << "no answer to bet " << bet;
            char buffer[4096];
            const ssize_t got = read(fromCalc[0], buffer, sizeof buffer);
            // Zero bytes means that the child closed its output early; without this check the loop
            // would go round without gaining anything.
            ASSERT_GT(got, 0);
            answers.append(buffer, static_cast<std::size_t>(got));
        }
    }
    // Closing the input is what ends the batch, so it must come before waitpid, or both processes
    // would wait for each other.
    close(toCalc[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fromCalc[0]);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto lines = Lines(answers);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind(R"({"line":3,"tickets":1,)", 0), 0u) << lines[2];
}

// A batch with the status expected without --strict and the one expected with it.
struct StrictCase {
    std::string input;
    int status;
    int strictStatus;
};

class StrictBatchTest : public ::testing::TestWithParam<StrictCase> {};

// Without --strict a batch answers every line and ends with 0; with it, the status tells
// of the worst line: one that is not a bet (2) before a rejected bet (3).
TEST_P(StrictBatchTest, StatusTellsOfTheWorstLine) {
    const auto& c = GetParam();
    // The status must not depend on the output format, and --strict must change the status alone:
    // the answers are compared whole.
    for (const char* format : {"", " --json", " --csv"}) {
        const CalcRun run = RunCalc(std::string("--batch") + format, c.input);
        EXPECT_EQ(run.status, c.status) << format;
        const CalcRun strict = RunCalc(std::string("--strict --batch") + format, c.input);
        EXPECT_EQ(strict.status, c.strictStatus) << format;
        EXPECT_EQ(strict.out, run.out) << format;
        EXPECT_EQ(strict.err, "");
    }
}

// Seven numbers without a hit: a bet that wins nothing is still a good line.
const std::string kGood = "qlc-fushi --bought 7 --basic-hit 0 --special-hit 0\n";
// Each value is within its range, but 3 hits cannot fall on 2 bankers, so this is a rejected bet.
const std::string kRejected =
    "qlc-dantuo --banker 2 --banker-hit 3 --drag 6 --drag-hit 0 --special-hit 0\n";
// Six numbers are below the least of 7, so this is a usage error and not a rejected bet.
const std::string kNotBet = "qlc-fushi --bought 6 --basic-hit 0 --special-hit 0\n";

// The worst status is not the highest number: rejected (3) followed by no bet (2) gives 2. With a
// good line after the bad one it is still 2, so the last line does not decide. Empty input,
// comments and blank lines give 0, and a lone open quote counts as no bet.
INSTANTIATE_TEST_SUITE_P(
    Lines, StrictBatchTest,
    ::testing::Values(StrictCase{"", 0, 0}, StrictCase{"# only a comment\n", 0, 0},
                      StrictCase{kGood, 0, 0}, StrictCase{kGood + kRejected, 0, 3},
                      StrictCase{kNotBet + kGood, 0, 2}, StrictCase{kRejected + kNotBet, 0, 2},
                      StrictCase{"\n\n", 0, 0}, StrictCase{"\"\n", 0, 2}));

// Covers batch options without --batch, two formats at once, an option given twice and a bet
// option beside --batch. Nothing may reach standard output, so a script does not take a part of an
// answer for a result.
TEST(BatchTest, OptionsOutsideABatchAreUsageErrors) {
    for (const char* command : {"--csv", "--strict", "--batch --csv --json",
                                "--batch --strict --strict", "--batch --csv --red 6"}) {
        const CalcRun run = RunCalc(command);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_NE(run.err.find("Try 'kelvora-calc --help'."), std::string::npos) << run.err;
    }
}

// This environment with the language settings replaced by `settings`.
std::vector<std::string> Environment(std::vector<std::string> settings) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        // All three kinds have to go, because gettext looks at LANGUAGE, the LC_ variables and
        // LANG in turn, and one left over could outrank the settings under test. The "=" keeps
        // other variables whose names merely begin with LANG.
        const bool language =
            text.starts_with("LANGUAGE=") || text.starts_with("LANG=") || text.starts_with("LC_");
        if (!language) {
            settings.emplace_back(text);
        }
    }
    return settings;
}

CalcRun RunCalcIn(std::vector<std::string> settings, const std::string& command,
                  const std::string& input = "", const char* outputPath = nullptr) {
    // These strings own the text that the pointers below refer to, so they must live until RunCalc
    // returns. The pointers are taken once the list is complete, and it ends with a null pointer
    // like argv.
    std::vector<std::string> environment = Environment(std::move(settings));
    std::vector<char*> pointers;
    for (auto& entry : environment) {
        pointers.push_back(entry.data());
    }
    pointers.push_back(nullptr);
    return RunCalc(command, input, outputPath, nullptr, pointers.data());
}

// LANGUAGE picks the translation, but gettext ignores it in the plain "C" locale. C.UTF-8 is
// enough to make it count and does not require a Chinese locale to be installed.
const std::vector<std::string> kChinese{"LC_ALL=C.UTF-8", "LANGUAGE=zh_CN"};

// The two expected texts are beginnings, not whole outputs. An empty one matches anything, so it
// does not claim that the stream is empty.
struct TranslationCase {
    const char* command;
    const char* input;
    const char* outputPath;
    const char* outStarts;
    const char* errStarts;
};

class TranslationTest : public ::testing::TestWithParam<TranslationCase> {};

// Messages follow the user's language; keys, results and the prefixes scripts look for do not.
TEST_P(TranslationTest, MessagesAreChinese) {
    const auto& c = GetParam();
    const CalcRun run = RunCalcIn(kChinese, c.command, c.input, c.outputPath);
    EXPECT_EQ(run.out.rfind(c.outStarts, 0), 0u) << run.out;
    EXPECT_EQ(run.err.rfind(c.errStarts, 0), 0u) << run.err;
}

// "rejected: ", "error: " and the JSON keys stay in English in front of a Chinese reason, so
// scripts can go on looking for them. The /dev/full case stops at the colon; the system's own
// words after it are not compared.
INSTANTIATE_TEST_SUITE_P(
    Messages, TranslationTest,
    ::testing::Values(
        TranslationCase{"--help", "", nullptr, "用法：\n  kelvora-calc ssq-fushi", ""},
        TranslationCase{"ssq-fushi --red 21 --red-hit 0 --blue 1 --blue-hit 0", "", nullptr, "",
                        "kelvora-calc: --red 必须是 6 到 20 之间的整数，而不是 '21'\n"
                        "请试试 'kelvora-calc --help'。\n"},
        TranslationCase{"qlc-fushi --bought 7 --basic-hit 0", "", nullptr, "",
                        "kelvora-calc: qlc-fushi 缺少 --special-hit（0 或 1）\n"},
        TranslationCase{"ssq-dantuo --banker 3 --banker-hit 3 --drag 4 --drag-hit 4 --blue 1 "
                        "--blue-hit 1",
                        "", nullptr, "共4注,￥8元\nrejected: 命中总数多于开奖号码数\n", ""},
        TranslationCase{"qlc-dantuo --banker 2 --banker-hit 3 --drag 6 --drag-hit 0 "
                        "--special-hit 0 --json",
                        "", nullptr, R"({"rejected":true,"reason":"胆码命中数多于所买胆码数",)",
                        ""},
        TranslationCase{"--batch", "x\n\n", nullptr, "1\terror: 未知的投注方式 'x'；", ""},
        TranslationCase{
            "ssq-fushi --red-numbers 1,2,3,4,5,6,40 --blue-numbers 1 --draw 1,2,3,4,5,6+1", "",
            nullptr, "", "kelvora-calc: --red-numbers 的号码应在 1 到 33 之间，而不是 '40'\n"},
        TranslationCase{
            "--batch --json", "qlc-fushi --bought 7 --outcomes --multiple 100\n", nullptr,
            "{\"line\":1,\"error\":\"--multiple 必须是 1 到 99 之间的整数，而不是 '100'\"}\n", ""},
        TranslationCase{"--batch --csv", "x\n", "/dev/full", "", "kelvora-calc: 无法写出结果: "}));

// The window says why a bet is rejected in the words the Chinese catalogue gives.
TEST(TranslationTest, TheCatalogueWordsRejectionsAsTheWindowDoes) {
    // The path is relative, so the test has to be run with the source root as its working
    // directory.
    std::ifstream po("cli/po/zh_CN.po");
    ASSERT_TRUE(po) << "run from the source tree";
    const std::string catalogue((std::istreambuf_iterator<char>(po)), {});
    using kv::engine::BetRejection;
    // The reasons are listed by hand: one added to BetRejection is compared only once it is named
    // here too.
    for (BetRejection r :
         {BetRejection::TooManyHits, BetRejection::BankerHitsTooMany, BetRejection::DragHitsTooMany,
          BetRejection::NoDragForSpecial, BetRejection::HitsTooMany, BetRejection::TooManyMisses,
          BetRejection::BlueMissedByAll, BetRejection::NoBankerForSpecial}) {
        // The engine's English and Chinese texts must stand in the catalogue as one msgid line
        // with its msgstr line right after it. An entry wrapped over several lines would not be
        // found, even with the same words.
        const std::string entry = "msgid \"" + std::string(kv::engine::DescribeRejection(r)) +
                                  "\"\nmsgstr \"" + std::string(kv::engine::ChineseRejection(r)) +
                                  "\"\n";
        EXPECT_NE(catalogue.find(entry), std::string::npos) << entry;
    }
}

// The plain result has the same bytes under the Chinese settings, as its level names and labels
// are Chinese in any case.
TEST(TranslationTest, ResultsAndDefaultsStayAsTheyWere) {
    const char* const bet = "ssq-fushi --red 8 --red-hit 5 --blue 2 --blue-hit 1";
    EXPECT_EQ(RunCalcIn(kChinese, bet).out, RunCalc(bet).out);
    // English unless the environment asks for another language, and where there is none.
    for (const auto& settings :
         std::vector<std::vector<std::string>>{{},
                                               {"LC_ALL=C.UTF-8"},
                                               {"LANG=zh_CN.UTF-8", "LC_ALL=C"},
                                               {"LANGUAGE=fr_FR", "LC_ALL=C.UTF-8"}}) {
        const CalcRun help = RunCalcIn(settings, "--help");
        EXPECT_EQ(help.out.rfind("Usage:\n", 0), 0u) << testing::PrintToString(settings);
    }
}

}  // namespace
