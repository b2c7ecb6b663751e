// The main window: a skinned dialog holding the four calculator pages under
// a header, the four tabs that switch between them, the logo button and the
// site link, and the two web strips. Its top band drags the window, and its
// system menu carries the ticket window's item and the About item.
#pragma once

#include <string>
#include <thread>

#include "app/ticket_check_dlg.h"
#include "app/web_view.h"
#include "pages/qlc_dantuo.h"
#include "pages/qlc_fushi.h"
#include "pages/ssq_dantuo.h"
#include "pages/ssq_fushi.h"
#include "platform/afx.h"
#include "platform/kits/button_st.h"
#include "platform/kits/hyperlink.h"
#include "res/resource.h"
#include "skin/bitmap_button_ex.h"
#include "skin/db_dialog.h"

// Command ids of the About item and of the ticket window's item in the system menu.
constexpr UINT IDM_ABOUT = 0x0010;
constexpr UINT IDM_TICKET_CHECK = 0x0020;

class CKelvoraDlg : public CDBDialog {
public:
    enum { IDD = IDD_KELVORA_DIALOG };

    explicit CKelvoraDlg(CWnd* pParent = nullptr);
    ~CKelvoraDlg() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Shows page 1 to 4 (any other number shows page 1) and hides the rest.
    void ShowPage(int nPage);
    // Writes the desktop launcher named name that starts target; TRUE when
    // it was written.
    BOOL CreateDesktopShortcut(LPCTSTR name, LPCTSTR target);
    // Waits until the launcher the window writes at start is written.
    void FinishDesktopShortcut();
    // Every child that has a window to its fixed place.
    void LayoutChildren();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabSsqFuShi();
    afx_msg void OnTabSsqDanTuo();
    afx_msg void OnTabQlcFuShi();
    afx_msg void OnTabQlcDanTuo();
    DECLARE_MESSAGE_MAP()

    BOOL CreatePages();
    void SetUpTabs();
    void SetUpSiteLinks();
    void CreateWebViews();
    // Writes the program's launcher on a thread of its own: it syncs a file
    // to disk, which waits for whatever else the disk is writing, and the
    // window's first frame need not.
    void StartDesktopShortcut(const std::string& program);
    void OnTab(int nPage);
    // 号码对奖: opens the ticket window on the form of the page shown, or brings it forward.
    void OpenTicketCheck();
    // The page of the bet's form shows the bet's counts, computed.
    void FillPage(const kv::engine::AnyBet& bet);

    HICON m_hAppIcon = nullptr;
    CQlcDanTuo m_pageQlcDanTuo;
    CQlcFuShi m_pageQlcFuShi;
    CSsqDanTuo m_pageSsqDanTuo;
    CSsqFuShi m_pageSsqFuShi;
    CBitmapButtonEx m_tabSsqFuShi;
    CBitmapButtonEx m_tabQlcFuShi;
    CBitmapButtonEx m_tabSsqDanTuo;
    CBitmapButtonEx m_tabQlcDanTuo;
    CHyperLink m_linkSite;
    CButtonST m_btnLogo;
    CWebView* m_pWebTop = nullptr;
    CWebView* m_pWebBottom = nullptr;
    int m_nCurPage = 0;
    CTicketCheckDlg m_ticketCheck;
    std::thread m_shortcutWriter;
};
