/*
 * Runs the SSQ banker-drag page from constant tables, with handlers that forward to the shared
 * page functions. Three of the six lists say what was bought, and a change in one of them recounts
 * the tickets for the summary line. The button reads all six into a bet and shows the counted
 * breakdown over six prize levels. Tables and member arrays are matched by index, so they must
 * grow or shrink together.
 */
#include "pages/ssq_dantuo.h"

#include "engine/ssq_dantuo.h"

using namespace kv::pages;
using namespace kv::engine;

namespace {

// Bought and hit lists alternate in the order of m_lists. Handlers read them by control id, but
// binding and layout go by index.
constexpr ListDescription kLists[] = {
    {IDC_SSQDT_BANKER_BOUGHT, 1, 5, {178, 34}}, {IDC_SSQDT_BANKER_HIT, 0, 5, {356, 34}},
    {IDC_SSQDT_DRAG_BOUGHT, 1, 19, {548, 32}},  {IDC_SSQDT_DRAG_HIT, 0, 5, {726, 32}},
    {IDC_SSQDT_BLUE_BOUGHT, 1, 16, {152, 68}},  {IDC_SSQDT_BLUE_HIT, 0, 1, {297, 68}},
};

constexpr RowIds kRows[] = {
    {IDC_SSQDT_L1_COUNT, IDC_SSQDT_L1_PRIZE, IDC_SSQDT_L1_MONEY},
    {IDC_SSQDT_L2_COUNT, IDC_SSQDT_L2_PRIZE, IDC_SSQDT_L2_MONEY},
    {IDC_SSQDT_L3_COUNT, IDC_SSQDT_L3_PRIZE, IDC_SSQDT_L3_MONEY},
    {IDC_SSQDT_L4_COUNT, IDC_SSQDT_L4_PRIZE, IDC_SSQDT_L4_MONEY},
    {IDC_SSQDT_L5_COUNT, IDC_SSQDT_L5_PRIZE, IDC_SSQDT_L5_MONEY},
    {IDC_SSQDT_L6_COUNT, IDC_SSQDT_L6_PRIZE, IDC_SSQDT_L6_MONEY},
};

constexpr int kRowTops[] = {162, 192, 218, 252, 295, 350};

// The summary spans 420 to 420 + 150 = 570, exactly where the button begins, so widening it would
// run under the button.
constexpr PageDescription kPage = {
    .backgroundId = IDB_SSQ_DANTUO_BK,
    .buttonId = IDC_SSQDT_CALCULATE,
    .buttonLeft = 570,
    .buttonAfterLists = false,
    .lists = kLists,
    .summaryId = IDC_SSQDT_SUMMARY,
    .summaryAt = {420, kSummaryTop},
    .summaryWidth = 150,
    .initialSummary = "共0注,￥0元",
    .rows = kRows,
    .rowTops = kRowTops,
    .totalId = IDC_SSQDT_TOTAL,
};

}  // namespace

// Only the bought lists are mapped. A new hit count has no effect until the button is pressed.
BEGIN_MESSAGE_MAP(CSsqDanTuo, CDialog)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_SSQDT_CALCULATE, &CSsqDanTuo::OnCalculate)
ON_CBN_SELCHANGE(IDC_SSQDT_BANKER_BOUGHT, &CSsqDanTuo::OnBoughtChanged)
ON_CBN_SELCHANGE(IDC_SSQDT_DRAG_BOUGHT, &CSsqDanTuo::OnBoughtChanged)
ON_CBN_SELCHANGE(IDC_SSQDT_BLUE_BOUGHT, &CSsqDanTuo::OnBoughtChanged)
END_MESSAGE_MAP()

CSsqDanTuo::CSsqDanTuo(CWnd* pParent) : CDialog(IDD, pParent) {}

CSsqDanTuo::~CSsqDanTuo() = default;

PageParts CSsqDanTuo::Parts() {
    return {*this, kPage, m_calculate, m_lists, m_white, m_summary, m_rows, m_total};
}

void CSsqDanTuo::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    BindControls(pDX, Parts());
}

BOOL CSsqDanTuo::OnInitDialog() {
    CDialog::OnInitDialog();
    InitPage(Parts());
    return TRUE;
}

BOOL CSsqDanTuo::OnEraseBkgnd(CDC* pDC) {
    return PaintBackground(*this, pDC, kPage.backgroundId);
}

void CSsqDanTuo::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    // The places are constants, so the new width and height are not passed on.
    LayOutPage(Parts());
}

HBRUSH CSsqDanTuo::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // The base handler goes first: it supplies the default brush, and any colours it sets on the
    // DC can still be replaced by PageColours.
    const HBRUSH defaultBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return PageColours(*this, pDC, pWnd, nCtlColor, defaultBrush, m_white);
}

void CSsqDanTuo::OnBoughtChanged() {
    UpdateSummary();
}

void CSsqDanTuo::UpdateSummary() {
    ShowSummary(m_summary, TicketsSsqDanTuo(ReadCount(*this, IDC_SSQDT_BANKER_BOUGHT),
                                            ReadCount(*this, IDC_SSQDT_DRAG_BOUGHT),
                                            ReadCount(*this, IDC_SSQDT_BLUE_BOUGHT)));
}

void CSsqDanTuo::OnCalculate() {
    const SsqDanTuoBet bet{
        .bankerBought = ReadCount(*this, IDC_SSQDT_BANKER_BOUGHT),
        .bankerHit = ReadCount(*this, IDC_SSQDT_BANKER_HIT),
        .dragBought = ReadCount(*this, IDC_SSQDT_DRAG_BOUGHT),
        .dragHit = ReadCount(*this, IDC_SSQDT_DRAG_HIT),
        .blueBought = ReadCount(*this, IDC_SSQDT_BLUE_BOUGHT),
        .blueHit = ReadCount(*this, IDC_SSQDT_BLUE_HIT),
    };
    ShowCounted(Parts(), CountSsqDanTuo(bet));
}
