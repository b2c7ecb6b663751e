// Where the main window's children stand. The layout is fixed pixels in
// client coordinates; nothing scales with the window.
#include "app/kelvora_dlg.h"

namespace {

constexpr int kTabTop = 83;
constexpr int kFirstTabLeft = 31;
constexpr int kTabGap = 16;
constexpr int kPageTop = 120;
constexpr int kPageHeight = 457;
// Each rectangle is written as left, top, left + width, top + height.
constexpr RECT kSiteLink{50, 40, 50 + 250, 40 + 20};
constexpr RECT kLogo{22, 8, 22 + 219, 8 + 56};
constexpr RECT kWebTop{295, 8, 295 + 468, 8 + 60};
constexpr SIZE kWebBottomSize{760, 20};
constexpr int kWebBottomLeft = 22;
// Measured to the strip's top edge: with a height of 20, it leaves 4 pixels free below.
constexpr int kWebBottomAboveBottom = 24;

// The web views are null until they are made, while the member controls exist before their windows
// do, so both cases are tested.
bool HasWindow(const CWnd* pWnd) {
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr;
}

// RECT holds edges but MoveWindow takes a size: kWebTop's edges 295 and 763 become a width of 468.
void Place(CWnd& wnd, const RECT& rc) {
    wnd.MoveWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

}  // namespace

void CKelvoraDlg::LayoutChildren() {
    CRect rcClient;
    GetClientRect(&rcClient);

    // The tabs stand in one row, each keeping its own width; all take the
    // first tab's height.
    if (HasWindow(&m_tabSsqFuShi)) {
        CRect rcFirst;
        m_tabSsqFuShi.GetWindowRect(&rcFirst);
        const int height = rcFirst.Height();
        int left = kFirstTabLeft;
        for (CBitmapButtonEx* pTab :
             {&m_tabSsqFuShi, &m_tabSsqDanTuo, &m_tabQlcFuShi, &m_tabQlcDanTuo}) {
            if (!HasWindow(pTab)) {
                continue;
            }
            CRect rcTab;
            pTab->GetWindowRect(&rcTab);
            pTab->MoveWindow(left, kTabTop, rcTab.Width(), height, TRUE);
            // With tabs 173 wide the left edges are 31, 220, 409 and 598. A tab without a window
            // is skipped and leaves no gap.
            left += rcTab.Width() + kTabGap;
        }
    }

    if (HasWindow(&m_pageSsqFuShi)) {
        // All four pages share this rectangle, from y 120 to 577 across the client width; ShowPage
        // decides which one is seen.
        const RECT rcPage{0, kPageTop, rcClient.Width(), kPageTop + kPageHeight};
        for (CDialog* pPage :
             {static_cast<CDialog*>(&m_pageSsqFuShi), static_cast<CDialog*>(&m_pageSsqDanTuo),
              static_cast<CDialog*>(&m_pageQlcFuShi), static_cast<CDialog*>(&m_pageQlcDanTuo)}) {
            if (HasWindow(pPage)) {
                Place(*pPage, rcPage);
            }
        }
    }

    if (HasWindow(&m_linkSite)) {
        Place(m_linkSite, kSiteLink);
    }
    if (HasWindow(&m_btnLogo)) {
        Place(m_btnLogo, kLogo);
    }
    if (HasWindow(m_pWebTop)) {
        Place(*m_pWebTop, kWebTop);
    }
    if (HasWindow(m_pWebBottom)) {
        // Follows the client height: 627 puts the strip at y 603 to 623.
        const int top = rcClient.Height() - kWebBottomAboveBottom;
        Place(*m_pWebBottom, RECT{kWebBottomLeft, top, kWebBottomLeft + kWebBottomSize.cx,
                                  top + kWebBottomSize.cy});
    }
}
