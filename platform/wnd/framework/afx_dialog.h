// The framework's dialog class and dialog data exchange.
#pragma once

#include "platform/wnd/framework/afx_wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
    // The control's window, or null when the dialog has no control with the id.
    HWND PrepareCtrl(int id);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
};

// Binds control (once) to the dialog's control with the id, by subclassing it.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // A modeless dialog (a page) from the template, as a child or owned window of parent.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Runs the dialog modally: its owner takes no input until EndDialog. -1
    // when the dialog cannot be made (its template is missing).
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // Exchanges data (UpdateData(FALSE)) and answers TRUE (focus to the first control).
    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), then EndDialog(IDOK).
    virtual void OnOK();
    virtual void OnCancel();
    // Hands keyboard and mouse messages to the dialog manager (Enter, Escape, Tab).
    BOOL PreTranslateMessage(MSG* msg) override;

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;
    INT_PTR m_nModalResult = -1;

protected:
    BOOL RunModalLoop();
    void EndModalLoop(INT_PTR result);
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
