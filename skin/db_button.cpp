#include "skin/db_button.h"

#include <utility>

DBButton* DBButton::s_pActiveButton = nullptr;

DBButton::DBButton() {
    Reset();
}

DBButton::~DBButton() {
    if (s_pActiveButton == this) {
        GiveUpCapture();
        m_nState = kNormal;
    }
    FreeImages(m_bmpState);
}

void DBButton::FreeImages(CBitmap (&images)[4]) {
    for (CBitmap& image : images) {
        image.DeleteObject();
    }
}

void DBButton::CutStrip(UINT nBitmapID, CBitmap (&images)[4]) {
    CBitmap strip;
    if (!strip.LoadBitmap(nBitmapID)) {
        return;
    }
    HBITMAP hStrip = static_cast<HBITMAP>(strip.m_hObject);
    BITMAP bm{};
    ::GetObject(hStrip, sizeof(bm), &bm);
    const int width = bm.bmWidth / 4;
    const int height = bm.bmHeight;

    HWND hDesktop = ::GetDesktopWindow();
    HDC hDesktopDC = ::GetDC(hDesktop);
    HDC hStripDC = ::CreateCompatibleDC(hDesktopDC);
    HDC hImageDC = ::CreateCompatibleDC(hDesktopDC);
    HGDIOBJ hOldStrip = ::SelectObject(hStripDC, hStrip);
    HGDIOBJ hOldImage = nullptr;
    for (int i = 0; i < 4; ++i) {
        images[i].Attach(::CreateCompatibleBitmap(hDesktopDC, width, height));
        HGDIOBJ hPrevious = ::SelectObject(hImageDC, images[i].m_hObject);
        if (i == 0) {
            hOldImage = hPrevious;
        }
        ::BitBlt(hImageDC, 0, 0, width, height, hStripDC, i * width, 0, SRCCOPY);
    }
    ::SelectObject(hImageDC, hOldImage);
    ::SelectObject(hStripDC, hOldStrip);
    ::DeleteDC(hImageDC);
    ::DeleteDC(hStripDC);
    ::ReleaseDC(hDesktop, hDesktopDC);
}

void DBButton::Setup(const RECT& rc, CWnd* pOwner, UINT nID, UINT nBitmapID) {
    Reset();
    m_nID = nID;
    m_rcButton = rc;
    m_pOwner = pOwner;
    CutStrip(nBitmapID, m_bmpState);
}

void DBButton::Reset() {
    if (s_pActiveButton == this) {
        GiveUpCapture();
    }
    m_nState = kNormal;
    m_bPressed = FALSE;
    m_nID = 0;
    m_rcButton = RECT{0, 0, 0, 0};
    m_pOwner = nullptr;
    m_ptLast = POINT{0, 0};
    FreeImages(m_bmpState);
}

