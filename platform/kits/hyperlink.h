// The hyperlink kit: a static text that reads as a link. It shows its text
// in the link colours, underlined always, never or while the mouse is over
// it, shows a pointing hand and the address as its tooltip, and opens the
// address when clicked. After an address has been opened the link keeps the
// visited colour.
#pragma once

#include <string>

#include "platform/wnd/controls/afx_controls.h"
#include "platform/wnd/framework/afx_wnd.h"

class CHyperLink : public CStatic {
public:
    enum UnderLineOptions { ulHover = -1, ulNone = 0, ulAlways = 1 };

    CHyperLink();
    ~CHyperLink() override;

    // The address a click opens. Without one the link opens its own text.
    void SetURL(LPCTSTR url);
    const std::string& GetURL() const { return m_url; }

    COLORREF GetLinkColour() const { return m_crLink; }
    COLORREF GetVisitedColour() const { return m_crVisited; }
    COLORREF GetHoverColour() const { return m_crHover; }
    // The colour the text is drawn in now.
    COLORREF GetTextColour() const;

    void SetVisited(BOOL visited = TRUE);
    BOOL GetVisited() const { return m_bVisited; }

    // ulHover, ulNone or ulAlways.
    void SetUnderline(int underline = ulHover);
    int GetUnderline() const { return m_nUnderline; }

    BOOL IsMouseOver() const { return m_bOverControl; }

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    void FollowLink();
    void MakeFonts();
    void FitToText();
    void UpdateToolTip();
    bool Underlined() const;

    std::string m_url;
    COLORREF m_crLink = RGB(0, 0, 238);
    COLORREF m_crVisited = RGB(85, 26, 139);
    COLORREF m_crHover = RGB(255, 0, 0);
    BOOL m_bVisited = FALSE;
    BOOL m_bOverControl = FALSE;
    int m_nUnderline = ulHover;
    BOOL m_bAdjustToFit = TRUE;
    HCURSOR m_hLinkCursor = nullptr;
    CFont m_plainFont;
    CFont m_underlineFont;
    CToolTipCtrl m_toolTip;
};
