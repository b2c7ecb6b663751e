/*
 * Runs an HTML view that CreateWebView makes hidden: OnCreate sizes it, OnInitialUpdate sends it
 * to the tool page, and OnNavigateComplete2 shows it. CreateWebView calls Navigate2 again with the
 * strip's own address right after OnInitialUpdate.
 */
#include "app/web_view.h"

#include <string>

#include "app/site_address.h"

namespace {

constexpr char kToolPage[] = "/tool_pc.html";
constexpr int kCreatedWidth = 468;
constexpr int kCreatedHeight = 60;

}  // namespace

IMPLEMENT_DYNCREATE(CWebView, CHtmlView)

BEGIN_MESSAGE_MAP(CWebView, CHtmlView)
ON_WM_CREATE()
END_MESSAGE_MAP()

CWebView::CWebView() = default;

CWebView::~CWebView() = default;

BOOL CWebView::PreTranslateMessage(MSG* pMsg) {
    return CHtmlView::PreTranslateMessage(pMsg);
}

int CWebView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Passing -1 on makes the window's creation fail, and CreateWebView then returns null.
    if (CHtmlView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    // Every strip starts at the header strip's size; the main window's
    // layout gives each its own place and size afterwards.
    SetWindowPos(nullptr, 0, 0, kCreatedWidth, kCreatedHeight, SWP_NOMOVE);
    return 0;
}

void CWebView::OnInitialUpdate() {
    const std::string address = std::string(SITE_BASE_URL) + kToolPage;
    Navigate2(address.c_str(), 0, nullptr, nullptr, nullptr, 0);
}

HRESULT CWebView::OnGetHostInfo(DOCHOSTUIINFO* pInfo) {
    // Adds to the flags already in pInfo instead of replacing them.
    pInfo->dwFlags |= DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
    return S_OK;
}

void CWebView::OnNavigateComplete2(LPCTSTR) {
    ShowWindow(SW_SHOW);
}
