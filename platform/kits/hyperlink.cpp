/*
 * A static control is turned into a clickable link here, with its own painting, hover tracking and
 * tooltip. PreSubclassWindow prepares the address, cursor, fonts, size and tooltip once the
 * control has a window. From then on the mouse capture and m_bOverControl go together, and OnPaint
 * derives colour and underline from that flag and the visited flag. A click runs FollowLink, which
 * hands m_url to the kit desktop and marks the link visited when an address was opened.
 */
#include "platform/kits/hyperlink.h"

#include "platform/draw/afx_gdi.h"
#include "platform/draw/gdi.h"
#include "platform/kits/kit_desktop.h"
#include "platform/wnd/accessible.h"
#include "platform/wnd/framework/afx_app.h"
#include "platform/wnd/framework/afx_window_dcs.h"
#include "platform/wnd/user.h"

namespace {

// Adding, retitling and resizing the tooltip's one tool must all use this same id.
constexpr UINT_PTR kToolId = 1;
constexpr char kOpenFailed[] = "Unable to open hyperlink:\n\n";

}  // namespace

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SETCURSOR()
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
ON_WM_SIZE()
ON_CONTROL_REFLECT(STN_CLICKED, &CHyperLink::OnClicked)
END_MESSAGE_MAP()

CHyperLink::CHyperLink() = default;

CHyperLink::~CHyperLink() = default;

void CHyperLink::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    // A plain static lets clicks fall through to its parent.
    ModifyStyle(0, SS_NOTIFY);
    kv::wnd::SetAccessibleRole(m_hWnd, kv::host::AccessibleRole::Link);

    CString text;
    GetWindowText(text);
    // Address and text stand in for each other: text "Help" with no address makes "Help" the
    // address, while an address with no text becomes the visible text. An address given earlier
    // through SetURL is kept.
    if (m_url.empty()) {
        m_url = static_cast<LPCTSTR>(text);
    }
    if (text.IsEmpty()) {
        SetWindowText(m_url.c_str());
    }
    // LoadCursor with a null instance gives a shared system cursor, so nothing here destroys it.
    if (m_hLinkCursor == nullptr) {
        m_hLinkCursor = ::LoadCursor(nullptr, IDC_HAND);
    }
    // The order matters: FitToText measures with the underlined font, and the tooltip below takes
    // the client rectangle left after fitting.
    MakeFonts();
    if (m_bAdjustToFit) {
        FitToText();
    }

    m_toolTip.Create(this, 0);
    CRect rc;
    GetClientRect(&rc);
    m_toolTip.AddTool(this, m_url.c_str(), &rc, kToolId);
}

void CHyperLink::MakeFonts() {
    LOGFONT lf{};
    CFont* pFont = GetFont();
    if (pFont == nullptr || pFont->GetLogFont(&lf) == 0) {
        ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    }
    // Frees the fonts of an earlier call before new ones are created in the same members.
    m_plainFont.DeleteObject();
    m_underlineFont.DeleteObject();
    lf.lfUnderline = FALSE;
    m_plainFont.CreateFontIndirect(&lf);
    lf.lfUnderline = TRUE;
    m_underlineFont.CreateFontIndirect(&lf);
}

