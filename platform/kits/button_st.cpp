/*
 * Keeps up to two bitmaps, a cursor and an address, and turns mouse messages into a hover flag
 * that picks the bitmap to draw. OnMouseMove sets the flag and asks for a leave message;
 * OnMouseLeave and OnKillFocus clear it. Both directions go through SetMouseOver, which repaints
 * only when a second bitmap exists, and DrawItem then asks Shown for the picture. The button owns
 * the bitmaps and the cursor it holds, and frees them when they are replaced or the button is
 * destroyed.
 */
#include "platform/kits/button_st.h"

#include "platform/draw/afx_gdi.h"
#include "platform/draw/gdi.h"
#include "platform/kits/kit_desktop.h"
#include "platform/kits/transparent_blit.h"
#include "platform/wnd/framework/afx_app.h"
#include "platform/wnd/framework/afx_window_dcs.h"
#include "platform/wnd/user.h"

BEGIN_MESSAGE_MAP(CButtonST, CButton)
ON_WM_SETCURSOR()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CButtonST::OnClicked)
END_MESSAGE_MAP()

CButtonST::CButtonST() = default;

CButtonST::~CButtonST() {
    FreeBitmaps();
    FreeCursor();
}

// Clearing the whole BS_TYPEMASK before setting BS_OWNERDRAW leaves no other button type behind;
// without the owner-draw type DrawItem would not be asked to paint.
void CButtonST::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    // The face is drawn here, whatever kind of push button the template made.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

// Loads both resources before handing them to the handle overload, which takes them over. An id of
// 0 becomes a null handle, so passing 0 for both clears the button. If either load fails, the
// pictures held so far are dropped too.
DWORD CButtonST::SetBitmaps(int bitmapIn, COLORREF transparentIn, int bitmapOut,
                            COLORREF transparentOut) {
    HBITMAP in = nullptr;
    HBITMAP out = nullptr;
    if (bitmapIn != 0) {
        in = static_cast<HBITMAP>(
            ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(bitmapIn), IMAGE_BITMAP, 0, 0, 0));
        if (in == nullptr) {
            FreeBitmaps();
            return BTNST_INVALIDRESOURCE;
        }
    }
    if (bitmapOut != 0) {
        out = static_cast<HBITMAP>(
            ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(bitmapOut), IMAGE_BITMAP, 0, 0, 0));
        if (out == nullptr) {
            ::DeleteObject(in);
            FreeBitmaps();
            return BTNST_INVALIDRESOURCE;
        }
    }
    return SetBitmaps(in, transparentIn, out, transparentOut);
}

DWORD CButtonST::SetBitmaps(HBITMAP bitmapIn, COLORREF transparentIn, HBITMAP bitmapOut,
                            COLORREF transparentOut) {
    // The old pictures are deleted before the new handles are looked at, so a caller must not pass
    // in a handle the button already holds.
    FreeBitmaps();
    auto take = [](Picture& picture, HBITMAP bitmap, COLORREF transparent) {
        BITMAP info{};
        if (bitmap == nullptr || ::GetObject(bitmap, sizeof(info), &info) == 0) {
            return false;
        }
        picture = Picture{bitmap, transparent, SIZE{info.bmWidth, info.bmHeight}};
        return true;
    };
    if (bitmapIn != nullptr && !take(m_in, bitmapIn, transparentIn)) {
        ::DeleteObject(bitmapIn);
        ::DeleteObject(bitmapOut);
        return BTNST_INVALIDRESOURCE;
    }
    // By now m_in owns bitmapIn, so FreeBitmaps deletes that one, while the rejected bitmapOut was
    // never stored and is deleted by hand. Either way the caller's handles are used up, on failure
    // as on success.
    if (bitmapOut != nullptr && !take(m_out, bitmapOut, transparentOut)) {
        ::DeleteObject(bitmapOut);
        FreeBitmaps();
        return BTNST_INVALIDRESOURCE;
    }
    if (m_hWnd != nullptr) {
        Invalidate();
    }
    return BTNST_OK;
}

