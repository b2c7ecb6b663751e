#include "skin/db_dialog.h"

#include "res/resource.h"
#include "skin/caption_ids.h"
#include "skin/mem_dc.h"
#include "skin/skin_font.h"

namespace {

constexpr COLORREF kBackground = RGB(242, 247, 253);

constexpr char kCloseTip[] = "关闭";
constexpr char kMaximizeTip[] = "最大化窗口";
constexpr char kMinimizeTip[] = "最小化窗口";

enum BorderImage { kLeftEdge = 0, kRightEdge = 1, kBottomEdge = 2 };

bool HasBoxes(DWORD style) {
    return (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
}

RECT SizeOf(const RECT& placement) {
    return RECT{0, 0, placement.right - placement.left, placement.bottom - placement.top};
}

}  // namespace

BEGIN_MESSAGE_MAP(CDBDialog, CDialog)
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_ACTIVATE()
ON_WM_SIZE()
ON_WM_NCHITTEST()
ON_COMMAND(ID_CAPTION_CLOSE, &CDBDialog::OnCaptionClose)
ON_COMMAND(ID_CAPTION_MAXIMIZE, &CDBDialog::OnCaptionMaximize)
ON_COMMAND(ID_CAPTION_MINIMIZE, &CDBDialog::OnCaptionMinimize)
ON_COMMAND(ID_CAPTION_RESTORE, &CDBDialog::OnCaptionRestore)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDBDialog::CDBDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {
    m_brushBk.CreateSolidBrush(kBackground);
    m_bDrawTitle = true;
    m_imgCaption.Load(IDB_CAPTION, 750, 780, TRUE);
    m_imgBorder[kLeftEdge].Load(IDB_FRAME_LEFT, 140, 180, FALSE);
    m_imgBorder[kRightEdge].Load(IDB_FRAME_RIGHT, 140, 180, FALSE);
    m_imgBorder[kBottomEdge].Load(IDB_FRAME_BOTTOM, 15, 35, TRUE);
}

CDBDialog::~CDBDialog() {
    // The window region belongs to the window system once it is set.
    m_rgnWindow.Detach();
}

BOOL CDBDialog::OnInitDialog() {
    CDialog::OnInitDialog();

    m_tooltip.Create(this, 0);
    m_tooltip.SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, 250);

    const DWORD style = GetStyle();
    if (style & WS_SYSMENU) {
        RECT rc = SizeOf(m_rcClose);
        m_btnClose.Setup(rc, this, ID_CAPTION_CLOSE, IDB_CAPTION_CLOSE);
        m_tooltip.AddTool(this, kCloseTip, &rc, ID_CAPTION_CLOSE);
        if (HasBoxes(style)) {
            rc = SizeOf(m_rcMax);
            m_btnMax.Setup(rc, this, ID_CAPTION_MAXIMIZE, ID_CAPTION_RESTORE, IDB_CAPTION_MAX,
                           IDB_CAPTION_RESTORE);
            if (!(style & WS_MAXIMIZEBOX)) {
                m_btnMax.Enable(FALSE);
            }
            m_tooltip.AddTool(this, kMaximizeTip, &rc, ID_CAPTION_MAXIMIZE);

            rc = SizeOf(m_rcMin);
            m_btnMin.Setup(rc, this, ID_CAPTION_MINIMIZE, IDB_CAPTION_MIN);
            if (!(style & WS_MINIMIZEBOX)) {
                m_btnMin.Enable(FALSE);
            }
            m_tooltip.AddTool(this, kMinimizeTip, &rc, ID_CAPTION_MINIMIZE);
        }
    }
    LayoutCaptionButtons();
    return TRUE;
}

void CDBDialog::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    if (!bCalcValidRects) {
        return;
    }
    RECT& rc = lpncsp->rgrc[0];
    rc.top += CaptionHeight();
    rc.left += m_nLeftWidth;
    rc.right -= m_nRightWidth;
    rc.bottom -= m_nBottomHeight;
}