void CHyperLink::FitToText() {
    CWnd* pParent = GetParent();
    if (pParent == nullptr) {
        return;
    }
    CString text;
    GetWindowText(text);
    CSize extent;
    {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(&m_underlineFont);
        extent = dc.GetTextExtent(static_cast<LPCTSTR>(text));
        dc.SelectObject(pOld);
    }
    CRect rc;
    GetWindowRect(&rc);
    // SetWindowPos places a child in its parent's client coordinates, not the screen's.
    pParent->ScreenToClient(&rc);
    // The side the text is aligned to stays where it is.
    int left = rc.left;
    // For a control at left 10, 100 wide, and text 60 wide: centred gives 10 + (100 - 60) / 2 =
    // 30, right-aligned 110 - 60 = 50, otherwise 10.
    switch (GetStyle() & SS_TYPEMASK) {
        case SS_CENTER:
            left = rc.left + (rc.Width() - extent.cx) / 2;
            break;
        case SS_RIGHT:
            left = rc.right - extent.cx;
            break;
        default:
            break;
    }
    SetWindowPos(nullptr, left, rc.top, extent.cx, extent.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHyperLink::SetURL(LPCTSTR url) {
    m_url = url != nullptr ? url : "";
    UpdateToolTip();
}

void CHyperLink::UpdateToolTip() {
    // There is no tooltip window yet when SetURL is called early or when FitToText causes a size
    // message.
    if (m_toolTip.m_hWnd == nullptr) {
        return;
    }
    m_toolTip.UpdateTipText(m_url.c_str(), this, kToolId);
    CRect rc;
    GetClientRect(&rc);
    m_toolTip.SetToolRect(this, kToolId, &rc);
}

COLORREF CHyperLink::GetTextColour() const {
    // Hover outranks visited, so a visited link still shows the hover colour under the mouse.
    if (m_bOverControl) {
        return m_crHover;
    }
    return m_bVisited ? m_crVisited : m_crLink;
}

void CHyperLink::SetVisited(BOOL visited) {
    m_bVisited = visited;
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

void CHyperLink::SetUnderline(int underline) {
    m_nUnderline = underline;
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

bool CHyperLink::Underlined() const {
    return m_nUnderline == ulAlways || (m_nUnderline == ulHover && m_bOverControl);
}

BOOL CHyperLink::PreTranslateMessage(MSG* pMsg) {
    // The tooltip learns of mouse messages only by this relay, made before the base class can
    // consume the message.
    if (m_toolTip.m_hWnd != nullptr) {
        m_toolTip.RelayEvent(pMsg);
    }
    return CStatic::PreTranslateMessage(pMsg);
}

BOOL CHyperLink::OnEraseBkgnd(CDC*) {
    // OnPaint fills the background itself.
    return TRUE;
}

void CHyperLink::OnPaint() {
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);

    // The parent chooses the background, as it does for any static.
    HBRUSH brush = nullptr;
    if (CWnd* pParent = GetParent()) {
        brush = reinterpret_cast<HBRUSH>(
            pParent->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                 reinterpret_cast<LPARAM>(m_hWnd)));
    }
    ::FillRect(dc.GetSafeHdc(), &rc, brush != nullptr ? brush : ::GetSysColorBrush(COLOR_BTNFACE));

    CString text;
    GetWindowText(text);
    const DWORD style = GetStyle();
    UINT format = DT_WORDBREAK;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            format |= DT_CENTER;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT;
            break;
        default:
            format |= DT_LEFT;
            break;
    }
    if (style & SS_NOPREFIX) {
        format |= DT_NOPREFIX;
    }
    // Set after the parent has handled the dc, so the link's text colour replaces any the parent
    // chose.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetTextColour());
    CFont* pOld = dc.SelectObject(Underlined() ? &m_underlineFont : &m_plainFont);
    dc.DrawText(static_cast<LPCTSTR>(text), &rc, format);
    dc.SelectObject(pOld);
}

BOOL CHyperLink::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_hLinkCursor != nullptr) {
        ::SetCursor(m_hLinkCursor);
        return TRUE;
    }
    return CStatic::OnSetCursor(pWnd, nHitTest, message);
}

void CHyperLink::OnMouseMove(UINT nFlags, CPoint point) {
    CStatic::OnMouseMove(nFlags, point);
    if (!m_bOverControl) {
        // The capture tells us when the mouse leaves.
        m_bOverControl = TRUE;
        SetCapture();
        if (m_hLinkCursor != nullptr) {
            ::SetCursor(m_hLinkCursor);
        }
        Invalidate();
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    // Capture delivers moves from outside too, with points such as (-1, 5) that fail this test.
    if (!rc.PtInRect(point)) {
        // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED at once and
        // OnCaptureChanged then finds nothing left to do.
        m_bOverControl = FALSE;
        ReleaseCapture();
        Invalidate();
    }
}

void CHyperLink::OnCaptureChanged(CWnd* pWnd) {
    // Still set here when the capture went some other way, such as to another window or through
    // FollowLink.
    if (m_bOverControl) {
        m_bOverControl = FALSE;
        Invalidate();
    }
    CStatic::OnCaptureChanged(pWnd);
}

void CHyperLink::OnSize(UINT nType, int cx, int cy) {
    CStatic::OnSize(nType, cx, cy);
    UpdateToolTip();
}

void CHyperLink::OnClicked() {
    FollowLink();
}

void CHyperLink::FollowLink() {
    // Whatever opens next must get the mouse.
    if (m_bOverControl) {
        ReleaseCapture();
    }
    std::string reason;
    kv::kits::KitDesktop& desktop = kv::kits::GetKitDesktop();
    // The web page program is tried only if the scheme's handler fails; both write to the same
    // reason.
    if (desktop.OpenAddress(m_url, reason) || desktop.OpenAsWebPage(m_url, reason)) {
        SetVisited(TRUE);
        return;
    }
    CWnd* pOwner = GetParent();
    desktop.Warn(pOwner != nullptr ? pOwner->GetSafeHwnd() : m_hWnd, kOpenFailed + reason);
}
