/*
 * Binds the About box's link control, then points it at the build's site address and keeps it
 * underlined once the dialog's windows exist.
 */
#include "app/about_dlg.h"

#include "app/site_address.h"

CAboutDlg::CAboutDlg() : CDialog(IDD, nullptr) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABOUT_LINK, m_linkAbout);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_linkAbout.SetURL(SITE_BASE_URL);
    m_linkAbout.SetUnderline(CHyperLink::ulAlways);
    // The focus goes to the OK button.
    return TRUE;
}
