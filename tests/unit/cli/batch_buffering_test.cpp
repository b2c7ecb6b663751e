// A batch writes its answers in large blocks, unless a person at a terminal reads them: then
// each answer goes out as soon as its line is read.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"

namespace kv::cli::tests {
namespace {

// Counts how often the program hands text over and how often it flushes.
class CountingBuffer : public std::streambuf {
public:
    int writes = 0;
    int flushes = 0;
    std::string text;

protected:
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        ++writes;
        text.append(data, static_cast<std::size_t>(count));
        return count;
    }
    int_type overflow(int_type c) override {
        ++writes;
        text += traits_type::to_char_type(c);
        return c;
    }
    int sync() override {
        ++flushes;
        return 0;
    }
};

struct BufferingCase {
    const char* format;
    bool lineBuffered;
};

class BatchBufferingTest : public ::testing::TestWithParam<BufferingCase> {};

TEST_P(BatchBufferingTest, WritesBlocksUnlessLineBuffered) {
    constexpr int kLines = 2000;
    std::string input;
    for (int i = 0; i < kLines; ++i) {
        input += "qlc-fushi --bought 9 --basic-hit 5 --special-hit 1\n";
    }
    const std::vector<std::string_view> args{"--batch", GetParam().format};
    std::istringstream in(input);
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    const int status = RunCalculator(std::span(args).first(args[1].empty() ? 1 : 2), in, out, err,
                                     GetParam().lineBuffered);
    EXPECT_EQ(status, 0) << err.str();
    if (GetParam().lineBuffered) {
        EXPECT_GE(buffer.flushes, kLines);
    } else {
        // 2000 answers of up to 900 bytes: a few blocks of 64 KB, flushed once at the end.
        EXPECT_LE(buffer.writes, 40);
        EXPECT_EQ(buffer.flushes, 1);
    }
    EXPECT_GT(buffer.text.size(), static_cast<std::size_t>(kLines) * 100);
}

INSTANTIATE_TEST_SUITE_P(Formats, BatchBufferingTest,
                         ::testing::Values(BufferingCase{"", false}, BufferingCase{"--json", false},
                                           BufferingCase{"--csv", false}, BufferingCase{"", true},
                                           BufferingCase{"--csv", true}));

}  // namespace
}  // namespace kv::cli::tests
