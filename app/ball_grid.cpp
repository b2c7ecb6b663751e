/*
 * Draws numbered balls on a control taken over from a dialog template and turns mouse and key
 * input into picks. Clicks and Space end in Take, which lets picks_ decide, repaints the one cell
 * and then tells assistive technology and the parent. Arrows, Home and End only move the focus.
 * Painting, hit testing and the accessible parts share one layout: numbers run row by row from Lo
 * in squares of kCell pixels.
 */
#include "app/ball_grid.h"

#include <cmath>
#include <cstdio>

namespace kv::app {
namespace {

constexpr COLORREF kGround = RGB(255, 255, 255);
constexpr COLORREF kIdleRing = RGB(150, 150, 160);
constexpr COLORREF kIdleText = RGB(60, 60, 60);
constexpr COLORREF kTakenText = RGB(255, 255, 255);

// A filled disc, one row of pixels at a time, so that it looks the same on
// every surface.
void FillDisc(CDC& dc, const RECT& cell, int inset, COLORREF colour) {
    // In a 22-pixel cell with inset 1 the radius is 10. The top row's centre lies 9.5 above the
    // middle, so half its width is about 3.1 and it fills the six pixels from x 8 up to 14.
    const double r = (cell.right - cell.left) / 2.0 - inset;
    const double cx = (cell.left + cell.right) / 2.0;
    const double cy = (cell.top + cell.bottom) / 2.0;
    for (int y = static_cast<int>(cy - r); y < static_cast<int>(cy + r) + 1; ++y) {
        const double dy = y + 0.5 - cy;
        if (std::abs(dy) > r) {
            continue;
        }
        const double half = std::sqrt(r * r - dy * dy);
        const int left = static_cast<int>(std::lround(cx - half));
        const int right = static_cast<int>(std::lround(cx + half));
        if (right > left) {
            dc.FillSolidRect(left, y, right - left, 1, colour);
        }
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CBallGrid, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_NCHITTEST()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_GETOBJECT, &CBallGrid::OnGetObject)
END_MESSAGE_MAP()

CBallGrid::CBallGrid() = default;
CBallGrid::~CBallGrid() = default;

BOOL CBallGrid::Attach(UINT id, CWnd* parent, const BallPicks& picks, int columns,
                       BallColours colours) {
    if (!SubclassDlgItem(id, parent)) {
        return FALSE;
    }
    // Reset sizes and repaints only a grid that has a window, so subclassing comes first.
    Reset(picks, columns, colours);
    return TRUE;
}

void CBallGrid::Reset(const BallPicks& picks, int columns, BallColours colours) {
    picks_ = picks;
    // GridSize and CellOf divide by the column count, so it must stay at least 1.
    columns_ = columns > 0 ? columns : 1;
    colours_ = colours;
    focusNumber_ = picks_.Lo();
    refusal_ = PickRefusal::None;
    if (m_hWnd) {
        const SIZE size = GridSize();
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Invalidate(FALSE);
        kv::wnd::NotifyPartsChanged(m_hWnd);
    }
}

SIZE CBallGrid::GridSize() const {
    const int count = picks_.Hi() - picks_.Lo() + 1;
    // Rounds up to give a part-filled last row its height: 30 balls in 8 columns make 37 / 8 = 4
    // rows, 176 by 88 pixels.
    const int rows = (count + columns_ - 1) / columns_;
    return SIZE{columns_ * kCell, rows * kCell};
}

// Sends the parent no BGN_CHANGED, so a parent can call this while handling that code without
// setting off another round. The focus and the last refusal stay as they were.
void CBallGrid::SetPicks(const std::vector<std::int32_t>& first,
                         const std::vector<std::int32_t>& second) {
    picks_.Assign(first, second);
    if (m_hWnd) {
        Invalidate(FALSE);
        kv::wnd::NotifyPartsChanged(m_hWnd);
    }
}

void CBallGrid::SetLimits(int firstMost, int secondMost) {
    picks_.SetLimits(firstMost, secondMost);
}

RECT CBallGrid::CellOf(int number) const {
    const int index = number - picks_.Lo();
    const int x = (index % columns_) * kCell;
    const int y = (index / columns_) * kCell;
    return RECT{x, y, x + kCell, y + kCell};
}

// The inverse of CellOf: with 8 columns from 1, the point (70, 30) gives 1 + 1 * 8 + 3 = 12. A
// point right of the last column would otherwise count as a ball of the next row, and the blank
// end of the last row falls past Hi.
std::optional<int> CBallGrid::NumberAt(CPoint point) const {
    if (point.x < 0 || point.y < 0 || point.x >= columns_ * kCell) {
        return std::nullopt;
    }
    const int number = picks_.Lo() + (point.y / kCell) * columns_ + point.x / kCell;
    if (number > picks_.Hi()) {
        return std::nullopt;
    }
    return number;
}

void CBallGrid::InvalidateCell(int number) {
    const RECT cell = CellOf(number);
    InvalidateRect(&cell, FALSE);
}

void CBallGrid::Notify(WORD code) {
    if (CWnd* parent = GetParent()) {
        ::SendMessage(parent->m_hWnd, WM_COMMAND,
                      MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), code),
                      reinterpret_cast<LPARAM>(m_hWnd));
    }
}

// One click may send both codes, BGN_CHANGED first: a full first role passes the number to the
// second, which changes the pick and still reports FirstFull. refusal_ is stored before either
// message, so a handler can read it through LastRefusal.
void CBallGrid::Take(int number) {
    const Pick before = picks_.At(number);
    refusal_ = picks_.Cycle(number);
    InvalidateCell(number);
    // The parent handles each message before Notify returns and may destroy the window meanwhile,
    // so the handle is copied for the IsWindow check. The grid object itself must outlive the
    // call.
    const HWND self = m_hWnd;
    if (picks_.At(number) != before) {
        kv::wnd::NotifyPartsChanged(self);
        Notify(BGN_CHANGED);
    }
    if (refusal_ != PickRefusal::None && ::IsWindow(self)) {
        Notify(BGN_REFUSED);
    }
}

void CBallGrid::OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kGround);
    // The dialog's own font, as its other controls have.
    CWnd* parent = GetParent();
    HFONT font =
        parent ? reinterpret_cast<HFONT>(::SendMessage(parent->m_hWnd, WM_GETFONT, 0, 0)) : nullptr;
    CFont* oldFont = font ? dc.SelectObject(CFont::FromHandle(font)) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    for (int n = picks_.Lo(); n <= picks_.Hi(); ++n) {
        RECT cell = CellOf(n);
        const Pick pick = picks_.At(n);
        if (pick == Pick::Off) {
            // Two discs one pixel apart leave a ring one pixel wide.
            FillDisc(dc, cell, 1, kIdleRing);
            FillDisc(dc, cell, 2, kGround);
        } else {
            FillDisc(dc, cell, 1, pick == Pick::First ? colours_.first : colours_.second);
        }
        if (pick == Pick::First && picks_.TwoRoles()) {
            // The first role (a banker) wears a white ring inside the ball.
            FillDisc(dc, cell, 3, kTakenText);
            FillDisc(dc, cell, 4, colours_.first);
        }
        char label[4];
        std::snprintf(label, sizeof label, "%02d", n);
        dc.SetTextColor(pick == Pick::Off ? kIdleText : kTakenText);
        dc.DrawText(label, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (focused_ && n == focusNumber_) {
            RECT focus = cell;
            ::InflateRect(&focus, -1, -1);
            dc.DrawFocusRect(&focus);
        }
    }
    if (oldFont) {
        dc.SelectObject(oldFont);
    }
}

