#include "platform/wnd/controls/combo_items.h"

#include <gtest/gtest.h>

namespace kv::wnd::controls {
namespace {

ComboItems Fill(std::initializer_list<const char*> texts) {
    ComboItems items;
    for (const char* text : texts) {
        items.Add(text, 0, false);
    }
    return items;
}

TEST(ComboItems, SortedAddPlacesBeforeTheFirstGreaterIgnoringCase) {
    ComboItems items;
    EXPECT_EQ(items.Add("b", 0, true), 0);
    EXPECT_EQ(items.Add("D", 0, true), 1);
    EXPECT_EQ(items.Add("a", 0, true), 0);
    EXPECT_EQ(items.Add("c", 0, true), 2);
    EXPECT_EQ(items.Add("B", 0, true), 2);  // equal texts keep their order of arrival
    ASSERT_EQ(items.Count(), 5);
    EXPECT_EQ(items.At(1)->text, "b");
    EXPECT_EQ(items.At(2)->text, "B");
}

TEST(ComboItems, InsertAndRemoveCheckTheirIndex) {
    ComboItems items = Fill({"6", "7"});
    EXPECT_EQ(items.Insert(-1, "9", 0), 2);
    EXPECT_EQ(items.Insert(2, "8", 0), 2);
    EXPECT_EQ(items.Insert(5, "x", 0), -1);
    EXPECT_EQ(items.Remove(4), -1);
    EXPECT_EQ(items.Remove(0), 3);
    EXPECT_EQ(items.At(0)->text, "7");
    EXPECT_EQ(items.At(3), nullptr);
    EXPECT_EQ(items.At(-1), nullptr);
}

TEST(ComboItems, SearchesStartAfterTheGivenItemAndWrapRound) {
    ComboItems items = Fill({"10", "1", "12", "2", "1"});
    // From start 1 the search begins at item 2: the prefix search stops at "12", the exact one
    // goes on to the "1" at 4. From start 4 both wrap to item 0. An empty prefix matches whatever
    // comes next, so start 3 gives 4.
    struct Case {
        int start;
        const char* text;
        int prefix;
        int exact;
    } cases[] = {
        {-1, "1", 0, 1}, {0, "1", 1, 1},    {1, "1", 2, 4},   {4, "1", 0, 1},
        {-1, "2", 3, 3}, {-1, "3", -1, -1}, {99, "12", 2, 2}, {3, "", 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " text '" << c.text << "'");
        EXPECT_EQ(items.FindPrefix(c.start, c.text), c.prefix);
        EXPECT_EQ(items.FindExact(c.start, c.text), c.exact);
    }
    EXPECT_EQ(Fill({"Abc"}).FindExact(-1, "aBC"), 0);
    EXPECT_EQ(ComboItems().FindPrefix(-1, ""), -1);
}

}  // namespace
}  // namespace kv::wnd::controls
