#include "tests/unit/app/main_window_fixture.h"

#include "tests/support/headless_driver.h"
#include "tests/unit/app/app_test_environment.h"

namespace {

bool HasWindow(const CWnd& wnd) {
    return wnd.GetSafeHwnd() != nullptr;
}

}  // namespace

// The framework finds OnSize through this map, not through a virtual call. Without the entry the
// notification would go straight to the base class and sizeNotes would stay empty.
BEGIN_MESSAGE_MAP(InspectableKelvoraDlg, CKelvoraDlg)
ON_WM_SIZE()
END_MESSAGE_MAP()

CWnd* InspectableKelvoraDlg::Page(int n) {
    switch (n) {
        case 1:
            return &m_pageSsqFuShi;
        case 2:
            return &m_pageSsqDanTuo;
        case 3:
            return &m_pageQlcFuShi;
        case 4:
            return &m_pageQlcDanTuo;
        default:
            return nullptr;
    }
}

BOOL InspectableKelvoraDlg::OnInitDialog() {
    m_initResult = CKelvoraDlg::OnInitDialog();
    // The tests look at the launcher as soon as the window is made.
    FinishDesktopShortcut();
    return m_initResult;
}

void InspectableKelvoraDlg::OnSize(UINT nType, int cx, int cy) {
    CRect rc;
    GetWindowRect(&rc);
    // The note is taken before the base class handles the message, so it shows the children as the
    // notification found them.
    sizeNotes.push_back({HasWindow(m_linkSite), HasWindow(m_btnLogo), HasWindow(m_tabSsqFuShi),
                         HasWindow(m_pageSsqFuShi), SIZE{rc.Width(), rc.Height()}});
    CKelvoraDlg::OnSize(nType, cx, cy);
}

void MainWindowTest::SetUp() {
    TestResources().Reset();
    kv::res::SetResourceModule(&TestResources());
    std::filesystem::remove(kv::app::tests::Home().launcher);
}

void MainWindowTest::TearDown() {
    Close();
    kv::host::headless::Reset();
    TestResources().Reset();
}

InspectableKelvoraDlg& MainWindowTest::Start() {
    dlg_ = std::make_unique<InspectableKelvoraDlg>();
    // As in the program, the main window is the application's while it runs.
    AfxGetApp()->m_pMainWnd = dlg_.get();
    EXPECT_TRUE(dlg_->Create(IDD_KELVORA_DIALOG, nullptr));
    kv::app::tests::Pump();
    return *dlg_;
}

void MainWindowTest::Close() {
    if (dlg_ && dlg_->GetSafeHwnd() != nullptr) {
        dlg_->DestroyWindow();
        kv::app::tests::Pump();
    }
    AfxGetApp()->m_pMainWnd = nullptr;
    dlg_.reset();
}

RECT ChildRect(CWnd& child) {
    CRect rc;
    child.GetWindowRect(&rc);
    child.GetParent()->ScreenToClient(&rc);
    return rc;
}

std::string Describe(const RECT& rc) {
    return "(" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ")-(" +
           std::to_string(rc.right) + ", " + std::to_string(rc.bottom) + ")";
}
