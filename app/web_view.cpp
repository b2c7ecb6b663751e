#include "app/web_view.h"

CWebView::CWebView() = default;

CWebView::~CWebView() = default;

BOOL CWebView::Create(LPCTSTR, LPCTSTR, DWORD, const RECT&, CWnd*, UINT) {
    return FALSE;
}

void CWebView::OnInitialUpdate() {}

void CWebView::Navigate2(const std::string&) {}
