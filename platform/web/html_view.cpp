#include "platform/web/html_view.h"

#include "platform/wnd/pump.h"
#include "platform/wnd/user.h"

namespace {

// Posted to the view by itself: the browser reports from inside the host's
// event dispatch, and the view's handlers run from the message loop.
constexpr UINT kCommittedMessage = WM_USER + 0x0100;

constexpr char kWindowClass[] = "KvHtmlView";

bool RegisterViewClass() {
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &::DefWindowProc;
        wc.hInstance = GetModuleHandle(nullptr);
        wc.lpszClassName = kWindowClass;
        return ::RegisterClass(&wc) != 0;
    }();
    return registered;
}

// The native container of the parent's top-level window; null when the host
// has none.
void* NativeContainerOf(CWnd* parent) {
    if (parent == nullptr || parent->GetSafeHwnd() == nullptr) {
        return nullptr;
    }
    kv::host::TopLevel* native =
        kv::wnd::NativeWindowOf(GetAncestor(parent->GetSafeHwnd(), GA_ROOT));
    return native ? native->NativeContainer() : nullptr;
}

}  // namespace

IMPLEMENT_DYNCREATE(CHtmlView, CWnd)

BEGIN_MESSAGE_MAP(CHtmlView, CWnd)
ON_WM_WINDOWPOSCHANGED()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
ON_MESSAGE(kCommittedMessage, &CHtmlView::OnCommitted)
END_MESSAGE_MAP()

CHtmlView::CHtmlView() = default;

CHtmlView::~CHtmlView() = default;

LPCTSTR CHtmlView::WindowClassName() {
    return kWindowClass;
}

BOOL CHtmlView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                       const RECT& rect, CWnd* pParentWnd, UINT nID, void*) {
    kv::web::Browser* browser = kv::web::CurrentBrowser();
    void* container = NativeContainerOf(pParentWnd);
    if (browser == nullptr || !browser->CanHost(container) || m_hWnd != nullptr ||
        !RegisterViewClass()) {
        return FALSE;
    }
    // A failed creation leaves the object to the caller: it must not delete
    // itself when its window goes on the way.
    m_bCreating = true;
    const bool made = CWnd::Create(lpszClassName != nullptr ? lpszClassName : kWindowClass,
                                   lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
    if (made) {
        DOCHOSTUIINFO info;
        kv::web::ViewLook look;
        if (OnGetHostInfo(&info) == S_OK) {
            look.border = (info.dwFlags & DOCHOSTUIFLAG_NO3DBORDER) == 0;
            look.scrollBars = (info.dwFlags & DOCHOSTUIFLAG_SCROLL_NO) == 0;
        }
        m_native = browser->CreateView(container, look, *this);
    }
    if (!m_native) {
        if (m_hWnd != nullptr) {
            DestroyWindow();
        }
        m_bCreating = false;
        return FALSE;
    }
    m_bCreating = false;
    FollowWindow();
    return TRUE;
}

void CHtmlView::Navigate2(LPCTSTR lpszURL, DWORD, LPCTSTR, LPCTSTR, LPVOID, DWORD) {
    if (m_native && lpszURL != nullptr) {
        m_native->Navigate(lpszURL);
    }
}

BOOL CHtmlView::PreTranslateMessage(MSG* pMsg) {
    // The browser view takes its keys from the host directly.
    return CWnd::PreTranslateMessage(pMsg);
}

void CHtmlView::OnInitialUpdate() {}

HRESULT CHtmlView::OnGetHostInfo(DOCHOSTUIINFO*) {
    return S_OK;
}

void CHtmlView::OnNavigateComplete2(LPCTSTR) {}

void CHtmlView::OnNavigationCommitted(const std::string& address) {
    m_committed.push_back(address);
    PostMessage(kCommittedMessage);
}

LRESULT CHtmlView::OnCommitted(WPARAM, LPARAM) {
    if (m_committed.empty()) {
        return 0;
    }
    const std::string address = std::move(m_committed.front());
    m_committed.pop_front();
    OnNavigateComplete2(address.c_str());
    return 0;
}

void CHtmlView::OnWindowPosChanged(WINDOWPOS* pos) {
    CWnd::OnWindowPosChanged(pos);
    FollowWindow();
}

void CHtmlView::FollowWindow() {
    if (!m_native || m_hWnd == nullptr) {
        return;
    }
    HWND top = ::GetAncestor(m_hWnd, GA_ROOT);
    RECT rcTop{};
    RECT rcView{};
    ::GetWindowRect(top, &rcTop);
    ::GetWindowRect(m_hWnd, &rcView);
    ::OffsetRect(&rcView, -rcTop.left, -rcTop.top);
    m_native->SetBounds(rcView);

    // The top-level window's own showing and hiding is the host's: the
    // native view goes with it.
    bool visible = true;
    for (HWND h = m_hWnd; h != nullptr && h != top; h = ::GetParent(h)) {
        if ((::GetWindowLong(h, GWL_STYLE) & WS_VISIBLE) == 0) {
            visible = false;
            break;
        }
    }
    m_native->SetVisible(visible);
}

void CHtmlView::OnSetFocus(CWnd* oldWnd) {
    CWnd::OnSetFocus(oldWnd);
    if (m_native) {
        m_native->Focus();
    }
}

void CHtmlView::OnDestroy() {
    m_native.reset();
    m_committed.clear();
    CWnd::OnDestroy();
}

void CHtmlView::PostNcDestroy() {
    if (!m_bCreating) {
        delete this;
    }
}
