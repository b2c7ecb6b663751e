// A drop-down list with a flat look: a one-pixel coloured border, a narrow
// arrow part with a small filled triangle at the right, and the selected
// item drawn in the skin font. Everything but the look is the platform's
// combo box; only CBN_DROPDOWN and CBN_CLOSEUP stop here.
#pragma once

#include "platform/afx.h"
#include "platform/wnd/controls/combo_box_ctrl.h"

class CDBComboBox : public CComboBox {
public:
    CDBComboBox();
    ~CDBComboBox() override;

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    void GetArrowRect(RECT* pRect);
    void DrawArrowPart(CDC* pDC, int nState);

    static constexpr int kArrowWidth = 14;
    static constexpr int kItemHeight = 13;

protected:
    afx_msg void OnPaint();
    afx_msg void OnCloseUp();
    afx_msg void OnDropDown();
    DECLARE_MESSAGE_MAP()

    BOOL m_bDropped = FALSE;
    COLORREF m_crBk;
    COLORREF m_crArrowBk = RGB(245, 245, 247);
    COLORREF m_crBorder = RGB(164, 166, 189);
    COLORREF m_crArrow = RGB(0, 0, 0);
    COLORREF m_crArrowDropped = RGB(0, 0, 0);
};
