// Draw files in the forms users download: the CSV headers of both games in Chinese and
// English, one column of reds, prize columns, 福运奖, byte-order mark and line ends, and the
// JSON of the official draw notices; bad rows reported with their lines while the rest is read.
#include "draws/draw_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kv::draws::tests {
namespace {

using engine::Game;
using Prizes = std::vector<std::pair<std::int32_t, std::int32_t>>;

// One draw as the reader should give it, whatever form it came in: leading zeros gone, numbers
// without their separators, and the date kept as the text in the file.
struct ExpectedDraw {
    std::string issue;
    std::string date;
    std::vector<std::int32_t> numbers;
    // The blue number in SSQ, the special number in QLC.
    std::int32_t extra;
    // Pairs of level and yuan, for floating levels only: 1 and 2 in SSQ, 1 to 3 in QLC. A third
    // prize of 3000 in an SSQ file or a level4 of 200 in a QLC file is therefore expected to
    // vanish.
    Prizes prizes;
    // Three states: a 福运奖 cell of 5 gives true, 0 gives false, and a blank cell or no such column
    // leaves it empty, meaning that the file does not say.
    std::optional<bool> fuyunPaid;
    std::int32_t line;
};

struct FileCase {
    const char* name;
    std::string text;
    Game game;
    // In rising issue order, which need not be the order of the text.
    std::vector<ExpectedDraw> draws;
};

// Being a function of its own, it is all that a failed ASSERT leaves: the caller's loop goes on to
// the next case, and the caller's trace names the case at fault.
void ExpectDraws(const DrawFile& file, Game game, const std::vector<ExpectedDraw>& expected) {
    ASSERT_FALSE(file.fault) << DescribeDrawProblem(*file.fault) << " at line " << file.fault->line;
    // The message is evaluated only when the check fails, so front() is called only on a list that
    // has an entry; the same holds for the fault in the line above.
    EXPECT_TRUE(file.badRows.empty()) << DescribeDrawProblem(file.badRows.front());
    EXPECT_EQ(file.game, game);
    // Must come before the loop, which indexes file.draws by the expected count.
    ASSERT_EQ(file.draws.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Draw& draw = file.draws[i];
        SCOPED_TRACE(expected[i].issue);
        EXPECT_EQ(draw.issue, expected[i].issue);
        EXPECT_EQ(draw.date, expected[i].date);
        EXPECT_EQ(draw.numbers, expected[i].numbers);
        EXPECT_EQ(draw.extra, expected[i].extra);
        EXPECT_EQ(draw.prizes, expected[i].prizes);
        EXPECT_EQ(draw.fuyunPaid, expected[i].fuyunPaid);
        EXPECT_EQ(draw.line, expected[i].line);
    }
}

TEST(DrawFile, ReadsEachFormUsersDownload) {
    // Amounts may carry thousands separators: "5,000,000" gives 5000000. A blank, "--" or 0 gives
    // no prize for that level, so the row with 0 and 98000 keeps just {2, 98000}. In a notice,
    // grade 7 with money sets fuyunPaid and is not listed as a prize; without a grade 7 the field
    // stays empty. Numbers in the JSON may be strings or plain numbers.
    const std::vector<FileCase> cases = {
        {"Chinese SSQ header, byte-order mark, CRLF",
         "\xEF\xBB\xBF期号,开奖日期,红球1,红球2,红球3,红球4,红球5,红球6,蓝球\r\n"
         "2024001,2024-01-02,06,13,19,22,27,31,05\r\n"
         "2024002,2024-01-04,1,2,3,4,5,33,16\r\n",
         Game::Ssq,
         {{"2024001", "2024-01-02", {6, 13, 19, 22, 27, 31}, 5, {}, {}, 2},
          {"2024002", "2024-01-04", {1, 2, 3, 4, 5, 33}, 16, {}, {}, 3}}},
        {"English SSQ header in another column order, LF, a column of no use",
         "date,issue,blue,red1,red2,red3,red4,red5,red6,sales\n"
         "2024-01-02,2024001,5,6,13,19,22,27,31,350000000\n",
         Game::Ssq,
         {{"2024001", "2024-01-02", {6, 13, 19, 22, 27, 31}, 5, {}, {}, 2}}},
        {"one column of reds, the draw's own top prizes and 福运奖",
         "期号,开奖日期,红球,蓝球,一等奖,二等奖,三等奖,福运奖\n"
         "2026014,2026-02-03,\"06,13,19,22,27,31\",05,\"5,000,000\",150000,3000,5\n"
         "2026015,2026-02-05,01 02 03 04 05 06,07,,--,3000,0\n"
         "2026016,2026-02-08,\"01,02,03,04,05,06\",07,0,98000,3000,\n",
         Game::Ssq,
         {{"2026014",
           "2026-02-03",
           {6, 13, 19, 22, 27, 31},
           5,
           {{1, 5000000}, {2, 150000}},
           true,
           2},
          {"2026015", "2026-02-05", {1, 2, 3, 4, 5, 6}, 7, {}, false, 3},
          {"2026016", "2026-02-08", {1, 2, 3, 4, 5, 6}, 7, {{2, 98000}}, {}, 4}}},
        {"Chinese QLC header with its three floating prizes",
         "期号,开奖日期,基本号1,基本号2,基本号3,基本号4,基本号5,基本号6,基本号7,特别号,一等奖,"
         "二等奖,三等奖\n"
         "2024001,2024-01-01,01,05,09,14,20,25,30,12,1200000,20000,1800\n",
         Game::Qlc,
         {{"2024001",
           "2024-01-01",
           {1, 5, 9, 14, 20, 25, 30},
           12,
           {{1, 1200000}, {2, 20000}, {3, 1800}},
           {},
           2}}},
        {"English QLC header with level columns; a quoted date over two lines",
         "issue,date,basic1,basic2,basic3,basic4,basic5,basic6,basic7,special,level1,level4\n"
         "2024002,\"2024-01-03\r\n(三)\",1,2,3,4,5,6,7,8,900000,200\n"
         "2024003,2024-01-05,1,2,3,4,5,6,7,9,,200\n",
         Game::Qlc,
         {{"2024002", "2024-01-03\r\n(三)", {1, 2, 3, 4, 5, 6, 7}, 8, {{1, 900000}}, {}, 2},
          {"2024003", "2024-01-05", {1, 2, 3, 4, 5, 6, 7}, 9, {}, {}, 4}}},
        {"newest first, blank lines between: kept in issue order",
         "issue,date,red,blue\n\n2024003,c,1 2 3 4 5 6,1\n2024001,a,1 2 3 4 5 6,2\n\n"
         "2024002,b,1 2 3 4 5 6,3\n",
         Game::Ssq,
         {{"2024001", "a", {1, 2, 3, 4, 5, 6}, 2, {}, {}, 4},
          {"2024002", "b", {1, 2, 3, 4, 5, 6}, 3, {}, {}, 6},
          {"2024003", "c", {1, 2, 3, 4, 5, 6}, 1, {}, {}, 3}}},
        {"official notices: an object whose result is the list, 福运奖 as grade 7",
         "{\"state\":0,\"message\":\"查询成功\",\"result\":[\n"
         " {\"name\":\"双色球\",\"code\":\"2026015\",\"date\":\"2026-02-05(四)\",\n"
         "  \"red\":\"06,13,19,22,27,31\",\"blue\":\"05\",\"prizegrades\":[\n"
         "   {\"type\":1,\"typenum\":\"3\",\"typemoney\":\"6512345\"},\n"
         "   {\"type\":2,\"typenum\":\"98\",\"typemoney\":\"180000\"},\n"
         "   {\"type\":3,\"typenum\":\"1000\",\"typemoney\":\"3000\"},\n"
         "   {\"type\":7,\"typenum\":\"500000\",\"typemoney\":\"5\"}]},\n"
         " {\"name\":\"双色球\",\"code\":\"2026014\",\"date\":\"2026-02-03(二)\",\n"
         "  \"red\":\"01,02,03,04,05,06\",\"blue\":\"16\",\"prizegrades\":[\n"
         "   {\"type\":1,\"typenum\":\"0\",\"typemoney\":\"\"}]}]}\n",
         Game::Ssq,
         {{"2026014", "2026-02-03(二)", {1, 2, 3, 4, 5, 6}, 16, {}, {}, 8},
          {"2026015",
           "2026-02-05(四)",
           {6, 13, 19, 22, 27, 31},
           5,
           {{1, 6512345}, {2, 180000}},
           true,
           2}}},
        {"official QLC notices as a bare list, numbers as JSON numbers",
         "[{\"code\":2024001,\"date\":\"2024-01-01\",\"red\":\"01,05,09,14,20,25,30\",\"blue\":12,"
         "\"prizegrades\":[{\"type\":\"3\",\"typenum\":\"20\",\"typemoney\":1800}]}]",
         Game::Qlc,
         {{"2024001", "2024-01-01", {1, 5, 9, 14, 20, 25, 30}, 12, {{3, 1800}}, {}, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectDraws(ParseDrawText(c.text), c.game, c.draws);
    }
}

struct BadRowCase {
    // A single row in the first test that uses this struct, a whole file in the second.
    const char* row;
    DrawFault fault;
    const char* description;
};

TEST(DrawFile, ReportsEachBadRowWithItsLineAndReadsTheOthers) {
    // A wrong number is reported under its own column, such as 红球6, but a repeated one under the
    // group's name, 红球, since two columns share the mistake. A blank cell counts as not a number
    // and is quoted as ''.
    const std::vector<BadRowCase> cases = {
        {"2024009,x,1,2,3,4,5,6", DrawFault::FieldCount, "8 fields where the header has 9"},
        {"2024009,x,1,2,3,4,5,34,1", DrawFault::OutOfRange, "红球6: 34 is not from 1 to 33"},
        {"2024009,x,1,2,3,4,5,6,17", DrawFault::OutOfRange, "蓝球: 17 is not from 1 to 16"},
        {"2024009,x,1,2,3,4,5,5,1", DrawFault::NumberTwice, "红球: 5 given twice"},
        {"2024009,x,1,2,3,4,5,6,", DrawFault::NotANumber, "蓝球: '' is not a number"},
        {"2024009,x,1,2,3,4,5,六,1", DrawFault::NotANumber, "红球6: '六' is not a number"},
        {"第9期,x,1,2,3,4,5,6,1", DrawFault::BadIssue, "issue '第9期' is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string text =
            std::string("期号,开奖日期,红球1,红球2,红球3,红球4,红球5,红球6,蓝球\n") +
            "2024001,a,1,2,3,4,5,6,1\n" + c.row + "\n2024002,b,1,2,3,4,5,6,2\n";
        const DrawFile file = ParseDrawText(text);
        // A bad row is listed in badRows and is no fault of the file as long as some other row is
        // good.
        ASSERT_FALSE(file.fault);
        ASSERT_EQ(file.draws.size(), 2u);
        EXPECT_EQ(file.draws[1].line, 4);
        ASSERT_EQ(file.badRows.size(), 1u);
        EXPECT_EQ(file.badRows[0].fault, c.fault);
        EXPECT_EQ(file.badRows[0].line, 3);
        EXPECT_EQ(DescribeDrawProblem(file.badRows[0]), c.description);
    }
}

TEST(DrawFile, ReportsBadRowsOfEachGameAndFormat) {
    // Each text holds one bad draw followed by the good draw 2024002. In the OtherGame text the
    // notice with 7 numbers is the one turned away although it comes first, so the first notice
    // alone does not settle what the file's draws look like.
    const std::vector<BadRowCase> cases = {
        {"基本号,特别号,期号\n\"1,2,3,4,5,6,7\",7,2024001\n\"1,2,3,4,5,6,7\",8,2024002\n",
         DrawFault::SpecialAmongBasics, "the special number 7 is also a basic number"},
        {"issue,basic,special,level1\n2024001,1 2 3 4 5 6,8,1\n2024002,1 2 3 4 5 6 7,8,1\n",
         DrawFault::NumberCount, "basic: 6 numbers where a draw has 7"},
        {"issue,red,blue,level2\n2024001,1 2 3 4 5 6,8,a lot\n2024002,1 2 3 4 5 6,8,1\n",
         DrawFault::BadPrize, "level2: 'a lot' is not a prize in yuan"},
        {"[{\"name\":\"双色球\",\"code\":\"2024001\",\"red\":\"01,02,03,04,05,06,07\",\"blue\":"
         "\"08\"},\n"
         "{\"code\":\"2024002\",\"red\":\"01,02,03,04,05,06\",\"blue\":\"08\"}]",
         DrawFault::OtherGame,
         "a draw of the other game: 7 numbers where this file's draws have 6"},
        {"[{\"code\":\"2024001\",\"red\":\"01,02,03,04,05,06\"},\n"
         "{\"code\":\"2024002\",\"red\":\"01,02,03,04,05,06\",\"blue\":\"08\"}]",
         DrawFault::MissingField, "no \"blue\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const DrawFile file = ParseDrawText(c.row);
        ASSERT_FALSE(file.fault) << DescribeDrawProblem(*file.fault);
        ASSERT_EQ(file.draws.size(), 1u);
        EXPECT_EQ(file.draws[0].issue, "2024002");
        ASSERT_EQ(file.badRows.size(), 1u);
        EXPECT_EQ(file.badRows[0].fault, c.fault);
        EXPECT_EQ(file.badRows[0].line, c.row[0] == '[' ? 1 : 2);
        EXPECT_EQ(DescribeDrawProblem(file.badRows[0]), c.description);
    }
}

TEST(DrawFile, FindsAnIssue) {
    // The two draws differ in their blue number, so an extra of 1 below proves that the issue
    // asked for was found and not merely the first row of the text.
    const DrawFile file =
        ParseDrawText("issue,red,blue\n2024002,1 2 3 4 5 6,2\n2024001,1 2 3 4 5 6,1\n");
    // Null means no such issue; the ASSERT guards the dereferences that follow.
    ASSERT_NE(FindIssue(file, "2024001"), nullptr);
    EXPECT_EQ(FindIssue(file, "2024001")->extra, 1);
    EXPECT_EQ(FindIssue(file, "2024003"), nullptr);
    EXPECT_EQ(FindIssue(file, "2024001")->AsSsq().reds,
              (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(DrawFile, FuyunFollowsTheFileOrElseTheIssuesThatPaidIt) {
    // What the file says wins over the issue number: false for 2026050, which lies in the paying
    // range, and true for 2025001, which lies outside it. With nothing in the file, 2026014 and
    // 2026075 are the first and last paying issues. 20260500 has a digit too many; compared as
    // plain text it would sort between those two and wrongly count as paid.
    const struct {
        const char* issue;
        std::optional<bool> inFile;
        bool paid;
    } cases[] = {
        {"2026013", {}, false},    {"2026014", {}, true},   {"2026075", {}, true},
        {"2026076", {}, false},    {"2025050", {}, false},  {"20260500", {}, false},
        {"2026050", false, false}, {"2025001", true, true},
    };
    for (const auto& c : cases) {
        Draw draw;
        draw.issue = c.issue;
        draw.fuyunPaid = c.inFile;
        EXPECT_EQ(PaidFuyun(draw), c.paid) << c.issue;
    }
}

}  // namespace
}  // namespace kv::draws::tests
