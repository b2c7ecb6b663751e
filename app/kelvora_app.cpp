#include "app/kelvora_app.h"

#include "app/kelvora_dlg.h"
#include "app/skin_font_setup.h"
#include "res/kelvora_resources.h"

// Every window, bitmap and string comes from the catalogue.
CKelvoraApp::CKelvoraApp() {
    kv::res::SetResourceModule(&KelvoraResources());
}

BOOL CKelvoraApp::InitInstance() {
    AfxEnableControlContainer();
    CreateSkinFont();

    CKelvoraDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
