// The prize per ticket that each page's template prints before any result is
// the engine's own figure, formatted as the page formats amounts.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/format_text.h"
#include "engine/prize_table.h"
#include "res/kelvora_resources.h"
#include "res/resource.h"

namespace kv {
namespace {

// One test case. prizeIds[i] names the dialog item that must show table[i].prize, so both lists
// run in the same order. The span refers to the engine's table without copying it.
struct PagePrizes {
    const char* name;
    int dialog;
    std::vector<int> prizeIds;  // top level first
    std::span<const kv::engine::PrizeLevel> table;
};

// GoogleTest finds this by argument-dependent lookup and prints the page's name for a failing
// case; without it the parameter would be dumped as raw bytes.
void PrintTo(const PagePrizes& page, std::ostream* os) {
    *os << page.name;
}

class PrizeTextsTest : public ::testing::TestWithParam<PagePrizes> {};

TEST_P(PrizeTextsTest, EachLevelPrintsTheEnginesPrize) {
    const PagePrizes& page = GetParam();
    const auto* dialog = KelvoraResources().FindDialog(static_cast<unsigned>(page.dialog));
    ASSERT_NE(dialog, nullptr);
    // The loop indexes prizeIds by the table's levels, so a table with more levels than the page
    // has ids must stop the test here.
    ASSERT_EQ(page.prizeIds.size(), page.table.size());
    for (size_t level = 0; level < page.table.size(); ++level) {
        // Stays null when the dialog has no item with this id, which the assertion after the
        // search turns into a failure before the pointer is used. Messages count levels from 1, so
        // index 0 is reported as level 1.
        const kv::res::DialogItemTemplate* item = nullptr;
        for (const auto& candidate : dialog->items) {
            if (candidate.id == page.prizeIds[level]) {
                item = &candidate;
            }
        }
        ASSERT_NE(item, nullptr) << "level " << level + 1;
        EXPECT_EQ(item->text, kv::engine::FormatMoney(page.table[level].prize))
            << "level " << level + 1;
    }
}

// The two Ssq pages share one table and list six ids, the two Qlc pages share another and list
// seven. The lambda makes the page name the suffix of the test name, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Pages, PrizeTextsTest,
    ::testing::Values(
        PagePrizes{"SsqFushi",
                   IDD_SSQ_FUSHI,
                   {IDC_SSQFS_L1_PRIZE, IDC_SSQFS_L2_PRIZE, IDC_SSQFS_L3_PRIZE, IDC_SSQFS_L4_PRIZE,
                    IDC_SSQFS_L5_PRIZE, IDC_SSQFS_L6_PRIZE},
                   kv::engine::SsqPrizeTable},
        PagePrizes{"SsqDantuo",
                   IDD_SSQ_DANTUO,
                   {IDC_SSQDT_L1_PRIZE, IDC_SSQDT_L2_PRIZE, IDC_SSQDT_L3_PRIZE, IDC_SSQDT_L4_PRIZE,
                    IDC_SSQDT_L5_PRIZE, IDC_SSQDT_L6_PRIZE},
                   kv::engine::SsqPrizeTable},
        PagePrizes{"QlcFushi",
                   IDD_QLC_FUSHI,
                   {IDC_QLCFS_L1_PRIZE, IDC_QLCFS_L2_PRIZE, IDC_QLCFS_L3_PRIZE, IDC_QLCFS_L4_PRIZE,
                    IDC_QLCFS_L5_PRIZE, IDC_QLCFS_L6_PRIZE, IDC_QLCFS_L7_PRIZE},
                   kv::engine::QlcPrizeTable},
        PagePrizes{"QlcDantuo",
                   IDD_QLC_DANTUO,
                   {IDC_QLCDT_L1_PRIZE, IDC_QLCDT_L2_PRIZE, IDC_QLCDT_L3_PRIZE, IDC_QLCDT_L4_PRIZE,
                    IDC_QLCDT_L5_PRIZE, IDC_QLCDT_L6_PRIZE, IDC_QLCDT_L7_PRIZE},
                   kv::engine::QlcPrizeTable}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
