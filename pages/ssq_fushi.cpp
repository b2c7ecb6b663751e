/*
 * Defines one page through constant tables and the shared calculator macros: kPage collects the
 * tables, and the message map ties the controls to the handlers.
 */
#include "pages/ssq_fushi.h"

using namespace kv::pages;

namespace {

constexpr ListPlace kLists[] = {
    {IDC_SSQFS_RED_BOUGHT, {178, 34}},
    {IDC_SSQFS_RED_HIT, {333, 34}},
    {IDC_SSQFS_BLUE_BOUGHT, {523, 32}},
    {IDC_SSQFS_BLUE_HIT, {678, 32}},
};

constexpr RowIds kRows[] = {KV_RESULT_ROW(SSQFS, 1), KV_RESULT_ROW(SSQFS, 2),
                            KV_RESULT_ROW(SSQFS, 3), KV_RESULT_ROW(SSQFS, 4),
                            KV_RESULT_ROW(SSQFS, 5), KV_RESULT_ROW(SSQFS, 6)};

// Six tops for the six rows in kRows, with gaps between 26 and 55 pixels; adding a row means
// extending both arrays.
constexpr int kRowTops[] = {162, 192, 218, 252, 295, 350};

constexpr PageDescription kPage = {
    .form = "ssq-fushi",
    .backgroundId = IDB_SSQ_FUSHI_BK,
    .buttonId = IDC_SSQFS_CALCULATE,
    .buttonLeft = 310,
    .buttonAfterLists = true,
    .lists = kLists,
    .summaryId = IDC_SSQFS_SUMMARY,
    .summaryAt = {128, kSummaryTop},
    .summaryWidth = 180,
    .rows = kRows,
    .rowTops = kRowTops,
    .totalId = IDC_SSQFS_TOTAL,
};

}  // namespace

// Red and blue bought lists both lead to OnBoughtChanged, while changes to the hit lists are not
// mapped here.
BEGIN_MESSAGE_MAP(CSsqFuShi, CDialog)
KV_CALCULATOR_PAGE_MESSAGES(CSsqFuShi, IDC_SSQFS_CALCULATE)
ON_CBN_SELCHANGE(IDC_SSQFS_RED_BOUGHT, &CSsqFuShi::OnBoughtChanged)
ON_CBN_SELCHANGE(IDC_SSQFS_BLUE_BOUGHT, &CSsqFuShi::OnBoughtChanged)
END_MESSAGE_MAP()

KV_CALCULATOR_PAGE_MEMBERS(CSsqFuShi, kPage)
