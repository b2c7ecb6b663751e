// The two web strips: one in the header right of the logo, one along the
// bottom edge. A strip that cannot be made is left out.
#include <memory>
#include <new>
#include <string>

#include "app/kelvora_dlg.h"
#include "app/site_address.h"

namespace {

constexpr char kTopPage[] = "/tool_pc.html";
constexpr char kBottomPage[] = "/qqqun.html";

// Null when the view cannot be made. A view that has its window belongs to
// that window from then on.
CWebView* CreateWebView(CWnd* pParent, SIZE size, const std::string& address) {
    std::unique_ptr<CWebView> view(new (std::nothrow) CWebView);
    if (!view ||
        !view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, size.cx, size.cy}, pParent, 0)) {
        return nullptr;
    }
    CWebView* pView = view.release();
    pView->OnInitialUpdate();
    pView->Navigate2(address);
    return pView;
}

}  // namespace

void CKelvoraDlg::CreateWebViews() {
    const std::string site = SITE_BASE_URL;
    m_pWebTop = CreateWebView(this, SIZE{468, 60}, site + kTopPage);
    m_pWebBottom = CreateWebView(this, SIZE{760, 20}, site + kBottomPage);
}