// The old cursor is gone even when the new one fails to load; m_hCursor is then null and
// OnSetCursor falls back to the base class.
DWORD CButtonST::SetBtnCursor(int cursorId, BOOL repaint) {
    FreeCursor();
    if (cursorId != 0) {
        m_hCursor = static_cast<HCURSOR>(
            ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(cursorId), IMAGE_CURSOR, 0, 0, 0));
    }
    if (repaint && m_hWnd != nullptr) {
        Invalidate();
    }
    return (cursorId != 0 && m_hCursor == nullptr) ? BTNST_INVALIDRESOURCE : BTNST_OK;
}

DWORD CButtonST::SetURL(LPCTSTR url) {
    m_url = url != nullptr ? url : "";
    return BTNST_OK;
}

void CButtonST::FreeBitmaps() {
    if (m_in.bitmap != nullptr) {
        ::DeleteObject(m_in.bitmap);
    }
    if (m_out.bitmap != nullptr) {
        ::DeleteObject(m_out.bitmap);
    }
    m_in = Picture{};
    m_out = Picture{};
}

void CButtonST::FreeCursor() {
    if (m_hCursor != nullptr) {
        ::DestroyCursor(m_hCursor);
        m_hCursor = nullptr;
    }
}

// May return a picture with a null bitmap, for instance when nothing is set, so callers must check
// it before drawing.
const CButtonST::Picture& CButtonST::Shown() const {
    if (!m_bMouseOver && m_out.bitmap != nullptr) {
        return m_out;
    }
    return m_in;
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rc(lpDrawItemStruct->rcItem);
    const bool pressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;

    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));

    const Picture& picture = Shown();
    if (picture.bitmap != nullptr) {
        // Centred; a pressed button nudges its picture down and right.
        int x = rc.left + (rc.Width() - picture.size.cx) / 2;
        // A face 24 high with a picture 16 high puts y 4 below the top, or 5 while pressed. A
        // picture larger than the face gets a negative offset and overhangs both sides.
        int y = rc.top + (rc.Height() - picture.size.cy) / 2;
        if (pressed) {
            ++x;
            ++y;
        }
        kv::kits::DrawTransparent(pDC->GetSafeHdc(), x, y, picture.bitmap, picture.size,
                                  picture.transparent);
    }

    // A flat button: an edge only while it is pressed.
    if (pressed) {
        pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
}

BOOL CButtonST::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_hCursor != nullptr) {
        ::SetCursor(m_hCursor);
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CButtonST::SetMouseOver(BOOL over) {
    if (m_bMouseOver == over) {
        return;
    }
    m_bMouseOver = over;
    // Only a second picture makes the mouse's coming and going visible.
    if (m_out.bitmap != nullptr) {
        Invalidate();
    }
}

void CButtonST::OnMouseMove(UINT nFlags, CPoint point) {
    CButton::OnMouseMove(nFlags, point);
    // A leave request is used up once the leave message arrives, so each new entry has to ask
    // again. Further moves while the flag is set skip this.
    if (!m_bMouseOver) {
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        ::TrackMouseEvent(&track);
        SetMouseOver(TRUE);
    }
}

void CButtonST::OnMouseLeave() {
    CButton::OnMouseLeave();
    SetMouseOver(FALSE);
}

// Losing the focus ends hovering even if the pointer has not left; the next mouse move over the
// button starts it again.
void CButtonST::OnKillFocus(CWnd* pNewWnd) {
    CButton::OnKillFocus(pNewWnd);
    SetMouseOver(FALSE);
}

BOOL CButtonST::OnClicked() {
    SetFocus();
    if (!m_url.empty()) {
        // Opening is the desktop's business; a failure is not reported.
        std::string reason;
        kv::kits::GetKitDesktop().OpenAddress(m_url, reason);
    }
    // The parent sees the click as well.
    return FALSE;
}
