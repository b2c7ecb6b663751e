/*
 * Creates dialogs from resource templates, ties them to their CDialog object and runs them
 * modeless or in a modal loop. Create and DoModal set a creation hook around the call that makes
 * the window, and the message map then brings WM_INITDIALOG, IDOK and IDCANCEL to the virtual
 * handlers. EndDialog stores the result in m_nModalResult and clears WF_CONTINUEMODAL, which stops
 * RunModalLoop; DoModal then hides the dialog, gives the owner back its input, destroys the window
 * and returns the stored result.
 */
#include "platform/wnd/framework/afx_dialog.h"

#include "platform/wnd/dialog/dialog_data.h"
#include "platform/wnd/framework/afx_app.h"

namespace {

// The dialog procedure of framework dialogs: everything is handled through
// the message maps, so the dialog manager's defaults apply otherwise.
INT_PTR AfxDlgProc(HWND, UINT message, WPARAM, LPARAM) {
    // TRUE for WM_INITDIALOG lets the dialog manager place the initial focus.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

const kv::res::DialogTemplate* FindTemplate(UINT id) {
    const kv::res::ResourceModule* module = kv::res::GetResourceModule();
    return module ? module->FindDialog(id) : nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

HWND CDataExchange::PrepareCtrl(int id) {
    return m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // A control that already has a window is left alone, so running the exchange again does not
    // subclass it twice.
    if (!dx || control.m_hWnd) {
        return;
    }
    if (HWND h = dx->PrepareCtrl(id)) {
        control.SubclassWindow(h);
    }
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    const kv::res::DialogTemplate* tmpl = FindTemplate(templateId);
    if (!tmpl || m_hWnd) {
        return FALSE;
    }
    // The handle is not assigned here: the hook is what connects the new window to this object,
    // and the return line checks that it did. It is removed straight after, so that a later window
    // is not tied to this dialog.
    AfxHookWindowCreate(this);
    HWND h = ::CreateDialogIndirectParam(AfxGetInstanceHandle(), tmpl,
                                         parent ? parent->m_hWnd : nullptr, AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    return h && m_hWnd == h ? TRUE : FALSE;
}

INT_PTR CDialog::DoModal() {
    const kv::res::DialogTemplate* tmpl = FindTemplate(m_nIDTemplate);
    if (!tmpl || m_hWnd) {
        return -1;
    }
    HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    // Without a parent the main window serves as owner, unless this dialog is the main window.
    if (!parent) {
        CWnd* main = AfxGetMainWnd();
        if (main && main != this) {
            parent = main->m_hWnd;
        }
    }
    if (parent) {
        parent = ::GetAncestor(parent, GA_ROOT);
    }
    bool enableParent = false;
    // An owner that was disabled beforehand is not enabled again at the end.
    if (parent && ::IsWindowEnabled(parent)) {
        ::EnableWindow(parent, FALSE);
        enableParent = true;
    }
    // Remains the answer if creation fails or the loop stops without EndDialog.
    m_nModalResult = -1;
    // Set before creation so that EndDialog called from OnInitDialog can clear it; the loop is
    // then skipped.
    m_nFlags |= WF_CONTINUEMODAL;
    AfxHookWindowCreate(this);
    HWND h = ::CreateDialogIndirectParam(AfxGetInstanceHandle(), tmpl, parent, AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (h && m_hWnd == h) {
        // No owner is passed on, because DoModal enables it itself below.
        kv::wnd::BeginModal(h, nullptr);
        if (m_nFlags & WF_CONTINUEMODAL) {
            RunModalLoop();
        }
    }
    m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);
    if (m_hWnd) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    // The owner must be enabled before the dialog is destroyed, so that it can take activation.
    if (enableParent) {
        ::EnableWindow(parent, TRUE);
    }
    if (parent && (::GetActiveWindow() == m_hWnd || !::GetActiveWindow())) {
        ::SetActiveWindow(parent);
    }
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::RunModalLoop() {
    m_nFlags |= WF_MODALLOOP;
    // Kept in a local because a handler may destroy the dialog during the loop; the IsWindow test
    // then ends it.
    HWND self = m_hWnd;
    bool shown = ::IsWindowVisible(self);
    while (m_nFlags & WF_CONTINUEMODAL) {
        MSG peek;
        if (!shown && !::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            // Shown once everything queued so far is handled, as the framework does.
            ::ShowWindow(self, SW_SHOWNORMAL);
            shown = true;
        }
        // The quit request is posted again so that the loop outside ends as well.
        if (!AfxPumpMessage()) {
            ::PostQuitMessage(0);
            break;
        }
        if (!::IsWindow(self)) {
            break;
        }
    }
    m_nFlags &= ~WF_MODALLOOP;
    return TRUE;
}

void CDialog::EndModalLoop(INT_PTR result) {
    m_nModalResult = result;
    // A second call changes the result but posts nothing more. The WM_NULL wakes the pump so that
    // the loop tests its flag.
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        ::PostMessage(m_hWnd, WM_NULL, 0, 0);
    }
}

void CDialog::EndDialog(int result) {
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) {
        EndModalLoop(result);
    }
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// The default handling runs before OnInitDialog, whose answer becomes the result of the message:
// FALSE means the handler has set the focus itself.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    Default();
    return OnInitDialog();
}

// The message map holds a pointer to a virtual member, so an override in a derived class is what
// runs. If the exchange fails, the dialog stays open.
void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (CWnd::PreTranslateMessage(msg)) {
        return TRUE;
    }
    return PreTranslateInput(msg);
}

// With lParam 0, wParam is a direction: 0 moves to the next control and 1 to the previous one.
void CDialog::NextDlgCtrl() const {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

// With lParam 1, wParam is the handle of the control to focus.
void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) {
        ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
    }
}

void CDialog::SetDefID(UINT id) {
    ::SendMessage(m_hWnd, DM_SETDEFID, id, 0);
}

// The id is in the low word; the high word is DC_HASDEFID when one is set.
DWORD CDialog::GetDefID() const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}
