/*
 * Runs the QLC compound page: constant tables describe it, and the handlers pass them with the
 * page's controls to the shared page functions. Choosing another bought count refreshes the
 * summary line at once; the seven result rows and the total are filled only through the button,
 * which reads all three lists afresh.
 */
#include "pages/qlc_fushi.h"

#include "engine/qlc_fushi.h"

using namespace kv::pages;
using namespace kv::engine;

namespace {

constexpr ListDescription kLists[] = {
    {IDC_QLCFS_BOUGHT, 7, 20, {123, 34}},
    {IDC_QLCFS_BASIC_HIT, 0, 7, {325, 34}},
    {IDC_QLCFS_SPECIAL_HIT, 0, 1, {535, 34}},
};

constexpr RowIds kRows[] = {
    {IDC_QLCFS_L1_COUNT, IDC_QLCFS_L1_PRIZE, IDC_QLCFS_L1_MONEY},
    {IDC_QLCFS_L2_COUNT, IDC_QLCFS_L2_PRIZE, IDC_QLCFS_L2_MONEY},
    {IDC_QLCFS_L3_COUNT, IDC_QLCFS_L3_PRIZE, IDC_QLCFS_L3_MONEY},
    {IDC_QLCFS_L4_COUNT, IDC_QLCFS_L4_PRIZE, IDC_QLCFS_L4_MONEY},
    {IDC_QLCFS_L5_COUNT, IDC_QLCFS_L5_PRIZE, IDC_QLCFS_L5_MONEY},
    {IDC_QLCFS_L6_COUNT, IDC_QLCFS_L6_PRIZE, IDC_QLCFS_L6_MONEY},
    {IDC_QLCFS_L7_COUNT, IDC_QLCFS_L7_PRIZE, IDC_QLCFS_L7_MONEY},
};

// One top per entry of kRows. The steps are uneven (35, 33, 34, 33, 33, 30), so the places are
// listed instead of computed.
constexpr int kRowTops[] = {162, 197, 230, 264, 297, 330, 360};

// The summary text matches the first bought item: 7 numbers make exactly 1 ticket, at 2 yuan.
// Raising that first item means changing this text too.
constexpr PageDescription kPage = {
    .backgroundId = IDB_QLC_FUSHI_BK,
    .buttonId = IDC_QLCFS_CALCULATE,
    .buttonLeft = 310,
    .buttonAfterLists = false,
    .lists = kLists,
    .summaryId = IDC_QLCFS_SUMMARY,
    .summaryAt = {128, kSummaryTop},
    .summaryWidth = 170,
    .initialSummary = "共1注,￥2元",
    .rows = kRows,
    .rowTops = kRowTops,
    .totalId = IDC_QLCFS_TOTAL,
};

}  // namespace

BEGIN_MESSAGE_MAP(CQlcFuShi, CDialog)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_QLCFS_CALCULATE, &CQlcFuShi::OnCalculate)
ON_CBN_SELCHANGE(IDC_QLCFS_BOUGHT, &CQlcFuShi::OnBoughtChanged)
END_MESSAGE_MAP()

CQlcFuShi::CQlcFuShi(CWnd* pParent) : CDialog(IDD, pParent) {}

CQlcFuShi::~CQlcFuShi() = default;

PageParts CQlcFuShi::Parts() {
    // Filled by position, so this order has to follow the members of PageParts. It holds
    // references and spans into this page and must not outlive it.
    return {*this, kPage, m_calculate, m_lists, m_white, m_summary, m_rows, m_total};
}

void CQlcFuShi::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    BindControls(pDX, Parts());
}

BOOL CQlcFuShi::OnInitDialog() {
    CDialog::OnInitDialog();
    InitPage(Parts());
    return TRUE;
}

BOOL CQlcFuShi::OnEraseBkgnd(CDC* pDC) {
    return PaintBackground(*this, pDC, kPage.backgroundId);
}

void CQlcFuShi::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    LayOutPage(Parts());
}

HBRUSH CQlcFuShi::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const HBRUSH defaultBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return PageColours(*this, pDC, pWnd, nCtlColor, defaultBrush, m_white);
}

void CQlcFuShi::OnBoughtChanged() {
    UpdateSummary();
}

void CQlcFuShi::UpdateSummary() {
    ShowSummary(m_summary, TicketsQlcFuShi(ReadCount(*this, IDC_QLCFS_BOUGHT)));
}

void CQlcFuShi::OnCalculate() {
    const QlcFuShiBet bet{
        .bought = ReadCount(*this, IDC_QLCFS_BOUGHT),
        .basicHit = ReadCount(*this, IDC_QLCFS_BASIC_HIT),
        .specialHit = ReadCount(*this, IDC_QLCFS_SPECIAL_HIT),
    };
    // The count arrives as an optional, so a rejected bet takes this same path.
    ShowCounted(Parts(), CountQlcFuShi(bet));
}