void CDBDialog::LayoutCaptionButtons() {
    const DWORD style = GetStyle();
    if (!(style & WS_SYSMENU)) {
        return;
    }
    RECT wr{};
    GetWindowRect(&wr);
    const int width = wr.right - wr.left;

    auto place = [&](DBButton& button, const RECT& placement, UINT toolId) {
        RECT rc = placement;
        ::OffsetRect(&rc, width - placement.left - placement.right, 0);
        ::OffsetRect(&rc, wr.left, wr.top);
        POINT topLeft{rc.left, rc.top};
        POINT bottomRight{rc.right, rc.bottom};
        ScreenToClient(&topLeft);
        ScreenToClient(&bottomRight);
        rc = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        ::OffsetRect(&button.m_rcButton, rc.left - button.m_rcButton.left,
                     rc.top - button.m_rcButton.top);
        m_tooltip.SetToolRect(this, toolId, &rc);
    };
    place(m_btnClose, m_rcClose, ID_CAPTION_CLOSE);
    if (HasBoxes(style)) {
        place(m_btnMax, m_rcMax, ID_CAPTION_MAXIMIZE);
        place(m_btnMin, m_rcMin, ID_CAPTION_MINIMIZE);
    }
}

void CDBDialog::DrawTitle(CDC* pDC, RECT rc) {
    if (!m_bDrawTitle) {
        return;
    }
    CString text;
    GetWindowText(text);
    // The application creates the skin font at start; until then the DC's
    // own font is used.
    CFont* pOldFont = g_skinFont.m_hObject != nullptr ? pDC->SelectObject(&g_skinFont) : nullptr;
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    rc.left += 12;
    rc.top += 2;
    pDC->DrawText(text, &rc, DT_SINGLELINE | DT_VCENTER);
    pDC->SetBkMode(oldMode);
    if (pOldFont != nullptr) {
        pDC->SelectObject(pOldFont);
    }
}

void CDBDialog::DrawCaption(CDC* pDC) {
    RECT wr{};
    GetWindowRect(&wr);
    const int width = wr.right - wr.left;
    const int height = m_imgCaption.GetHeight();
    m_imgCaption.Draw(pDC, 0, m_nCaptionExtra, width, height);
    DrawTitle(pDC, RECT{0, m_nCaptionExtra, width, m_nCaptionExtra + height});
}

void CDBDialog::DrawCaptionButtons(CDC* pDC) {
    LayoutCaptionButtons();
    const DWORD style = GetStyle();
    if (!(style & WS_SYSMENU)) {
        return;
    }
    RECT wr{};
    GetWindowRect(&wr);
    const CSize closeSize = m_btnClose.GetSize();
    POINT p{wr.right - m_rcClose.left - closeSize.cx, wr.top + m_nCaptionExtra};
    ScreenToClient(&p);
    m_btnClose.Draw(p.x, p.y, pDC);
    if (HasBoxes(style)) {
        p.x -= m_btnMax.GetSize().cx;
        m_btnMax.Draw(p.x, p.y, pDC);
        p.x -= m_btnMin.GetSize().cx;
        m_btnMin.Draw(p.x, p.y, pDC);
    }
}

void CDBDialog::DrawBorders(CDC* pDC) {
    RECT wr{};
    GetWindowRect(&wr);
    const int width = wr.right - wr.left;
    const int height = wr.bottom - wr.top;
    const int captionHeight = CaptionHeight();
    m_imgBorder[kLeftEdge].Draw(pDC, 0, captionHeight, m_nLeftWidth, height - captionHeight);
    m_imgBorder[kRightEdge].Draw(pDC, width - m_nRightWidth, captionHeight, m_nRightWidth,
                                 height - captionHeight);
    m_imgBorder[kBottomEdge].Draw(pDC, 0, height - m_nBottomHeight, width, m_nBottomHeight);
}

void CDBDialog::OnNcPaint() {
    HDC hWindowDC = ::GetWindowDC(m_hWnd);
    if (hWindowDC == nullptr) {
        return;
    }
    CDC dc;
    dc.Attach(hWindowDC);

    RECT wr{};
    GetWindowRect(&wr);
    const int width = wr.right - wr.left;
    const int captionHeight = CaptionHeight();
    {
        CMemDC band(width, captionHeight);
        DrawCaption(&band);
        DrawCaptionButtons(&band);
        dc.BitBlt(0, 0, width, captionHeight, &band, 0, 0, SRCCOPY);
    }
    DrawBorders(&dc);

    dc.Detach();
    ::ReleaseDC(m_hWnd, hWindowDC);
}