BOOL CBallGrid::OnEraseBkgnd(CDC*) {
    return TRUE;  // the paint covers the whole grid
}

void CBallGrid::OnLButtonDown(UINT, CPoint point) {
    if (::GetFocus() != m_hWnd) {
        SetFocus();
    }
    if (std::optional<int> number = NumberAt(point)) {
        // The focus moves before the pick changes, so the parent's handler already finds the
        // clicked ball in FocusNumber.
        MoveFocus(*number);
        Take(*number);
    }
}

void CBallGrid::OnLButtonDblClk(UINT flags, CPoint point) {
    // A quick second click is one more click, not a different action.
    OnLButtonDown(flags, point);
}

void CBallGrid::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    int next = focusNumber_;
    switch (ch) {
        case VK_LEFT:
            next = focusNumber_ - 1;
            break;
        case VK_RIGHT:
            next = focusNumber_ + 1;
            break;
        case VK_UP:
            next = focusNumber_ - columns_;
            break;
        case VK_DOWN:
            next = focusNumber_ + columns_;
            break;
        case VK_HOME:
            next = picks_.Lo();
            break;
        case VK_END:
            next = picks_.Hi();
            break;
        case VK_SPACE:
            Take(focusNumber_);
            return;
        default:
            CWnd::OnKeyDown(ch, repeat, flags);
            return;
    }
    // A step off the grid leaves the focus where it is: with balls 1 to 30 in 8 columns, Down from
    // 28 would be 36. Left from 9 is 8, the end of the row above.
    if (next < picks_.Lo() || next > picks_.Hi()) {
        return;
    }
    MoveFocus(next);
}

