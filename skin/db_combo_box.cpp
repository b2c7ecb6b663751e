#include "skin/db_combo_box.h"

#include "skin/mem_dc.h"
#include "skin/skin_font.h"

BEGIN_MESSAGE_MAP(CDBComboBox, CComboBox)
ON_WM_PAINT()
ON_CONTROL_REFLECT(CBN_CLOSEUP, &CDBComboBox::OnCloseUp)
ON_CONTROL_REFLECT(CBN_DROPDOWN, &CDBComboBox::OnDropDown)
END_MESSAGE_MAP()

CDBComboBox::CDBComboBox() : m_crBk(::GetSysColor(COLOR_WINDOW)) {}

CDBComboBox::~CDBComboBox() = default;

void CDBComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    const DWORD style = (GetStyle() & ~WS_BORDER) | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(style));
    const DWORD exStyle = GetExStyle() & ~WS_EX_CLIENTEDGE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(exStyle));
}

void CDBComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    lpMeasureItemStruct->itemHeight = kItemHeight;
}

void CDBComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (lpDrawItemStruct->CtlType != ODT_COMBOBOX) {
        return;
    }
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const COLORREF text = ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    const COLORREF background = ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);

    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    RECT rc = lpDrawItemStruct->rcItem;
    dc.FillSolidRect(&rc, background);

    CString itemText;
    if (static_cast<int>(lpDrawItemStruct->itemID) >= 0) {
        GetLBText(static_cast<int>(lpDrawItemStruct->itemID), itemText);
    }
    CFont* pOldFont = g_skinFont.m_hObject != nullptr ? dc.SelectObject(&g_skinFont) : nullptr;
    const COLORREF oldText = dc.SetTextColor(text);
    dc.DrawText(itemText, &rc, DT_SINGLELINE | DT_VCENTER);
    dc.SetTextColor(oldText);
    if (pOldFont != nullptr) {
        dc.SelectObject(pOldFont);
    }
    dc.Detach();
}

void CDBComboBox::GetArrowRect(RECT* pRect) {
    GetClientRect(pRect);
    pRect->left = pRect->right - kArrowWidth;
}

void CDBComboBox::DrawArrowPart(CDC* pDC, int nState) {
    RECT a{};
    GetArrowRect(&a);
    pDC->FillSolidRect(&a, m_crArrowBk);

    CPen pen(PS_SOLID, 1, m_crBorder);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(a.left, a.top);
    pDC->LineTo(a.left, a.bottom);
    pDC->SelectObject(pOldPen);

    CBrush brush(nState == 1 ? m_crArrowDropped : m_crArrow);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    const int cx = a.left + (a.right - a.left) / 2;
    const int cy = a.top + (a.bottom - a.top) / 2 - 2;
    POINT triangle[3] = {{cx - 4, cy}, {cx + 2, cy}, {cx - 1, cy + 3}};
    pDC->Polygon(triangle, 3);
    pDC->SelectObject(pOldBrush);
}

void CDBComboBox::OnPaint() {
    CPaintDC dc(this);
    RECT c{};
    GetClientRect(&c);

    CMemDC mem(c.right - c.left, c.bottom - c.top);
    mem.FillSolidRect(&c, m_crBk);
    DrawArrowPart(&mem, m_bDropped ? 1 : 0);

    const int selection = static_cast<int>(SendMessage(CB_GETCURSEL, 0, 0));
    if (selection != CB_ERR) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
        dis.itemID = static_cast<UINT>(selection);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ODS_DEFAULT;
        dis.hwndItem = m_hWnd;
        dis.hDC = mem.m_hDC;
        dis.rcItem = RECT{c.left + 3, c.top + 1, c.right - kArrowWidth, c.bottom};
        dis.itemData = static_cast<ULONG_PTR>(SendMessage(CB_GETITEMDATA, selection, 0));
        SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }
    dc.BitBlt(0, 0, c.right - c.left, c.bottom - c.top, &mem, 0, 0, SRCCOPY);

    RECT frame{};
    GetWindowRect(&frame);
    ::OffsetRect(&frame, -frame.left, -frame.top);
    dc.Draw3dRect(&frame, m_crBorder, m_crBorder);
}

void CDBComboBox::OnDropDown() {
    m_bDropped = TRUE;
    Invalidate(TRUE);
}

void CDBComboBox::OnCloseUp() {
    m_bDropped = FALSE;
    Invalidate(TRUE);
}
