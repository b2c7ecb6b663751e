// The SSQ compound calculator: red and blue numbers bought and hit, the bet's
// size at once, the six-level breakdown on the calculate button.
#pragma once

#include "pages/calculator_page.h"
#include "res/resource.h"

class CSsqFuShi : public CDialog {
public:
    enum { IDD = IDD_SSQ_FUSHI };

    explicit CSsqFuShi(CWnd* pParent = nullptr);
    ~CSsqFuShi() override;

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

    CDBComboBox m_lists[4];  // red bought, red hit, blue bought, blue hit
    CBitmapButtonEx m_calculate;
    CBrush m_white;
    CStatic m_summary;
    kv::pages::ResultRow m_rows[6];
    CStatic m_total;
};
