/*
 * Holds the control ids and positions of one page and hands them, as kPage, to the shared
 * calculator macros that complete the dialog class.
 */
#include "pages/ssq_dantuo.h"

using namespace kv::pages;

namespace {

// Each bought list is followed by its hit list. The six entries equal the first count given to
// KV_CALCULATOR_PAGE in the header, as the six rows equal the second.
constexpr ListPlace kLists[] = {
    {IDC_SSQDT_BANKER_BOUGHT, {178, 34}}, {IDC_SSQDT_BANKER_HIT, {356, 34}},
    {IDC_SSQDT_DRAG_BOUGHT, {548, 32}},   {IDC_SSQDT_DRAG_HIT, {726, 32}},
    {IDC_SSQDT_BLUE_BOUGHT, {152, 68}},   {IDC_SSQDT_BLUE_HIT, {297, 68}},
};

constexpr RowIds kRows[] = {KV_RESULT_ROW(SSQDT, 1), KV_RESULT_ROW(SSQDT, 2),
                            KV_RESULT_ROW(SSQDT, 3), KV_RESULT_ROW(SSQDT, 4),
                            KV_RESULT_ROW(SSQDT, 5), KV_RESULT_ROW(SSQDT, 6)};

constexpr int kRowTops[] = {162, 192, 218, 252, 295, 350};

constexpr PageDescription kPage = {
    .form = "ssq-dantuo",
    .backgroundId = IDB_SSQ_DANTUO_BK,
    .buttonId = IDC_SSQDT_CALCULATE,
    .buttonLeft = 570,
    .buttonAfterLists = false,
    .lists = kLists,
    .summaryId = IDC_SSQDT_SUMMARY,
    .summaryAt = {420, kSummaryTop},
    .summaryWidth = 150,
    .rows = kRows,
    .rowTops = kRowTops,
    .totalId = IDC_SSQDT_TOTAL,
};

}  // namespace

// All three bought lists share one handler, so a change in any of them takes the same path.
BEGIN_MESSAGE_MAP(CSsqDanTuo, CDialog)
KV_CALCULATOR_PAGE_MESSAGES(CSsqDanTuo, IDC_SSQDT_CALCULATE)
ON_CBN_SELCHANGE(IDC_SSQDT_BANKER_BOUGHT, &CSsqDanTuo::OnBoughtChanged)
ON_CBN_SELCHANGE(IDC_SSQDT_DRAG_BOUGHT, &CSsqDanTuo::OnBoughtChanged)
ON_CBN_SELCHANGE(IDC_SSQDT_BLUE_BOUGHT, &CSsqDanTuo::OnBoughtChanged)
END_MESSAGE_MAP()

KV_CALCULATOR_PAGE_MEMBERS(CSsqDanTuo, kPage)
