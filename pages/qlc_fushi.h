// The QLC compound calculator: numbers bought, basic numbers hit and the special
// number, the bet's size at once, the seven-level breakdown on the button.
#pragma once

#include "pages/calculator_page.h"
#include "res/resource.h"

class CQlcFuShi : public CDialog {
public:
    enum { IDD = IDD_QLC_FUSHI };

    explicit CQlcFuShi(CWnd* pParent = nullptr);
    ~CQlcFuShi() override;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnBoughtChanged();
    afx_msg void OnCalculate();

private:
    kv::pages::PageParts Parts();
    // The summary line from the bought counts the lists show now.
    void UpdateSummary();

    CBitmapButtonEx m_calculate;
    CDBComboBox m_lists[3];  // bought, basic hit, special hit
    CBrush m_white;
    CStatic m_summary;
    kv::pages::ResultRow m_rows[7];
    CStatic m_total;
};
