/*
 * Draws a push button from a four-part bitmap strip and tracks the mouse for its hover look.
 * SetBitmapStrip cuts the strip into faces and should run before the control is bound, because
 * PreSubclassWindow takes the size from the normal face. The mouse handlers keep the hover and
 * pressed flags, using mouse capture to notice the pointer leaving. DrawItem picks a face and
 * Paint draws it with the caption, recording whether the text was clipped; OnToolHitTest offers
 * the full text as a tip only in that case.
 */
#include "skin/bitmap_button_ex.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "skin/caption_text.h"
#include "skin/mem_dc.h"

namespace {

constexpr int kSplitStart = 8;
constexpr int kSplitEnd = 12;
constexpr COLORREF kDisabledHighlight = RGB(253, 253, 255);

// Shifts by half the difference in size, so the result is centred only if both rectangles start at
// the same corner. A 40 x 12 text in a 100 x 30 area moves by (30, 9).
CRect CenteredIn(const CRect& measured, const CRect& area) {
    CRect rc = measured;
    rc.OffsetRect((area.Width() - measured.Width()) / 2, (area.Height() - measured.Height()) / 2);
    return rc;
}

}  // namespace

BEGIN_MESSAGE_MAP(CBitmapButtonEx, CButton)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_CAPTURECHANGED()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CBitmapButtonEx::CBitmapButtonEx() {
    LOGFONT lf{};
    // If the icon title font cannot be read, a small font is described by hand. The structure is
    // cleared first, so the copied face name stays terminated.
    if (!::SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0)) {
        lf = LOGFONT{};
        lf.lfHeight = -9;
        lf.lfCharSet = DEFAULT_CHARSET;
        std::strncpy(lf.lfFaceName, "System", LF_FACESIZE - 1);
    }
    m_font.CreateFontIndirect(&lf);
}

CBitmapButtonEx::~CBitmapButtonEx() {
    m_font.DeleteObject();
}

void CBitmapButtonEx::SetBitmapStrip(UINT nBitmapId, BOOL bKeepWidth) {
    // Stored before loading, so the choice holds even if the strip is not found.
    m_bKeepWidth = bKeepWidth;
    CBitmap strip;
    if (!strip.LoadBitmap(nBitmapId)) {
        // The faces stay as they were; binding then keeps the control's own
        // size, so the button stays visible and usable.
        return;
    }
    HBITMAP hStrip = static_cast<HBITMAP>(strip.m_hObject);
    BITMAP bm{};
    ::GetObject(hStrip, sizeof(bm), &bm);
    // The faces lie side by side as normal, down, hover, disabled. A strip 692 pixels wide gives
    // four faces of 173; a remainder at the right edge is ignored.
    const int quarter = bm.bmWidth / 4;
    const int height = bm.bmHeight;

    HWND hDesktop = ::GetDesktopWindow();
    HDC hDesktopDC = ::GetDC(hDesktop);
    HBITMAP quarters[4];
    for (HBITMAP& hQuarter : quarters) {
        // Made from the desktop's DC because a fresh memory DC would give monochrome bitmaps.
        hQuarter = ::CreateCompatibleBitmap(hDesktopDC, quarter, height);
    }
    HDC hStripDC = ::CreateCompatibleDC(hDesktopDC);
    HDC hPieceDC = ::CreateCompatibleDC(hDesktopDC);
    HGDIOBJ hOldStrip = ::SelectObject(hStripDC, hStrip);
    HGDIOBJ hOldPiece = nullptr;
    for (int k = 0; k < 4; ++k) {
        HGDIOBJ hPrevious = ::SelectObject(hPieceDC, quarters[k]);
        // Only the first selection returns the DC's own bitmap; later ones return the previous
        // quarter. That first one is put back at the end, since a bitmap still selected into a DC
        // cannot be deleted.
        if (k == 0) {
            hOldPiece = hPrevious;
        }
        ::BitBlt(hPieceDC, 0, 0, quarter, height, hStripDC, k * quarter, 0, SRCCOPY);
    }
    ::SelectObject(hStripDC, hOldStrip);
    ::SelectObject(hPieceDC, hOldPiece);
    ::DeleteDC(hStripDC);
    ::DeleteDC(hPieceDC);
    ::ReleaseDC(hDesktop, hDesktopDC);

    m_imgNormal.SetBitmap(quarters[0], kSplitStart, kSplitEnd, TRUE);
    m_imgDown.SetBitmap(quarters[1], kSplitStart, kSplitEnd, TRUE);
    m_imgHover.SetBitmap(quarters[2], kSplitStart, kSplitEnd, TRUE);
    m_imgDisabled.SetBitmap(quarters[3], kSplitStart, kSplitEnd, TRUE);

    for (HBITMAP hQuarter : quarters) {
        ::DeleteObject(hQuarter);
    }
}

