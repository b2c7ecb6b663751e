// The summary line follows the bought counts at once; hit counts leave it alone.
#include <gtest/gtest.h>

#include "tests/unit/pages/page_harness.h"

namespace kv::pages::tests {
namespace {

// Steps build on each other: each expected summary reflects the choices made by the steps before
// it as well.
struct Step {
    int listId;
    int value;
    const char* summary;  // what the summary line reads afterwards
};

struct SummaryCase {
    const char* name;
    const PageKind& (*kind)();
    // The summary before any choice, with each list on its first item.
    const char* initial;
    std::vector<Step> steps;
    friend void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }
};

// Each case gets a page of its own, so choices do not carry over between cases.
class SummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTest, FollowsTheBoughtCountsOnly) {
    const SummaryCase& c = GetParam();
    PageHarness h(c.kind());
    EXPECT_EQ(h.Text(h.kind().summaryId), c.initial);
    for (const Step& step : c.steps) {
        // Uses the mouse path on purpose of coverage: Choose, which other page tests call, goes
        // through the keyboard.
        h.ChooseWithMouse(step.listId, step.value);
        EXPECT_EQ(h.Text(h.kind().summaryId), step.summary)
            << "after choosing " << step.value << " in list " << step.listId;
    }
}

// Bets are combinations times blues, at ￥2 each. SsqFuShi: C(20,6) = 38760, times 16 blues =
// 620160; 7 reds then give 7 x 16 = 112. SsqDanTuo: 2 bankers leave 4 places for 6 drags, so
// C(6,4) = 15, times 3 blues = 45; at the start one banker and one drag cannot fill six places,
// hence 0. QlcFuShi: C(9,7) = 36. QlcDanTuo: 2 bankers and 8 drags give C(8,5) = 56. Steps that
// repeat the previous summary set hit counts.
const SummaryCase kCases[] = {
    {"SsqFuShi",
     SsqFuShiKind,
     "共1注,￥2元",
     {
         {1009, 20, "共38760注,￥77520元"},
         {1010, 16, "共620160注,￥1240320元"},
         {1008, 6, "共620160注,￥1240320元"},
         {1011, 1, "共620160注,￥1240320元"},
         {1009, 7, "共112注,￥224元"},
     }},
    {"SsqDanTuo",
     SsqDanTuoKind,
     "共0注,￥0元",
     {
         {1016, 5, "共1注,￥2元"},
         {1014, 2, "共5注,￥10元"},
         {1016, 6, "共15注,￥30元"},
         {1018, 3, "共45注,￥90元"},
         {1015, 2, "共45注,￥90元"},
         {1017, 4, "共45注,￥90元"},
         {1019, 1, "共45注,￥90元"},
     }},
    {"QlcFuShi",
     QlcFuShiKind,
     "共1注,￥2元",
     {
         {1015, 9, "共36注,￥72元"},
         {1016, 5, "共36注,￥72元"},
         {1017, 1, "共36注,￥72元"},
         {1015, 20, "共77520注,￥155040元"},
     }},
    {"QlcDanTuo",
     QlcDanTuoKind,
     "共0注,￥0元",
     {
         {1018, 6, "共1注,￥2元"},
         {1016, 2, "共6注,￥12元"},
         {1018, 8, "共56注,￥112元"},
         {1017, 2, "共56注,￥112元"},
         {1019, 4, "共56注,￥112元"},
         {1020, 1, "共56注,￥112元"},
     }},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages, SummaryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every list offers its numbers in rising order and starts on the first.
struct ListItems {
    int listId;
    int first;
    // Inclusive, so 6 to 20 means 15 items.
    int last;
};

struct ItemsCase {
    const char* name;
    const PageKind& (*kind)();
    std::vector<ListItems> lists;
    friend void PrintTo(const ItemsCase& c, std::ostream* os) { *os << c.name; }
};

class ListItemsTest : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(ListItemsTest, HoldTheirNumbersAndStartOnTheFirst) {
    const ItemsCase& c = GetParam();
    PageHarness h(c.kind());
    for (const ListItems& list : c.lists) {
        CComboBox* box = static_cast<CComboBox*>(h.page().GetDlgItem(list.listId));
        // Stops the test here, because the lines below use the pointer.
        ASSERT_NE(box, nullptr) << list.listId;
        // A wrong count also ends the test, before item texts are compared one by one.
        ASSERT_EQ(box->GetCount(), list.last - list.first + 1) << list.listId;
        for (int i = 0; i < box->GetCount(); ++i) {
            CString text;
            box->GetLBText(i, text);
            EXPECT_EQ(std::string(text), std::to_string(list.first + i)) << list.listId;
        }
        EXPECT_EQ(box->GetCurSel(), 0) << list.listId;
        // Checks the text the closed list displays, apart from the selected index.
        EXPECT_EQ(h.Text(list.listId), std::to_string(list.first)) << list.listId;
    }
}

// Hit lists start at 0 and bought lists at 1 or more. These first items are also the state behind
// the initial summaries above: 6 reds and 1 blue make the single bet of SsqFuShi.
const ItemsCase kItemCases[] = {
    {"SsqFuShi", SsqFuShiKind, {{1009, 6, 20}, {1008, 0, 6}, {1010, 1, 16}, {1011, 0, 1}}},
    {"SsqDanTuo",
     SsqDanTuoKind,
     {{1014, 1, 5}, {1015, 0, 5}, {1016, 1, 19}, {1017, 0, 5}, {1018, 1, 16}, {1019, 0, 1}}},
    {"QlcFuShi", QlcFuShiKind, {{1015, 7, 20}, {1016, 0, 7}, {1017, 0, 1}}},
    {"QlcDanTuo",
     QlcDanTuoKind,
     {{1016, 1, 6}, {1017, 0, 6}, {1018, 1, 19}, {1019, 0, 7}, {1020, 0, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Pages, ListItemsTest, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::pages::tests
