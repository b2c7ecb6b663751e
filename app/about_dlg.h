// The About box: the program's icon, name and version, and a link to the
// maker's site. A plain dialog with the desktop's own frame.
#pragma once

#include "platform/afx.h"
#include "platform/kits/hyperlink.h"
#include "res/resource.h"

class CAboutDlg : public CDialog {
public:
    enum { IDD = IDD_ABOUTBOX };

    CAboutDlg();
    ~CAboutDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CHyperLink m_linkAbout;
};
