/*
 * Describes a page of three lists and seven result rows as constants, and binds them to its dialog
 * class through the shared calculator macros.
 */
#include "pages/qlc_fushi.h"

using namespace kv::pages;

namespace {

constexpr ListPlace kLists[] = {
    {IDC_QLCFS_BOUGHT, {123, 34}},
    {IDC_QLCFS_BASIC_HIT, {325, 34}},
    {IDC_QLCFS_SPECIAL_HIT, {535, 34}},
};

constexpr RowIds kRows[] = {KV_RESULT_ROW(QLCFS, 1), KV_RESULT_ROW(QLCFS, 2),
                            KV_RESULT_ROW(QLCFS, 3), KV_RESULT_ROW(QLCFS, 4),
                            KV_RESULT_ROW(QLCFS, 5), KV_RESULT_ROW(QLCFS, 6),
                            KV_RESULT_ROW(QLCFS, 7)};

constexpr int kRowTops[] = {162, 197, 230, 264, 297, 330, 360};

// The designated initializers must stay in the order in which PageDescription declares its fields,
// or this does not compile.
constexpr PageDescription kPage = {
    .form = "qlc-fushi",
    .backgroundId = IDB_QLC_FUSHI_BK,
    .buttonId = IDC_QLCFS_CALCULATE,
    .buttonLeft = 310,
    .buttonAfterLists = false,
    .lists = kLists,
    .summaryId = IDC_QLCFS_SUMMARY,
    .summaryAt = {128, kSummaryTop},
    .summaryWidth = 170,
    .rows = kRows,
    .rowTops = kRowTops,
    .totalId = IDC_QLCFS_TOTAL,
};

}  // namespace

// A new choice in the bought list calls OnBoughtChanged; the two hit lists have no entry here.
BEGIN_MESSAGE_MAP(CQlcFuShi, CDialog)
KV_CALCULATOR_PAGE_MESSAGES(CQlcFuShi, IDC_QLCFS_CALCULATE)
ON_CBN_SELCHANGE(IDC_QLCFS_BOUGHT, &CQlcFuShi::OnBoughtChanged)
END_MESSAGE_MAP()

KV_CALCULATOR_PAGE_MEMBERS(CQlcFuShi, kPage)
