// Every way a draw file can be unusable gives its fault and line, never a crash, a hang or a
// silent skip: missing, not a file, too large, empty, binary, another encoding, a header that
// names no game, no good row, one issue twice, a 10 MB line, 100,000 rows, broken JSON.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draws/draw_file.h"

namespace kv::draws::tests {
namespace {

const std::string kHeader = "期号,开奖日期,红球1,红球2,红球3,红球4,红球5,红球6,蓝球\n";
const std::string kRow = "2024001,2024-01-02,06,13,19,22,27,31,05\n";

// Issues run upward from 10000000, so no two rows share one: a repeat could bring IssueTwice in
// place of the fault or the clean read a test wants. Row i stands on line i + 2.
std::string ManyRows(std::size_t count) {
    std::string text = kHeader;
    for (std::size_t i = 0; i < count; ++i) {
        text += std::to_string(10000000 + i) + ",d,1,2,3,4,5,6,7\n";
    }
    return text;
}

struct FaultCase {
    const char* name;
    std::string text;
    DrawFault fault;
    // Counted from 1; 0 goes with the faults that belong to no single line, here Empty and
    // NoGoodRow.
    std::int32_t line;
    // Null where only the fault and its line are compared, not the wording.
    const char* description;
};

TEST(DrawFileFaults, NamesTheFaultAndItsLine) {
    const std::vector<FaultCase> cases = {
        {"empty", "", DrawFault::Empty, 0, "the file is empty"},
        {"only blanks and a byte-order mark", "\xEF\xBB\xBF \r\n\n", DrawFault::Empty, 0, nullptr},
        {"a header alone", kHeader, DrawFault::NoGoodRow, 0, "no draw could be read"},
        {"binary", kHeader + std::string("20\0\x01", 4), DrawFault::Binary, 2, nullptr},
        {"UTF-16", "\xFF\xFE\xDFg\xF7S", DrawFault::Utf16, 1,
         "UTF-16 text; save the file as UTF-8"},
        {"GBK", kHeader + "2024001,\xC6\xDA\xBA\xC5,1,2,3,4,5,6,7\n", DrawFault::NotUtf8, 2,
         nullptr},
        {"a header of no game", "期号,开奖日期,号码\n2024001,d,1\n", DrawFault::NoGame, 1, nullptr},
        {"reds without the blue", "issue,red1,red2,red3,red4,red5,red6\n", DrawFault::NoGame, 1,
         nullptr},
        {"no issue column", "date,red,blue\nd,1 2 3 4 5 6,1\n", DrawFault::NoIssueColumn, 1,
         nullptr},
        {"a column twice", "issue,red,blue,Blue\n", DrawFault::ColumnTwice, 1,
         "column Blue given twice"},
        {"only bad rows", kHeader + "2024001,d,1,2,3,4,5,40,1\n", DrawFault::NoGoodRow, 0, nullptr},
        {"one issue twice", kHeader + kRow + "2024002,d,1,2,3,4,5,6,7\n" + kRow,
         DrawFault::IssueTwice, 4, "issue 2024001 given twice, on lines 2 and 4"},
        {"a quote never closed", kHeader + "2024001,\"d,1,2,3,4,5,6,7\n", DrawFault::UnclosedQuote,
         2, nullptr},
        {"a line of 10 MB", kHeader + kRow + std::string(10 * 1024 * 1024, '1') + "\n",
         DrawFault::LineTooLong, 3, "a line longer than 65536 bytes"},
        {"100,000 rows", ManyRows(100000), DrawFault::TooManyRows, kMaxDraws + 2,
         "more than 10000 draws, more than any draw history"},
        {"broken JSON", "[{\"code\":\"2024001\",\n\"red\":}]", DrawFault::BadJson, 2, nullptr},
        {"JSON nested without end", std::string(100000, '['), DrawFault::JsonTooDeep, 1, nullptr},
        {"JSON of another shape", "{\"data\":[]}", DrawFault::JsonShape, 1, nullptr},
        {"JSON with no notice", "{\"result\":[]}", DrawFault::Empty, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawFile file = ParseDrawText(c.text);
        // An ASSERT, because the lines below dereference the fault; a failure here ends the test
        // and the cases after it do not run.
        ASSERT_TRUE(file.fault);
        EXPECT_EQ(file.fault->fault, c.fault) << DescribeDrawProblem(*file.fault);
        EXPECT_EQ(file.fault->line, c.line);
        // Good rows read before the fault are dropped too: the doubled issue comes after two of
        // them, the 10 MB line after one.
        EXPECT_TRUE(file.draws.empty());
        EXPECT_FALSE(IsReadFault(c.fault));
        if (c.description != nullptr) {
            EXPECT_EQ(DescribeDrawProblem(*file.fault), c.description);
        }
    }
}

// The limit is inclusive: exactly kMaxDraws rows are a good file, and only a row beyond them gives
// TooManyRows.
TEST(DrawFileFaults, TheMostDrawsAFileMayHoldAreRead) {
    const DrawFile file = ParseDrawText(ManyRows(kMaxDraws));
    ASSERT_FALSE(file.fault) << DescribeDrawProblem(*file.fault);
    EXPECT_EQ(file.draws.size(), kMaxDraws);
}

class DrawFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown removes whole.
        folder_ =
            std::filesystem::temp_directory_path() / ("kv-draws-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Write(const char* name, const std::string& text) {
        const auto path = folder_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path goes to a reader. Binary mode keeps line ends as the case wrote them.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path folder_;
};

TEST_F(DrawFileOnDisk, ReadsAFileAndTellsWhyOneCannotBeRead) {
    const DrawFile good = ReadDrawFile(Write("draws.csv", kHeader + kRow));
    ASSERT_FALSE(good.fault);
    EXPECT_EQ(good.draws.size(), 1u);

    const std::string fifo = (folder_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = Write("large.csv", kHeader);
    // Grows the file to one byte over the limit without writing the content; the added bytes read
    // as zeros. TooLarge is expected rather than Binary, so size has to be judged before content.
    std::filesystem::resize_file(large, kMaxFileBytes + 1);
    const struct {
        std::string path;
        DrawFault fault;
        // True where the path could not be opened or is no regular file; a file that is too large
        // or empty counts as a fault of the file itself.
        bool readFault;
    } cases[] = {
        {(folder_ / "missing.csv").string(), DrawFault::CannotOpen, true},
        {folder_.string(), DrawFault::NotAFile, true},
        {fifo, DrawFault::NotAFile, true},  // read, it would wait for a writer
        {large, DrawFault::TooLarge, false},
        {Write("empty.csv", ""), DrawFault::Empty, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const DrawFile file = ReadDrawFile(c.path);
        ASSERT_TRUE(file.fault);
        EXPECT_EQ(file.fault->fault, c.fault) << DescribeDrawProblem(*file.fault);
        EXPECT_EQ(IsReadFault(file.fault->fault), c.readFault);
    }
    // Needs the missing file to stay first in cases. The words after the colon are the system's
    // own text for a path that does not exist.
    EXPECT_EQ(DescribeDrawProblem(*ReadDrawFile(cases[0].path).fault),
              "cannot open the file: No such file or directory");
}

}  // namespace
}  // namespace kv::draws::tests
