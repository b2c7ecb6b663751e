// A dialog that draws its own frame from skin bitmaps: a 26-pixel caption
// band with up to three caption buttons and their tooltips, a 3-pixel left
// edge, 4-pixel right and bottom edges, slightly rounded corners, and a pale
// blue background for itself and its static controls.
#pragma once

#include "platform/afx.h"
#include "platform/wnd/controls/tool_tip_ctrl.h"
#include "skin/db_button.h"
#include "skin/db_stretch_image.h"

class CDBDialog : public CDialog {
public:
    CDBDialog(UINT nIDTemplate, CWnd* pParent);
    ~CDBDialog() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;

    void LayoutCaptionButtons();
    void DrawCaption(CDC* pDC);
    void DrawTitle(CDC* pDC, RECT rc);
    void DrawCaptionButtons(CDC* pDC);
    void DrawBorders(CDC* pDC);

protected:
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnCaptionClose();
    afx_msg void OnCaptionMaximize();
    afx_msg void OnCaptionMinimize();
    afx_msg void OnCaptionRestore();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    // Height of the caption band: the caption image and the rows above it.
    int CaptionHeight() const { return m_imgCaption.GetHeight() + m_nCaptionExtra; }

    bool m_bDrawTitle = true;
    CBrush m_brushBk;
    int m_nRoundWidth = 4;
    int m_nRoundHeight = 4;
    CRgn m_rgnWindow;
    CToolTipCtrl m_tooltip;
    DBStretchImage m_imgCaption;
    DBStretchImage m_imgBorder[3];  // left, right, bottom
    int m_nLeftWidth = 3;
    int m_nCaptionExtra = 0;
    int m_nRightWidth = 4;
    int m_nBottomHeight = 4;
    DBButton m_btnMin;
    DBRestoreButton m_btnMax;
    DBButton m_btnClose;
    // Placements measured from the window's right edge: a button spans
    // x from W - right to W - left.
    RECT m_rcMin{60, 0, 91, 26};
    RECT m_rcClose{1, 0, 31, 26};
    RECT m_rcMax{31, 0, 60, 26};
};