void CBallGrid::MoveFocus(int number) {
    InvalidateCell(focusNumber_);
    focusNumber_ = number;
    InvalidateCell(focusNumber_);
    // The part index counts from 0 at Lo and must match the order in which OnGetObject adds the
    // balls.
    kv::wnd::NotifyPartFocus(m_hWnd, number - picks_.Lo());
}

// The template's static would let clicks through to the dialog.
LRESULT CBallGrid::OnNcHitTest(CPoint) {
    return HTCLIENT;
}

// Without the arrows flag the dialog would use the arrow keys to move between its controls. Tab is
// not claimed and still leaves the grid.
UINT CBallGrid::OnGetDlgCode() {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CBallGrid::OnSetFocus(CWnd*) {
    focused_ = true;
    InvalidateCell(focusNumber_);
}

void CBallGrid::OnKillFocus(CWnd*) {
    focused_ = false;
    InvalidateCell(focusNumber_);
}

// The sender passes the record to fill, and the balls are appended to it in rising order. Another
// kind of request, or a null record, answers 0.
LRESULT CBallGrid::OnGetObject(WPARAM parts, LPARAM which) {
    auto* out = reinterpret_cast<kv::wnd::AccessibleParts*>(parts);
    if (which != kv::wnd::kObjectParts || out == nullptr) {
        return 0;
    }
    // Each ball is a check box that reads its number; in a grid of two
    // roles the first one (a banker) is also pressed.
    out->role = kv::host::AccessibleRole::Panel;
    for (int n = picks_.Lo(); n <= picks_.Hi(); ++n) {
        const Pick pick = picks_.At(n);
        kv::wnd::AccessiblePart ball;
        ball.role = kv::host::AccessibleRole::CheckBox;
        char name[4];
        std::snprintf(name, sizeof name, "%02d", n);
        ball.name = name;
        ball.states = kv::host::kStateCheckable | kv::host::kStateFocusable;
        if (pick != Pick::Off) {
            ball.states |= kv::host::kStateChecked;
        }
        if (pick == Pick::First && picks_.TwoRoles()) {
            ball.states |= kv::host::kStatePressed;
        }
        if (focused_ && n == focusNumber_) {
            ball.states |= kv::host::kStateFocused;
        }
        ball.rect = CellOf(n);
        out->parts.push_back(ball);
    }
    return TRUE;
}

}  // namespace kv::app
