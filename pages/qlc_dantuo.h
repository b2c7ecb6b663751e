// The QLC banker-drag calculator: bankers and drags bought and hit, and the
// special number. Hit counts no draw can give are rejected and change nothing.
#pragma once

#include "pages/calculator_page.h"
#include "res/resource.h"

class CQlcDanTuo : public CDialog {
public:
    enum { IDD = IDD_QLC_DANTUO };

    explicit CQlcDanTuo(CWnd* pParent = nullptr);
    ~CQlcDanTuo() override;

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
    CBrush m_white;
    // banker bought, banker hit, drag bought, drag hit, special hit
    CDBComboBox m_lists[5];
    CStatic m_summary;
    kv::pages::ResultRow m_rows[7];
    CStatic m_total;
};
