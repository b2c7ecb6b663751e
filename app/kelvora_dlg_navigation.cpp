// The four pages under the header and the tabs that choose among them. The
// tab of the page on show is disabled; its disabled face looks selected.
#include "app/kelvora_dlg.h"

namespace {

constexpr SIZE kTabSize{173, 37};

void Enable(CWnd& wnd, BOOL enable) {
    // Before the tabs are bound (a page failed at start) there is nothing to change.
    if (wnd.GetSafeHwnd() != nullptr) {
        wnd.EnableWindow(enable);
    }
}

void Show(CWnd& wnd, int cmdShow) {
    if (wnd.GetSafeHwnd() != nullptr) {
        wnd.ShowWindow(cmdShow);
    }
}

}  // namespace

void CKelvoraDlg::SetUpTabs() {
    m_tabSsqFuShi.SetBitmapStrip(IDB_TAB_SSQ_FUSHI, FALSE);
    m_tabQlcFuShi.SetBitmapStrip(IDB_TAB_QLC_FUSHI, FALSE);
    m_tabSsqDanTuo.SetBitmapStrip(IDB_TAB_SSQ_DANTUO, FALSE);
    m_tabQlcDanTuo.SetBitmapStrip(IDB_TAB_QLC_DANTUO, FALSE);

    m_tabSsqFuShi.SubclassDlgItem(IDC_TAB_SSQ_FUSHI, this);
    m_tabSsqDanTuo.SubclassDlgItem(IDC_TAB_SSQ_DANTUO, this);
    m_tabQlcFuShi.SubclassDlgItem(IDC_TAB_QLC_FUSHI, this);
    m_tabQlcDanTuo.SubclassDlgItem(IDC_TAB_QLC_DANTUO, this);

    // LayoutChildren puts them in their row at the next size notification.
    for (CBitmapButtonEx* pTab :
         {&m_tabSsqFuShi, &m_tabSsqDanTuo, &m_tabQlcFuShi, &m_tabQlcDanTuo}) {
        if (pTab->GetSafeHwnd() != nullptr) {
            pTab->MoveWindow(0, 0, kTabSize.cx, kTabSize.cy, TRUE);
        }
    }

    ShowPage(1);
    Enable(m_tabSsqFuShi, FALSE);
    Enable(m_tabSsqDanTuo, TRUE);
    Enable(m_tabQlcFuShi, TRUE);
    Enable(m_tabQlcDanTuo, TRUE);
}

void CKelvoraDlg::ShowPage(int nPage) {
    if (nPage == m_nCurPage) {
        return;
    }
    Show(m_pageSsqFuShi, SW_HIDE);
    Show(m_pageSsqDanTuo, SW_HIDE);
    Show(m_pageQlcFuShi, SW_HIDE);
    Show(m_pageQlcDanTuo, SW_HIDE);
    switch (nPage) {
        case 2:
            Show(m_pageSsqDanTuo, SW_SHOW);
            break;
        case 3:
            Show(m_pageQlcFuShi, SW_SHOW);
            break;
        case 4:
            Show(m_pageQlcDanTuo, SW_SHOW);
            break;
        default:
            Show(m_pageSsqFuShi, SW_SHOW);
            break;
    }
    m_nCurPage = nPage;
}

void CKelvoraDlg::OnTab(int nPage) {
    ShowPage(nPage);
    Enable(m_tabSsqFuShi, nPage != 1);
    Enable(m_tabSsqDanTuo, nPage != 2);
    Enable(m_tabQlcFuShi, nPage != 3);
    Enable(m_tabQlcDanTuo, nPage != 4);
}

void CKelvoraDlg::OnTabSsqFuShi() {
    OnTab(1);
}

void CKelvoraDlg::OnTabSsqDanTuo() {
    OnTab(2);
}

void CKelvoraDlg::OnTabQlcFuShi() {
    OnTab(3);
}

void CKelvoraDlg::OnTabQlcDanTuo() {
    OnTab(4);
}

namespace {

// The pages in the order of their tabs, by their bet forms' names.
constexpr std::string_view kPageForms[] = {"ssq-fushi", "ssq-dantuo", "qlc-fushi", "qlc-dantuo"};

}  // namespace

void CKelvoraDlg::OpenTicketCheck() {
    const int page = m_nCurPage >= 1 && m_nCurPage <= 4 ? m_nCurPage : 1;
    m_ticketCheck.Open(this, kPageForms[page - 1],
                       [this](const kv::engine::AnyBet& bet) { FillPage(bet); });
}

void CKelvoraDlg::FillPage(const kv::engine::AnyBet& bet) {
    const std::string_view form = kv::engine::FormOf(bet).name;
    for (int page = 1; page <= 4; ++page) {
        if (kPageForms[page - 1] == form) {
            OnTab(page);
        }
    }
    // Only the page of the bet's own form takes it.
    m_pageSsqFuShi.ShowBet(bet);
    m_pageSsqDanTuo.ShowBet(bet);
    m_pageQlcFuShi.ShowBet(bet);
    m_pageQlcDanTuo.ShowBet(bet);
}
