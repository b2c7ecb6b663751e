// The button kit: an owner-drawn push button that shows a bitmap with one
// transparent colour, can show a second bitmap while the mouse is away,
// shows its own cursor while the mouse is over it, and opens an address when
// clicked.
#pragma once

#include <string>

#include "platform/wnd/controls/afx_controls.h"
#include "platform/wnd/framework/afx_wnd.h"

class CButtonST : public CButton {
public:
    // Results of the set-up calls.
    enum { BTNST_OK = 0, BTNST_INVALIDRESOURCE = 1 };

    CButtonST();
    ~CButtonST() override;

    // bitmapIn is shown while the mouse is over the button; bitmapOut while
    // it is not (0: bitmapIn then too). Pixels of a bitmap's transparent
    // colour show the button's face instead.
    DWORD SetBitmaps(int bitmapIn, COLORREF transparentIn, int bitmapOut = 0,
                     COLORREF transparentOut = 0);
    DWORD SetBitmaps(HBITMAP bitmapIn, COLORREF transparentIn, HBITMAP bitmapOut = nullptr,
                     COLORREF transparentOut = 0);
    // The cursor resource shown while the mouse is over the button; 0 puts
    // the normal cursor back.
    DWORD SetBtnCursor(int cursorId = 0, BOOL repaint = TRUE);
    // The address a click opens; null or empty: a click opens nothing.
    DWORD SetURL(LPCTSTR url = nullptr);

    const std::string& GetURL() const { return m_url; }
    HBITMAP GetBitmapIn() const { return m_in.bitmap; }
    HBITMAP GetBitmapOut() const { return m_out.bitmap; }
    HCURSOR GetBtnCursor() const { return m_hCursor; }
    BOOL IsMouseOver() const { return m_bMouseOver; }

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    struct Picture {
        HBITMAP bitmap = nullptr;
        COLORREF transparent = 0;
        SIZE size{0, 0};
    };

    void FreeBitmaps();
    void FreeCursor();
    void SetMouseOver(BOOL over);
    const Picture& Shown() const;

    Picture m_in;
    Picture m_out;
    HCURSOR m_hCursor = nullptr;
    std::string m_url;
    BOOL m_bMouseOver = FALSE;
};
