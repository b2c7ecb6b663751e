// The main window with its parts open for inspection, made the way the
// program makes it, and the fixture that starts and closes it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/kelvora_dlg.h"
#include "tests/unit/app/app_driver.h"
#include "tests/unit/app/app_test_resources.h"

class InspectableKelvoraDlg : public CKelvoraDlg {
public:
    // Which children had windows when a size notification arrived.
    struct SizeNote {
        bool link, logo, tabs, pages;
        SIZE window;
    };

    using CKelvoraDlg::m_bDrawTitle;
    using CKelvoraDlg::m_btnLogo;
    using CKelvoraDlg::m_hAppIcon;
    using CKelvoraDlg::m_linkSite;
    using CKelvoraDlg::m_nCurPage;
    using CKelvoraDlg::m_pageQlcDanTuo;
    using CKelvoraDlg::m_pageQlcFuShi;
    using CKelvoraDlg::m_pageSsqDanTuo;
    using CKelvoraDlg::m_pageSsqFuShi;
    using CKelvoraDlg::m_pWebBottom;
    using CKelvoraDlg::m_pWebTop;
    using CKelvoraDlg::m_tabQlcDanTuo;
    using CKelvoraDlg::m_tabQlcFuShi;
    using CKelvoraDlg::m_tabSsqDanTuo;
    using CKelvoraDlg::m_tabSsqFuShi;
    using CKelvoraDlg::m_ticketCheck;

    BOOL InitResult() const { return m_initResult; }
    CWnd* Page(int n);

    std::vector<SizeNote> sizeNotes;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_initResult = FALSE;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the main window as a modeless dialog and lets it settle.
    InspectableKelvoraDlg& Start();
    void Close();

    HWND Hwnd() const { return dlg_->GetSafeHwnd(); }
    InspectableKelvoraDlg& Dlg() { return *dlg_; }
    AppTestResources& Resources() { return TestResources(); }

    std::unique_ptr<InspectableKelvoraDlg> dlg_;
};

// A rectangle of a child in the client coordinates of its parent.
RECT ChildRect(CWnd& child);
// "(left, top)-(right, bottom)", for comparisons that print well.
std::string Describe(const RECT& rc);
