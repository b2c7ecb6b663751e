/*
 * Wraps a "ComboBox" window for framework code. Calls on the list, the selection and the drop-down
 * become CB_ messages to m_hWnd, and their answers are cast back, so items and selection live with
 * the window and CB_ERR reaches the caller unchanged. The window must exist before these calls.
 * Owner-draw messages come the opposite way, through OnChildNotify to the virtual DrawItem,
 * MeasureItem and CompareItem.
 */
#include "platform/wnd/controls/combo_box_ctrl.h"

#include <vector>

namespace {

LPARAM Text(LPCTSTR text) {
    return reinterpret_cast<LPARAM>(text);
}

}  // namespace

CComboBox::~CComboBox() = default;

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ComboBox", nullptr, style, rect, parent, id);
}

int CComboBox::GetCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0));
}

int CComboBox::GetCurSel() const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0));
}

// Clearing with -1 answers CB_ERR although it worked, because the control gives that answer
// whenever it ends up with no selection.
int CComboBox::SetCurSel(int select) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(select), 0));
}

int CComboBox::AddString(LPCTSTR text) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_ADDSTRING, 0, Text(text)));
}

int CComboBox::InsertString(int index, LPCTSTR text) {
    return static_cast<int>(
        ::SendMessage(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)));
}

int CComboBox::DeleteString(UINT index) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_DELETESTRING, index, 0));
}

void CComboBox::ResetContent() {
    ::SendMessage(m_hWnd, CB_RESETCONTENT, 0, 0);
}

// The message carries no buffer size, so text must have room for GetLBTextLen characters and the
// terminating zero.
int CComboBox::GetLBText(int index, LPTSTR text) const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                          reinterpret_cast<LPARAM>(text)));
}

// Leaves text empty when the item does not exist. For "Red" the length is 3, the buffer holds 4
// bytes and 3 are copied into the string; the extra byte takes the terminating zero written by the
// control.
void CComboBox::GetLBText(int index, CString& text) const {
    const int length = GetLBTextLen(index);
    if (length == CB_ERR) {
        text.Empty();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    const int copied = GetLBText(index, buffer.data());
    text = CString(buffer.data(), copied > 0 ? copied : 0);
}

int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
}

// A missing item gives CB_ERR, which as a DWORD_PTR has all bits set and cannot be told from
// stored data of -1.
DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(
        ::SendMessage(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index),
                                          static_cast<LPARAM>(data)));
}

int CComboBox::FindString(int startAfter, LPCTSTR prefix) const {
    return static_cast<int>(
        ::SendMessage(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(startAfter), Text(prefix)));
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return static_cast<int>(
        ::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text)));
}

int CComboBox::SelectString(int startAfter, LPCTSTR prefix) {
    return static_cast<int>(
        ::SendMessage(m_hWnd, CB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(prefix)));
}

int CComboBox::GetItemHeight(int index) const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(index), 0));
}

// Index -1 sets the height of the closed field; another index sets the one height shared by all
// rows. The control accepts heights from 1 to 255.
int CComboBox::SetItemHeight(int index, UINT height) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(index),
                                          MAKELPARAM(static_cast<WORD>(height), 0)));
}

int CComboBox::GetTopIndex() const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETTOPINDEX, 0, 0));
}

int CComboBox::SetTopIndex(int index) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_SETTOPINDEX, static_cast<WPARAM>(index), 0));
}

void CComboBox::ShowDropDown(BOOL show) {
    ::SendMessage(m_hWnd, CB_SHOWDROPDOWN, static_cast<WPARAM>(show), 0);
}

BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
}

void CComboBox::GetDroppedControlRect(LPRECT rect) const {
    ::SendMessage(m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(rect));
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// 0 means that the two items sort as equal. An override answers below or above 0 to order them.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) {
    return 0;
}

// Drawing and measuring answer TRUE, while a comparison must hand CompareItem's own value back as
// the message result. pResult may be null, and then the result is dropped.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = TRUE;
    switch (message) {
        case WM_DRAWITEM:
            DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            break;
        case WM_MEASUREITEM:
            MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
            break;
        case WM_COMPAREITEM:
            result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
            break;
        default:
            return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult != nullptr) {
        *pResult = result;
    }
    return TRUE;
}
