/*
 * Pins the Chinese texts for a ticket count, a money amount and a summary, which works out the
 * cost itself at 2 yuan a ticket, times the multiple if one is given.
 */
#include "engine/format_text.h"

#include <gtest/gtest.h>

namespace kv::engine {
namespace {

TEST(FormatTextTest, PlainDecimalWithFullWidthYenAndAsciiComma) {
    EXPECT_EQ(FormatTickets(3), "3注");
    EXPECT_EQ(FormatTickets(0), "0注");
    EXPECT_EQ(FormatMoney(6000), "￥6000元");
    EXPECT_EQ(FormatMoney(12134307), "￥12134307元");  // no thousands separators
    EXPECT_EQ(FormatSummary(7), "共7注,￥14元");
}

TEST(FormatTextTest, InitialSummariesOfThePages) {
    EXPECT_EQ(FormatSummary(0), "共0注,￥0元");
    EXPECT_EQ(FormatSummary(1), "共1注,￥2元");
}

TEST(FormatTextTest, LargestBetOfThePages) {
    EXPECT_EQ(FormatSummary(620160), "共620160注,￥1240320元");
}

TEST(FormatTextTest, SummaryWithAMultipleShowsItAndTheCostOfAllTickets) {
    EXPECT_EQ(FormatSummary(7, 5), "共7注,5倍,￥70元");
    EXPECT_EQ(FormatSummary(620160, 99), "共620160注,99倍,￥122791680元");
    // The product is above 2^31 - 1, so the LL and a parameter wider than 32 bits are both needed.
    EXPECT_EQ(FormatMoney(7574662LL * 99 * 6), "￥4499349228元");
}

}  // namespace
}  // namespace kv::engine
