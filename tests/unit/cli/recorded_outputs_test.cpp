// kelvora-calc answers the bets recorded in recorded/outputs.txt as it did when they were
// recorded: text byte for byte, JSON field by field (new fields may be added), and the same
// exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/json_reader.h"
#include "tests/unit/cli/calc_in_process.h"

namespace kv::cli::tests {
namespace {

constexpr const char* kRecorded = "tests/unit/cli/recorded/";

struct Recorded {
    std::string command;
    std::string input;  // standard input, for a batch
    std::string output;
    int status = -1;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Records of "### <command> [< input file]", the output lines, then "status N".
std::vector<Recorded> ReadRecords() {
    std::vector<Recorded> records;
    for (const std::string& line : Lines(ReadFile(std::string(kRecorded) + "outputs.txt"))) {
        if (line.rfind("### ", 0) == 0) {
            Recorded record;
            record.command = line.substr(4);
            if (const auto at = record.command.find(" < "); at != std::string::npos) {
                record.input = ReadFile(kRecorded + record.command.substr(at + 3));
                record.command.resize(at);
            }
            records.push_back(record);
        } else if (line.rfind("status ", 0) == 0 && !records.empty()) {
            records.back().status = std::stoi(line.substr(7));
        } else if (!records.empty()) {
            records.back().output += line + "\n";
        }
    }
    return records;
}

TEST(RecordedOutputsTest, EveryRecordedBetIsAnsweredAsBefore) {
    const std::vector<Recorded> records = ReadRecords();
    ASSERT_GT(records.size(), 50u);
    for (const Recorded& record : records) {
        SCOPED_TRACE(record.command);
        const CalcAnswer answer = Calc(record.command, record.input);
        EXPECT_EQ(answer.status, record.status);
        if (record.command.find("--json") == std::string::npos) {
            EXPECT_EQ(answer.out, record.output);
            continue;
        }
        const auto actual = Lines(answer.out);
        const auto expected = Lines(record.output);
        ASSERT_EQ(actual.size(), expected.size()) << answer.out;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto was = kv::tests::ReadJson(expected[i]);
            const auto now = kv::tests::ReadJson(actual[i]);
            ASSERT_TRUE(was.has_value()) << expected[i];
            ASSERT_TRUE(now.has_value()) << actual[i];
            std::string where;
            EXPECT_TRUE(kv::tests::JsonHolds(*now, *was, where)) << where << "\n" << actual[i];
        }
    }
}

}  // namespace
}  // namespace kv::cli::tests
