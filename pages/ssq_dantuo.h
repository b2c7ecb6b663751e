// The SSQ banker-drag calculator: red bankers, red drags and blue numbers bought
// and hit. Impossible hit counts are rejected and leave the page as it was.
#pragma once

#include "pages/calculator_page.h"
#include "res/resource.h"

class CSsqDanTuo : public CDialog {
public:
    enum { IDD = IDD_SSQ_DANTUO };

    explicit CSsqDanTuo(CWnd* pParent = nullptr);
    ~CSsqDanTuo() override;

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
    // banker bought, banker hit, drag bought, drag hit, blue bought, blue hit
    CDBComboBox m_lists[6];
    CBrush m_white;
    CStatic m_summary;
    kv::pages::ResultRow m_rows[6];
    CStatic m_total;
};
