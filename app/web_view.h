// A web strip of the main window: an HTML view without border or scroll bars
// that stays hidden until its first page has come in, and starts on the
// site's tool page.
#pragma once

#include "platform/afx.h"
#include "platform/web/html_view.h"

class CWebView : public CHtmlView {
    DECLARE_DYNCREATE(CWebView)

public:
    CWebView();
    ~CWebView() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    HRESULT OnGetHostInfo(DOCHOSTUIINFO* pInfo) override;
    void OnNavigateComplete2(LPCTSTR strURL) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
