/*
 * Lays out one page as constant tables, gathers them in kPage and gives that to the shared
 * calculator macros, which supply the rest of the dialog.
 */
#include "pages/qlc_dantuo.h"

using namespace kv::pages;

namespace {

constexpr ListPlace kLists[] = {
    {IDC_QLCDT_BANKER_BOUGHT, {150, 34}}, {IDC_QLCDT_BANKER_HIT, {305, 34}},
    {IDC_QLCDT_DRAG_BOUGHT, {520, 32}},   {IDC_QLCDT_DRAG_HIT, {673, 32}},
    {IDC_QLCDT_SPECIAL_HIT, {150, 68}},
};

constexpr RowIds kRows[] = {KV_RESULT_ROW(QLCDT, 1), KV_RESULT_ROW(QLCDT, 2),
                            KV_RESULT_ROW(QLCDT, 3), KV_RESULT_ROW(QLCDT, 4),
                            KV_RESULT_ROW(QLCDT, 5), KV_RESULT_ROW(QLCDT, 6),
                            KV_RESULT_ROW(QLCDT, 7)};

// One top for each of the seven entries in kRows. The gaps run from 30 to 35 pixels, so the tops
// are listed, not computed from a step.
constexpr int kRowTops[] = {162, 197, 230, 264, 297, 330, 360};

constexpr PageDescription kPage = {
    .form = "qlc-dantuo",
    .backgroundId = IDB_QLC_DANTUO_BK,
    .buttonId = IDC_QLCDT_CALCULATE,
    .buttonLeft = 480,
    .buttonAfterLists = false,
    .lists = kLists,
    .summaryId = IDC_QLCDT_SUMMARY,
    .summaryAt = {283, kSummaryTop},
    .summaryWidth = 170,
    .rows = kRows,
    .rowTops = kRowTops,
    .totalId = IDC_QLCDT_TOTAL,
};

}  // namespace

// Only the two bought lists are routed to OnBoughtChanged; the hit lists and the special list have
// no entry here.
BEGIN_MESSAGE_MAP(CQlcDanTuo, CDialog)
KV_CALCULATOR_PAGE_MESSAGES(CQlcDanTuo, IDC_QLCDT_CALCULATE)
ON_CBN_SELCHANGE(IDC_QLCDT_BANKER_BOUGHT, &CQlcDanTuo::OnBoughtChanged)
ON_CBN_SELCHANGE(IDC_QLCDT_DRAG_BOUGHT, &CQlcDanTuo::OnBoughtChanged)
END_MESSAGE_MAP()

KV_CALCULATOR_PAGE_MEMBERS(CQlcDanTuo, kPage)
