/*
 * Runs the QLC banker-drag page by pairing constant tables with thin message handlers. The
 * handlers pack the page's controls into Parts() and pass them to the shared page functions, which
 * read the tables through kPage. A change in either bought list recounts the tickets for the
 * summary line, while the button gathers all five lists into one bet, counts it and shows the
 * result.
 */
#include "pages/qlc_dantuo.h"

#include "engine/qlc_dantuo.h"

using namespace kv::pages;
using namespace kv::engine;

namespace {

// Entry i describes m_lists[i], so order and length must match the member array. The ranges do not
// depend on each other: 1 banker bought with 6 hit can be picked, and only the counting step can
// turn that down.
constexpr ListDescription kLists[] = {
    {IDC_QLCDT_BANKER_BOUGHT, 1, 6, {150, 34}}, {IDC_QLCDT_BANKER_HIT, 0, 6, {305, 34}},
    {IDC_QLCDT_DRAG_BOUGHT, 1, 19, {520, 32}},  {IDC_QLCDT_DRAG_HIT, 0, 7, {673, 32}},
    {IDC_QLCDT_SPECIAL_HIT, 0, 1, {150, 68}},
};

constexpr RowIds kRows[] = {
    {IDC_QLCDT_L1_COUNT, IDC_QLCDT_L1_PRIZE, IDC_QLCDT_L1_MONEY},
    {IDC_QLCDT_L2_COUNT, IDC_QLCDT_L2_PRIZE, IDC_QLCDT_L2_MONEY},
    {IDC_QLCDT_L3_COUNT, IDC_QLCDT_L3_PRIZE, IDC_QLCDT_L3_MONEY},
    {IDC_QLCDT_L4_COUNT, IDC_QLCDT_L4_PRIZE, IDC_QLCDT_L4_MONEY},
    {IDC_QLCDT_L5_COUNT, IDC_QLCDT_L5_PRIZE, IDC_QLCDT_L5_MONEY},
    {IDC_QLCDT_L6_COUNT, IDC_QLCDT_L6_PRIZE, IDC_QLCDT_L6_MONEY},
    {IDC_QLCDT_L7_COUNT, IDC_QLCDT_L7_PRIZE, IDC_QLCDT_L7_MONEY},
};

constexpr int kRowTops[] = {162, 197, 230, 264, 297, 330, 360};

// The initial summary is fixed text and must agree with the first items above: 1 banker and 1 drag
// do not fill a ticket, hence 0 tickets and 0 yuan.
constexpr PageDescription kPage = {
    .backgroundId = IDB_QLC_DANTUO_BK,
    .buttonId = IDC_QLCDT_CALCULATE,
    .buttonLeft = 480,
    .buttonAfterLists = false,
    .lists = kLists,
    .summaryId = IDC_QLCDT_SUMMARY,
    .summaryAt = {283, kSummaryTop},
    .summaryWidth = 170,
    .initialSummary = "共0注,￥0元",
    .rows = kRows,
    .rowTops = kRowTops,
    .totalId = IDC_QLCDT_TOTAL,
};

}  // namespace

BEGIN_MESSAGE_MAP(CQlcDanTuo, CDialog)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_QLCDT_CALCULATE, &CQlcDanTuo::OnCalculate)
ON_CBN_SELCHANGE(IDC_QLCDT_BANKER_BOUGHT, &CQlcDanTuo::OnBoughtChanged)
ON_CBN_SELCHANGE(IDC_QLCDT_DRAG_BOUGHT, &CQlcDanTuo::OnBoughtChanged)
END_MESSAGE_MAP()

CQlcDanTuo::CQlcDanTuo(CWnd* pParent) : CDialog(IDD, pParent) {}

CQlcDanTuo::~CQlcDanTuo() = default;

PageParts CQlcDanTuo::Parts() {
    return {*this, kPage, m_calculate, m_lists, m_white, m_summary, m_rows, m_total};
}

void CQlcDanTuo::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    BindControls(pDX, Parts());
}

BOOL CQlcDanTuo::OnInitDialog() {
    CDialog::OnInitDialog();
    // Must follow the base call, whose data exchange attaches the controls that are filled here.
    InitPage(Parts());
    return TRUE;
}

BOOL CQlcDanTuo::OnEraseBkgnd(CDC* pDC) {
    return PaintBackground(*this, pDC, kPage.backgroundId);
}

void CQlcDanTuo::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    LayOutPage(Parts());
}

HBRUSH CQlcDanTuo::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const HBRUSH defaultBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return PageColours(*this, pDC, pWnd, nCtlColor, defaultBrush, m_white);
}

void CQlcDanTuo::OnBoughtChanged() {
    UpdateSummary();
}

void CQlcDanTuo::UpdateSummary() {
    // Hits are left out because they do not change how many tickets were bought.
    ShowSummary(m_summary, TicketsQlcDanTuo(ReadCount(*this, IDC_QLCDT_BANKER_BOUGHT),
                                            ReadCount(*this, IDC_QLCDT_DRAG_BOUGHT)));
}

void CQlcDanTuo::OnCalculate() {
    const QlcDanTuoBet bet{
        .bankerBought = ReadCount(*this, IDC_QLCDT_BANKER_BOUGHT),
        .bankerHit = ReadCount(*this, IDC_QLCDT_BANKER_HIT),
        .dragBought = ReadCount(*this, IDC_QLCDT_DRAG_BOUGHT),
        .dragHit = ReadCount(*this, IDC_QLCDT_DRAG_HIT),
        .specialHit = ReadCount(*this, IDC_QLCDT_SPECIAL_HIT),
    };
    ShowCounted(Parts(), CountQlcDanTuo(bet));
}
