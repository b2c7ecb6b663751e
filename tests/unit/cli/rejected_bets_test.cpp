// Bets whose hits no draw can give, in every form: exit status 3, the bet's size and the
// reason, in text and in JSON.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/cli/calc_in_process.h"

namespace kv::cli::tests {
namespace {

// The fields are filled by position in the list below and share one type, so a swapped summary and
// reason would still compile.
struct RejectedCase {
    const char* command;
    const char* summary;
    const char* reason;
};

class RejectedBetTest : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedBetTest, ExitsThreeWithTheReason) {
    const RejectedCase& c = GetParam();
    const CalcAnswer text = Calc(c.command);
    EXPECT_EQ(text.status, 3) << text.err;
    // Text is compared whole: the summary line, the reason line and nothing more.
    EXPECT_EQ(text.out, std::string(c.summary) + "\nrejected: " + c.reason + "\n");
    EXPECT_EQ(text.err, "");

    const CalcAnswer json = Calc(std::string(c.command) + " --json");
    EXPECT_EQ(json.status, 3);
    // Matched from the opening brace to the end of the reason, so later fields may change. The
    // reason is pasted in unescaped and must hold no quote or backslash.
    EXPECT_NE(json.out.find(std::string("{\"rejected\":true,\"reason\":\"") + c.reason + "\""),
              std::string::npos)
        << json.out;
}

// The size is given even for impossible hits: 20 reds make C(20,6) = 38760 choices, times 16 blues
// is 620160 tickets at 2 yuan each. The third case claims 7 + 1 hits from 7 numbers.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, RejectedBetTest,
    ::testing::Values(
        RejectedCase{"ssq-fushi --red 20 --red-hit 6 --blue 16 --blue-hit 0",
                     "共620160注,￥1240320元", "every blue number bought, yet the blue missed"},
        RejectedCase{"ssq-dantuo --banker 1 --banker-hit 1 --drag 5 --drag-hit 5 --blue 16 "
                     "--blue-hit 0",
                     "共16注,￥32元", "every blue number bought, yet the blue missed"},
        RejectedCase{"qlc-fushi --bought 7 --basic-hit 7 --special-hit 1", "共1注,￥2元",
                     "more hits than numbers bought"},
        RejectedCase{"qlc-dantuo --banker 6 --banker-hit 0 --drag 19 --drag-hit 0 --special-hit 0",
                     "共19注,￥38元", "more numbers missed than a draw leaves undrawn"},
        RejectedCase{"qlc-dantuo --banker 2 --banker-hit 3 --drag 6 --drag-hit 0 --special-hit 0",
                     "共6注,￥12元", "more banker hits than bankers bought"}));

}  // namespace
}  // namespace kv::cli::tests
