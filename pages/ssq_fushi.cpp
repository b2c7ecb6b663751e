/*
 * Runs the SSQ compound page: tables fix its lists, labels and places, and the handlers join them
 * with the page's controls for the shared page functions. A new red or blue bought count updates
 * the summary line straight away. The button reads bought and hit counts for both colours, has
 * them counted and shows six prize levels with the total.
 */
#include "pages/ssq_fushi.h"

#include "engine/ssq_fushi.h"

using namespace kv::pages;
using namespace kv::engine;

namespace {

constexpr ListDescription kLists[] = {
    {IDC_SSQFS_RED_BOUGHT, 6, 20, {178, 34}},
    {IDC_SSQFS_RED_HIT, 0, 6, {333, 34}},
    {IDC_SSQFS_BLUE_BOUGHT, 1, 16, {523, 32}},
    {IDC_SSQFS_BLUE_HIT, 0, 1, {678, 32}},
};

// Level 1 comes first, and row i uses kRowTops[i] and m_rows[i], so all three must keep the same
// length and order.
constexpr RowIds kRows[] = {
    {IDC_SSQFS_L1_COUNT, IDC_SSQFS_L1_PRIZE, IDC_SSQFS_L1_MONEY},
    {IDC_SSQFS_L2_COUNT, IDC_SSQFS_L2_PRIZE, IDC_SSQFS_L2_MONEY},
    {IDC_SSQFS_L3_COUNT, IDC_SSQFS_L3_PRIZE, IDC_SSQFS_L3_MONEY},
    {IDC_SSQFS_L4_COUNT, IDC_SSQFS_L4_PRIZE, IDC_SSQFS_L4_MONEY},
    {IDC_SSQFS_L5_COUNT, IDC_SSQFS_L5_PRIZE, IDC_SSQFS_L5_MONEY},
    {IDC_SSQFS_L6_COUNT, IDC_SSQFS_L6_PRIZE, IDC_SSQFS_L6_MONEY},
};

constexpr int kRowTops[] = {162, 192, 218, 252, 295, 350};

// The first items are 6 reds and 1 blue, which is 1 ticket for 2 yuan, as the initial text says.
// The spans refer to the arrays above, which live as long as the program.
constexpr PageDescription kPage = {
    .backgroundId = IDB_SSQ_FUSHI_BK,
    .buttonId = IDC_SSQFS_CALCULATE,
    .buttonLeft = 310,
    .buttonAfterLists = true,
    .lists = kLists,
    .summaryId = IDC_SSQFS_SUMMARY,
    .summaryAt = {128, kSummaryTop},
    .summaryWidth = 180,
    .initialSummary = "共1注,￥2元",
    .rows = kRows,
    .rowTops = kRowTops,
    .totalId = IDC_SSQFS_TOTAL,
};

}  // namespace

BEGIN_MESSAGE_MAP(CSsqFuShi, CDialog)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_SSQFS_CALCULATE, &CSsqFuShi::OnCalculate)
ON_CBN_SELCHANGE(IDC_SSQFS_RED_BOUGHT, &CSsqFuShi::OnBoughtChanged)
ON_CBN_SELCHANGE(IDC_SSQFS_BLUE_BOUGHT, &CSsqFuShi::OnBoughtChanged)
END_MESSAGE_MAP()

CSsqFuShi::CSsqFuShi(CWnd* pParent) : CDialog(IDD, pParent) {}

CSsqFuShi::~CSsqFuShi() = default;

PageParts CSsqFuShi::Parts() {
    return {*this, kPage, m_calculate, m_lists, m_white, m_summary, m_rows, m_total};
}

void CSsqFuShi::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Runs whenever data is exchanged, the first time from within the base class's OnInitDialog,
    // before InitPage.
    BindControls(pDX, Parts());
}

BOOL CSsqFuShi::OnInitDialog() {
    CDialog::OnInitDialog();
    InitPage(Parts());
    return TRUE;
}

BOOL CSsqFuShi::OnEraseBkgnd(CDC* pDC) {
    return PaintBackground(*this, pDC, kPage.backgroundId);
}

void CSsqFuShi::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    LayOutPage(Parts());
}

HBRUSH CSsqFuShi::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const HBRUSH defaultBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // The brush is a page member because the system goes on using the returned handle after this
    // handler has ended.
    return PageColours(*this, pDC, pWnd, nCtlColor, defaultBrush, m_white);
}

void CSsqFuShi::OnBoughtChanged() {
    UpdateSummary();
}

void CSsqFuShi::UpdateSummary() {
    // ReadCount gives 0 for text that is not a number, so the ticket count has to cope with 0 for
    // either colour.
    ShowSummary(m_summary, TicketsSsqFuShi(ReadCount(*this, IDC_SSQFS_RED_BOUGHT),
                                           ReadCount(*this, IDC_SSQFS_BLUE_BOUGHT)));
}

void CSsqFuShi::OnCalculate() {
    const SsqFuShiBet bet{
        .redBought = ReadCount(*this, IDC_SSQFS_RED_BOUGHT),
        .redHit = ReadCount(*this, IDC_SSQFS_RED_HIT),
        .blueBought = ReadCount(*this, IDC_SSQFS_BLUE_BOUGHT),
        .blueHit = ReadCount(*this, IDC_SSQFS_BLUE_HIT),
    };
    ShowCounted(Parts(), CountSsqFuShi(bet));
}
