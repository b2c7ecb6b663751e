// CHtmlView: a child window that shows web pages through the platform's
// browser (WebKitGTK on the GTK host). The browser's view is a native
// widget laid over the window's place in its top-level window; it follows
// the window's moves, size, showing and hiding. Without an browser that can
// host it (the headless host, a build without WebKit) Create fails.
//
// A view lives on the heap and belongs to its window: it deletes itself when
// the window is destroyed. When Create fails, the object stays the caller's.
#pragma once

#include <deque>
#include <memory>
#include <new>
#include <string>

#include "platform/web/doc_host_ui_info.h"
#include "platform/web/web_browser.h"
#include "platform/wnd/framework/afx_wnd.h"

struct CCreateContext;

class CHtmlView : public CWnd, private kv::web::NativeViewEvents {
    DECLARE_DYNCREATE(CHtmlView)

public:
    CHtmlView();
    ~CHtmlView() override;

    // The window and its browser view. A null class name gets the view's own
    // window class; the context is not used.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

    // Loads an address in the view. Only plain loads are made: the flags,
    // target frame, headers and post data are not used. A load asked for
    // while the one before is still unanswered waits for it.
    void Navigate2(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = nullptr,
                   LPCTSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr,
                   DWORD dwPostDataLen = 0);
    void Navigate2(const std::string& url) { Navigate2(url.c_str()); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // For the owner of a view made by Create; the base does nothing.
    virtual void OnInitialUpdate();
    // Asked once, before the browser view is made: how pages are to be shown.
    // The base leaves the record as it is and answers S_OK.
    virtual HRESULT OnGetHostInfo(DOCHOSTUIINFO* pInfo);
    // A navigation of the view's document has been committed (the page is
    // coming in). Failed navigations are not reported.
    virtual void OnNavigateComplete2(LPCTSTR strURL);

    // The window class the view's windows are made with.
    static LPCTSTR WindowClassName();

protected:
    void PostNcDestroy() override;

    afx_msg void OnWindowPosChanged(WINDOWPOS* pos);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnCommitted(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void OnNavigationCommitted(const std::string& address) override;
    // Puts the browser view where the window is, shown when the window is.
    void FollowWindow();

    std::unique_ptr<kv::web::NativeView> m_native;
    std::deque<std::string> m_committed;  // reported by the browser, not yet delivered
    bool m_bCreating = false;
};
