// The skin demo's window: a skinned dialog with all three caption buttons
// that reports its sizes and commands on standard output.
#pragma once

#include "skin/db_dialog.h"

class CSkinDemoDlg : public CDBDialog {
public:
    CSkinDemoDlg();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