void CBitmapButtonEx::PreSubclassWindow() {
    const LONG style = ::GetWindowLong(m_hWnd, GWL_STYLE);
    // Button styles sit in the low word. BS_OWNERDRAW is 0xB, so combining it with a plain (0) or
    // default (1) push button gives 0xB either way.
    SendMessage(BM_SETSTYLE, LOWORD(static_cast<DWORD>(style)) | BS_OWNERDRAW, FALSE);

    // False when no strip was loaded.
    if (m_imgNormal.GetWidth() > 0 && m_imgNormal.GetHeight() > 0) {
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        const int width = m_bKeepWidth ? rcWindow.Width() : m_imgNormal.GetWidth();
        SetWindowPos(nullptr, 0, 0, width, m_imgNormal.GetHeight(), SWP_NOZORDER | SWP_NOMOVE);
    }
    // Needed for the framework to ask OnToolHitTest for a tip.
    EnableToolTips(TRUE);
    CButton::PreSubclassWindow();
}

LRESULT CBitmapButtonEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Stays owner-drawn whoever changes its style.
    if (message == BM_SETSTYLE) {
        // Dialogs send this message to move the default-button look as the focus changes; without
        // the added bits the button would lose its skin.
        wParam |= BS_OWNERDRAW;
    }
    return CButton::WindowProc(message, wParam, lParam);
}

void CBitmapButtonEx::OnMouseMove(UINT nFlags, CPoint point) {
    CRect rcClient;
    GetClientRect(&rcClient);
    const bool inside = rcClient.PtInRect(point) != FALSE;
    if (inside && !m_bHover) {
        m_bHover = TRUE;
        InvalidateRect(nullptr, FALSE);
        // With the capture held, moves outside the button still arrive here, which is how leaving
        // is noticed.
        SetCapture();
    } else if (!inside && !m_bMouseDown) {
        // Reached only while the button is not pressed, so dragging off a held button keeps the
        // capture until release.
        m_bHover = FALSE;
        InvalidateRect(nullptr, FALSE);
        if (HasCapture()) {
            ::ReleaseCapture();
        }
    }
    CButton::OnMouseMove(nFlags, point);
}

void CBitmapButtonEx::OnLButtonDown(UINT nFlags, CPoint point) {
    m_bMouseDown = TRUE;
    CButton::OnLButtonDown(nFlags, point);
}

void CBitmapButtonEx::OnLButtonUp(UINT nFlags, CPoint point) {
    // The platform's button releases the capture and, over the button, sends
    // BN_CLICKED, whose handler may hide, disable or destroy this button.
    CButton::OnLButtonUp(nFlags, point);
    if (!::IsWindow(m_hWnd)) {
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    if (rcClient.PtInRect(point)) {
        // The base class has let go of the capture by now. Taking it again lets the next move
        // outside be seen.
        if (!HasCapture()) {
            SetCapture();
        }
        m_bMouseDown = FALSE;
    }
}

void CBitmapButtonEx::OnCaptureChanged(CWnd* pWnd) {
    // Capture passing from the button to itself is not a loss and must not clear the flags.
    if (pWnd == nullptr || pWnd->m_hWnd != m_hWnd) {
        m_bMouseDown = FALSE;
        m_bHover = FALSE;
        InvalidateRect(nullptr, FALSE);
    }
    CButton::OnCaptureChanged(pWnd);
}

void CBitmapButtonEx::OnShowWindow(BOOL bShow, UINT nStatus) {
    CButton::OnShowWindow(bShow, nStatus);
    // A nonzero status means the message stems from a change to another window, such as the parent
    // being minimised; only a direct hide resets the state.
    if (bShow || nStatus != 0) {
        return;
    }
    m_bMouseDown = FALSE;
    m_bHover = FALSE;
    if (HasCapture()) {
        ::ReleaseCapture();
    }
}

void CBitmapButtonEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);

    // Disabled wins over pressed, and pressed over hover. The cursor is tested besides the flag,
    // so a button that appears under a resting pointer is drawn as hovered at once.
    int state = kFaceNormal;
    if (lpDrawItemStruct->itemState & ODS_DISABLED) {
        state = kFaceDisabled;
    } else if (lpDrawItemStruct->itemState & ODS_SELECTED) {
        state = kFaceDown;
    } else if (m_bHover || ::PtInRect(&lpDrawItemStruct->rcItem, cursor)) {
        state = kFaceHover;
    }
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    Paint(&dc, state);
    // The DC belongs to the sender of the draw request; without this the CDC destructor would
    // delete it.
    dc.Detach();
}

