/*
 * Runs the main window from set-up to close: it extends the system menu, sizes the window, creates
 * the pages, tabs, links and web strips, and paints the header. OnInitDialog fixes the order,
 * since the base call binds the logo and link before they are set up, and the launcher is started
 * last. Afterwards the message handlers take over, with hit testing making the header work as a
 * caption.
 */
#include "app/kelvora_dlg.h"

#include "app/about_dlg.h"
#include "app/site_address.h"
#include "platform/shell/program_path.h"

namespace {

constexpr int kWindowWidth = 806;
constexpr int kWindowHeight = 627;
// The top band of the window that drags it, from 3 pixels right of its left edge.
constexpr int kDragBandHeight = 110;
constexpr int kDragBandLeftInset = 3;
constexpr COLORREF kBackground = RGB(215, 222, 229);

}  // namespace

BEGIN_MESSAGE_MAP(CKelvoraDlg, CDBDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_NCHITTEST()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_TAB_SSQ_FUSHI, &CKelvoraDlg::OnTabSsqFuShi)
ON_BN_CLICKED(IDC_TAB_SSQ_DANTUO, &CKelvoraDlg::OnTabSsqDanTuo)
ON_BN_CLICKED(IDC_TAB_QLC_FUSHI, &CKelvoraDlg::OnTabQlcFuShi)
ON_BN_CLICKED(IDC_TAB_QLC_DANTUO, &CKelvoraDlg::OnTabQlcDanTuo)
END_MESSAGE_MAP()

CKelvoraDlg::CKelvoraDlg(CWnd* pParent) : CDBDialog(IDD, pParent) {
    m_pWebTop = nullptr;
    m_pWebBottom = nullptr;
    m_hAppIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_MAINFRAME));
    // Page 0 matches no page, so the first ShowPage(1) is not skipped as already shown.
    m_nCurPage = 0;
    // The caption bitmap carries the program's name; the window text only
    // names the window on the taskbar.
    m_bDrawTitle = false;
}

// The web views belong to their windows, which go with this one.
CKelvoraDlg::~CKelvoraDlg() {
    // The writer thread uses this object, and destroying a std::thread that is still joinable ends
    // the program, so it is joined before the members go.
    FinishDesktopShortcut();
}

void CKelvoraDlg::DoDataExchange(CDataExchange* pDX) {
    CDBDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOGO, m_btnLogo);
    DDX_Control(pDX, IDC_SITE_LINK, m_linkSite);
}

BOOL CKelvoraDlg::PreTranslateMessage(MSG* pMsg) {
    return CDBDialog::PreTranslateMessage(pMsg);
}

BOOL CKelvoraDlg::OnInitDialog() {
    CDBDialog::OnInitDialog();

    // 号码对奖 stands above the About item, after one separator.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString ticketCheck;
        ticketCheck.LoadString(IDS_TICKET_CHECK);
        CString about;
        about.LoadString(IDS_ABOUTBOX);
        // No separator is added when both strings are missing, since nothing would follow it.
        if (!ticketCheck.IsEmpty() || !about.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
        }
        if (!ticketCheck.IsEmpty()) {
            pSysMenu->AppendMenu(MF_STRING, IDM_TICKET_CHECK, ticketCheck);
        }
        if (!about.IsEmpty()) {
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUT, about);
        }
    }

    SetIcon(m_hAppIcon, TRUE);
    SetIcon(m_hAppIcon, FALSE);

    // Keeps the top-left corner the template centred at its own size. The
    // size notification this sends finds only the logo and the link bound.
    SetWindowPos(nullptr, 0, 0, kWindowWidth, kWindowHeight, SWP_NOMOVE);

    // The pages are created in turn up to the first failure. Then the tabs, links, web strips and
    // launcher are all left out.
    if (!CreatePages()) {
        return FALSE;
    }
    SetUpTabs();
    SetUpSiteLinks();
    CreateWebViews();

    StartDesktopShortcut(kv::shell::ProgramPath().string());
    return TRUE;
}

BOOL CKelvoraDlg::CreatePages() {
    return m_pageSsqFuShi.Create(IDD_SSQ_FUSHI, this) &&
           m_pageSsqDanTuo.Create(IDD_SSQ_DANTUO, this) &&
           m_pageQlcFuShi.Create(IDD_QLC_FUSHI, this) &&
           m_pageQlcDanTuo.Create(IDD_QLC_DANTUO, this);
}

void CKelvoraDlg::SetUpSiteLinks() {
    m_linkSite.SetURL(SITE_BASE_URL);
    m_linkSite.SetUnderline(CHyperLink::ulAlways);

    m_btnLogo.SetBitmaps(IDB_LOGO, RGB(0, 255, 0));
    m_btnLogo.SetURL(SITE_BASE_URL);
    m_btnLogo.SetBtnCursor(IDC_HAND_CURSOR, TRUE);
}

void CKelvoraDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The system may use the low four bits of a system command for itself, so they are masked off:
    // 0x0013 still compares as 0x0010. Ids added to this menu must therefore keep those bits
    // clear.
    if ((nID & 0xFFF0) == IDM_ABOUT) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
        return;
    }
    if ((nID & 0xFFF0) == IDM_TICKET_CHECK) {
        OpenTicketCheck();
        return;
    }
    CDBDialog::OnSysCommand(nID, lParam);
}

void CKelvoraDlg::OnPaint() {
    if (!IsIconic()) {
        CDBDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = ::GetSystemMetrics(SM_CXICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Centres the icon, rounding a half pixel up: a 37-pixel client and a 32-pixel icon give 6 / 2
    // = 3.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hAppIcon);
}

HCURSOR CKelvoraDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hAppIcon);
}

// The point is in screen coordinates, hence the window rectangle and the converted client one. For
// a window at (100, 50) that is 806 wide, the band covers x 103 to 905 and y 50 to 159. It is
// tested before the client area, which would otherwise claim the same points and stop the drag.
LRESULT CKelvoraDlg::OnNcHitTest(CPoint point) {
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const CRect band(rcWindow.left + kDragBandLeftInset, rcWindow.top, rcWindow.right,
                     rcWindow.top + kDragBandHeight);
    if (band.PtInRect(point)) {
        return HTCAPTION;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    ClientToScreen(&rcClient);
    if (rcClient.PtInRect(point)) {
        return HTCLIENT;
    }
    return CDBDialog::OnNcHitTest(point);
}

BOOL CKelvoraDlg::OnEraseBkgnd(CDC* pDC) {
    CRect rc;
    GetClientRect(&rc);
    // The plain colour goes down first, so it shows around the header, and in its place if the
    // bitmap does not load.
    pDC->FillSolidRect(&rc, kBackground);
    // Loaded for this erase only.
    CBitmap header;
    if (header.LoadBitmap(IDB_HEADER)) {
        BITMAP bm{};
        header.GetBitmap(&bm);
        pDC->DrawState(CPoint(0, 0), CSize(bm.bmWidth, bm.bmHeight), &header, DST_BITMAP);
    }
    return TRUE;
}

void CKelvoraDlg::OnSize(UINT nType, int cx, int cy) {
    CDBDialog::OnSize(nType, cx, cy);
    LayoutChildren();
}