CSize DBButton::GetSize() {
    BITMAP bm{};
    if (m_bmpState[0].m_hObject == nullptr ||
        ::GetObject(m_bmpState[0].m_hObject, sizeof(bm), &bm) == 0) {
        // Without its strip the button still takes its hit size in the band.
        return CSize(m_rcButton.right - m_rcButton.left, m_rcButton.bottom - m_rcButton.top);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

void DBButton::Draw(int x, int y, CDC* pDC) {
    if (m_nID == 0) {
        return;
    }
    m_ptLast = POINT{x, y};

    POINT pt{x, y};
    ::ClientToScreen(m_pOwner->m_hWnd, &pt);
    RECT rcWindow{};
    ::GetWindowRect(m_pOwner->m_hWnd, &rcWindow);
    pt.x -= rcWindow.left;
    pt.y -= rcWindow.top;

    const CSize size = GetSize();
    HBITMAP hImage = static_cast<HBITMAP>(m_bmpState[m_nState].m_hObject);
    if (hImage == nullptr) {
        pDC->FillSolidRect(pt.x, pt.y, size.cx, size.cy, ::GetSysColor(COLOR_BTNFACE));
        return;
    }
    HDC hImageDC = ::CreateCompatibleDC(pDC->m_hDC);
    HGDIOBJ hOld = ::SelectObject(hImageDC, hImage);
    ::BitBlt(pDC->m_hDC, pt.x, pt.y, size.cx, size.cy, hImageDC, 0, 0, SRCCOPY);
    ::SelectObject(hImageDC, hOld);
    ::DeleteDC(hImageDC);
}

void DBButton::DrawOnOwner(int x, int y) {
    if (m_nID == 0) {
        return;
    }
    HDC hWindowDC = ::GetWindowDC(m_pOwner->m_hWnd);
    if (hWindowDC == nullptr) {
        return;
    }
    CDC dc;
    dc.Attach(hWindowDC);
    Draw(x, y, &dc);
    dc.Detach();
    ::ReleaseDC(m_pOwner->m_hWnd, hWindowDC);
}

void DBButton::Redraw() {
    DrawOnOwner(m_ptLast.x, m_ptLast.y);
}

void DBButton::Enable(BOOL bEnable) {
    if (m_pOwner == nullptr) {
        return;
    }
    if (bEnable) {
        m_nState = kNormal;
        return;
    }
    m_nState = kDisabled;
    if (OwnerHasCapture()) {
        ::ReleaseCapture();
        s_pActiveButton = nullptr;
    }
}

bool DBButton::OwnerHasCapture() const {
    return m_pOwner != nullptr && m_pOwner->m_hWnd != nullptr && ::IsWindow(m_pOwner->m_hWnd) &&
           ::GetCapture() == m_pOwner->m_hWnd;
}

void DBButton::TakeCapture() {
    m_pOwner->SetCapture();
    s_pActiveButton = this;
}

void DBButton::GiveUpCapture() {
    // Only the owner's own capture is let go: by now another window may have
    // taken it, or the owner may be gone.
    if (OwnerHasCapture()) {
        ::ReleaseCapture();
    }
    if (s_pActiveButton == this) {
        s_pActiveButton = nullptr;
    }
}

void DBButton::RelayEvent(MSG* pMsg) {
    if (m_nID == 0 || m_pOwner == nullptr || !::IsWindow(m_pOwner->m_hWnd) ||
        m_nState == kDisabled || pMsg->hwnd != m_pOwner->m_hWnd) {
        return;
    }
    switch (pMsg->message) {
        case WM_DESTROY:
        case WM_NCDESTROY:
        case WM_NCMOUSEMOVE:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONUP:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            break;
        default:
            return;
    }
    // An active button whose owner lost the capture without a relayed
    // WM_CAPTURECHANGED (that message is sent, not queued) stops following
    // the mouse, as if it had been told.
    if (s_pActiveButton != nullptr && !s_pActiveButton->OwnerHasCapture()) {
        s_pActiveButton->m_nState = kNormal;
        s_pActiveButton = nullptr;
    }
    if (s_pActiveButton != nullptr && s_pActiveButton != this) {
        return;
    }

    POINT pt = pMsg->pt;
    ::ScreenToClient(m_pOwner->m_hWnd, &pt);
    const bool inside = ::PtInRect(&m_rcButton, pt) != FALSE;

    switch (pMsg->message) {
        case WM_DESTROY:
        case WM_NCDESTROY:
            if (s_pActiveButton == this) {
                s_pActiveButton = nullptr;
            }
            m_nState = kNormal;
            break;
        case WM_NCMOUSEMOVE:
        case WM_MOUSEMOVE:
            OnMouseMove(inside);
            break;
        case WM_NCLBUTTONDOWN:
        case WM_LBUTTONDOWN:
            OnButtonDown(inside);
            break;
        case WM_NCLBUTTONUP:
        case WM_LBUTTONUP:
            OnButtonUp(inside);
            break;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(pMsg->lParam) != m_pOwner->m_hWnd &&
                s_pActiveButton == this) {
                m_nState = kNormal;
                s_pActiveButton = nullptr;
            }
            break;
        default:
            break;
    }
}

void DBButton::OnMouseMove(bool inside) {
    if (m_bPressed) {
        if (inside && m_nState != kPressed) {
            TakeCapture();
            m_nState = kPressed;
            Redraw();
        } else if (!inside && m_nState != kHover) {
            m_nState = kHover;
            Redraw();
        }
        return;
    }
    if (inside) {
        if (m_nState != kHover) {
            TakeCapture();
            m_nState = kHover;
            Redraw();
        }
    } else if (m_nState == kHover) {
        if (s_pActiveButton == this) {
            GiveUpCapture();
        }
        m_nState = kNormal;
        Redraw();
    }
}

void DBButton::OnButtonDown(bool inside) {
    if (!inside) {
        return;
    }
    m_bPressed = TRUE;
    TakeCapture();
    m_nState = kPressed;
    Redraw();
}

void DBButton::OnButtonUp(bool inside) {
    if (!m_bPressed) {
        return;
    }
    m_bPressed = FALSE;
    if (inside) {
        m_nState = kHover;
        Redraw();
        // Posted, so the owner handles the command after the current message.
        m_pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(LOWORD(m_nID), 0), 0);
        return;
    }
    if (s_pActiveButton == this) {
        GiveUpCapture();
    }
    m_nState = kNormal;
    Redraw();
}

DBRestoreButton::DBRestoreButton() {
    Reset();
}

DBRestoreButton::~DBRestoreButton() {
    FreeImages(m_bmpAlt);
}

void DBRestoreButton::Reset() {
    m_bMaximized = FALSE;
    m_bMinimized = FALSE;
    m_nAltID = 0;
    FreeImages(m_bmpAlt);
}

void DBRestoreButton::Setup(const RECT& rc, CWnd* pOwner, UINT nID, UINT nAltID, UINT nBitmapID,
                            UINT nAltBitmapID) {
    Reset();
    m_nAltID = nAltID;
    CutStrip(nAltBitmapID, m_bmpAlt);
    DBButton::Setup(rc, pOwner, nID, nBitmapID);
}

void DBRestoreButton::SwapImages() {
    for (int i = 0; i < 4; ++i) {
        HGDIOBJ hShown = m_bmpState[i].Detach();
        HGDIOBJ hAlt = m_bmpAlt[i].Detach();
        if (hAlt != nullptr) {
            m_bmpState[i].Attach(hAlt);
        }
        if (hShown != nullptr) {
            m_bmpAlt[i].Attach(hShown);
        }
    }
    std::swap(m_nID, m_nAltID);
}