LRESULT CDBDialog::OnNcHitTest(CPoint point) {
    RECT wr{};
    GetWindowRect(&wr);
    const RECT band{wr.left + m_nLeftWidth, wr.top + m_nCaptionExtra, wr.right - m_nRightWidth,
                    wr.top + CaptionHeight()};
    if (::PtInRect(&band, point)) {
        return HTCAPTION;
    }
    RECT client{};
    GetClientRect(&client);
    ClientToScreen(&client);
    if (::PtInRect(&client, point)) {
        return HTCLIENT;
    }
    const LRESULT hit = Default();
    if (hit == HTMINBUTTON || hit == HTMAXBUTTON || hit == HTCLOSE) {
        return HTCAPTION;
    }
    return hit;
}

void CDBDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    if (m_tooltip.m_hWnd != nullptr) {
        SendMessage(WM_NCPAINT, 0, 0);
    }
}

void CDBDialog::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);

    RECT wr{};
    GetWindowRect(&wr);
    // Each new region replaces the one the window holds, which the window
    // system frees; the object only keeps the handle for reference.
    m_rgnWindow.Detach();
    m_rgnWindow.CreateRoundRectRgn(0, 0, wr.right - wr.left, wr.bottom - wr.top, m_nRoundWidth,
                                   m_nRoundHeight);
    if (SetWindowRgn(static_cast<HRGN>(m_rgnWindow.m_hObject), TRUE) == 0) {
        m_rgnWindow.DeleteObject();
    }

    switch (nType) {
        case SIZE_MAXIMIZED:
            if (m_btnMax.m_bMaximized) {
                return;
            }
            if (!m_btnMax.m_bMinimized) {
                m_btnMax.SwapImages();
            }
            m_btnMax.m_bMaximized = TRUE;
            m_btnMax.m_bMinimized = FALSE;
            SendMessage(WM_NCPAINT, 0, 0);
            break;
        case SIZE_MINIMIZED:
            if (m_btnMax.m_bMinimized) {
                return;
            }
            if (!m_btnMax.m_bMaximized) {
                m_btnMax.SwapImages();
            }
            m_btnMax.m_bMaximized = FALSE;
            m_btnMax.m_bMinimized = TRUE;
            SendMessage(WM_NCPAINT, 0, 0);
            break;
        case SIZE_RESTORED:
            if (!m_btnMax.m_bMaximized && !m_btnMax.m_bMinimized) {
                return;
            }
            m_btnMax.SwapImages();
            m_btnMax.m_bMaximized = FALSE;
            m_btnMax.m_bMinimized = FALSE;
            SendMessage(WM_NCPAINT, 0, 0);
            break;
        default:
            break;
    }
}

void CDBDialog::OnCaptionClose() {
    PostMessage(WM_CLOSE, 0, 0);
}

void CDBDialog::OnCaptionRestore() {
    ShowWindow(SW_RESTORE);
}

void CDBDialog::OnCaptionMaximize() {
    ShowWindow(SW_SHOWMAXIMIZED);
}

void CDBDialog::OnCaptionMinimize() {
    ShowWindow(SW_SHOWMINNOACTIVE);
}

HBRUSH CDBDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    const bool isSelf = pWnd != nullptr && pWnd->m_hWnd == m_hWnd;
    if (isSelf || nCtlColor == CTLCOLOR_STATIC) {
        pDC->SetBkColor(kBackground);
        return static_cast<HBRUSH>(m_brushBk.m_hObject);
    }
    return hbr;
}

BOOL CDBDialog::PreTranslateMessage(MSG* pMsg) {
    const DWORD style = GetStyle();
    if (style & WS_SYSMENU) {
        m_btnClose.RelayEvent(pMsg);
        if (HasBoxes(style)) {
            m_btnMax.RelayEvent(pMsg);
            m_btnMin.RelayEvent(pMsg);
        }
        if (m_tooltip.m_hWnd != nullptr) {
            m_tooltip.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