void CBitmapButtonEx::Paint(CDC* pDC, int nState) {
    CRect rcClient;
    GetClientRect(&rcClient);
    // Everything is drawn in memory and copied over in one step, which avoids flicker.
    CMemDC mem(rcClient.Width(), rcClient.Height());

    CRect text = rcClient;
    switch (nState) {
        case kFaceHover:
            m_imgHover.Draw(&mem, 0, 0, rcClient.Width(), rcClient.Height());
            break;
        case kFaceDown:
            m_imgDown.Draw(&mem, 0, 0, rcClient.Width(), rcClient.Height());
            // The caption moves with the pressed face.
            text.OffsetRect(1, 1);
            break;
        case kFaceDisabled:
            m_imgDisabled.Draw(&mem, 0, 0, rcClient.Width(), rcClient.Height());
            break;
        default:
            m_imgNormal.Draw(&mem, 0, 0, rcClient.Width(), rcClient.Height());
            break;
    }

    CString windowText;
    GetWindowText(windowText);
    const std::string caption = kv::skin::ExpandCaption(static_cast<LPCTSTR>(windowText), "\r\n");

    CFont* pOldFont = mem.SelectObject(&m_font);
    // Width of the whole caption on one line, measured with the button's font already selected.
    const int singleLine = mem.GetTextExtent(caption.c_str(), static_cast<int>(caption.size())).cx;
    mem.SetBkMode(TRANSPARENT);

    // Measuring overwrites text with the wrapped block's size, so the old area is kept for
    // centring. Afterwards text is the box that the final draw uses.
    auto measureCentreDraw = [&] {
        const CRect area = text;
        mem.DrawText(caption.c_str(), static_cast<int>(caption.size()), &text,
                     DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        text = CenteredIn(text, area);
        mem.DrawText(caption.c_str(), static_cast<int>(caption.size()), &text,
                     DT_WORDBREAK | DT_CENTER);
    };
    COLORREF oldColor;
    if (nState == kFaceDisabled) {
        oldColor = mem.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
        measureCentreDraw();
        // A disabled caption is drawn in grey first, then in near-white one pixel further right
        // and down.
        text.OffsetRect(1, 1);
        mem.SetTextColor(kDisabledHighlight);
    } else {
        oldColor = mem.SetTextColor(m_crText);
        measureCentreDraw();
    }
    UINT format = DT_WORDBREAK | DT_CENTER;
    // If a 120-pixel caption wraps into a box 80 wide, the ellipsis flag is set and the text
    // counts as clipped below. At equal widths the flag is set too, but the text does not count as
    // clipped.
    if (text.Width() <= singleLine) {
        format |= DT_END_ELLIPSIS;
    }
    mem.DrawText(caption.c_str(), static_cast<int>(caption.size()), &text, format);

    mem.SetTextColor(oldColor);
    mem.SelectObject(pOldFont);
    pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &mem, 0, 0, SRCCOPY);

    m_bTextClipped = text.Width() < singleLine;
}

INT_PTR CBitmapButtonEx::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    CRect rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    // Relies on the result of the last paint; before a clipped caption has been drawn there is no
    // tip.
    if (!rcClient.PtInRect(point) || !m_bTextClipped) {
        return -1;
    }
    CString windowText;
    GetWindowText(windowText);
    const std::string tip = kv::skin::CaptionOnOneLine(static_cast<LPCTSTR>(windowText));

    // The framework frees the text with free() once the tip is done with it.
    char* copy = static_cast<char*>(std::malloc(tip.size() + 1));
    if (copy == nullptr) {
        // Out of memory simply means no tip.
        return -1;
    }
    std::memcpy(copy, tip.c_str(), tip.size() + 1);

    pTI->cbSize = 44;
    pTI->uFlags = TTF_SUBCLASS;
    pTI->hwnd = m_hWnd;
    pTI->uId = 0;
    pTI->rect = rcClient;
    pTI->hinst = nullptr;
    pTI->lpszText = copy;
    pTI->lParam = 0;
    return 1;
}
