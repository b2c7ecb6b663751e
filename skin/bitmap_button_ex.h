// An owner-drawn push button whose face comes from a strip of four equal
// state images (normal, pressed, mouse over, disabled). It follows the mouse
// with the capture, so the mouse-over face comes and goes without a timer;
// clicks reach the parent as BN_CLICKED, as for a plain button.
#pragma once

#include "platform/afx.h"
#include "platform/wnd/controls/button_ctrl.h"
#include "skin/db_stretch_image.h"

class CBitmapButtonEx : public CButton {
public:
    // Face index used by Paint.
    enum Face { kFaceNormal = 0, kFaceHover = 1, kFaceDown = 2, kFaceDisabled = 3 };

    CBitmapButtonEx();
    ~CBitmapButtonEx() override;

    // Call before binding: binding sizes the control from the normal face.
    void SetBitmapStrip(UINT nBitmapId, BOOL bKeepWidth);

    void PreSubclassWindow() override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void Paint(CDC* pDC, int nState);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

    DBStretchImage m_imgNormal;
    DBStretchImage m_imgDown;
    DBStretchImage m_imgHover;
    DBStretchImage m_imgDisabled;
    BOOL m_bHover = FALSE;
    BOOL m_bTextClipped = FALSE;
    BOOL m_bKeepWidth = TRUE;
    CFont m_font;
    COLORREF m_crText = RGB(0, 0, 0);
    BOOL m_bMouseDown = FALSE;

private:
    bool HasCapture() const { return ::GetCapture() == m_hWnd; }
};
