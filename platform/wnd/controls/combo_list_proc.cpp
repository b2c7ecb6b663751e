// "ComboLBox": the list a drop-down combo box shows below itself. It is a
// popup of its own that holds the mouse capture while it is open; the combo
// box keeps the keyboard focus and the items.
#include "platform/wnd/controls/classic_look.h"
#include "platform/wnd/controls/combo_box_state.h"
#include "platform/wnd/controls/control_procs.h"
#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/drop_list_layout.h"

namespace kv::wnd::controls {
namespace {

// Per-window state of a list: just the link back to its combo box. Items, highlight and scroll
// position stay in ComboBox, so the handlers here look up both records.
struct DropList {
    HWND combo = nullptr;
};

PerWindow<DropList> g_lists;

int ScrollBarWidth() {
    return GetSystemMetrics(SM_CXVSCROLL);
}

// The client area less the scroll bar strip, which is drawn inside the client area and not by the
// system. Painting and hit testing both use it, so they agree on where items end.
RECT ItemsArea(HWND list, const ComboBox& c) {
    RECT area;
    GetClientRect(list, &area);
    if (c.scrolls) {
        area.right -= ScrollBarWidth();
    }
    return area;
}

RECT ScrollBarArea(HWND list) {
    RECT bar;
    GetClientRect(list, &bar);
    bar.left = bar.right - ScrollBarWidth();
    return bar;
}

// The item under a point of the list's client area, or -1.
int ItemAt(HWND list, HWND combo, ComboBox& c, POINT pt) {
    RECT area = ItemsArea(list, c);
    if (!PtInRect(&area, pt)) {
        return -1;
    }
    // The client area starts at y 0, so a division gives the row: with items 16 high, y 35 is row
    // 2, and with top 5 that is item 7.
    const int row = pt.y / ListItemHeight(combo, c);
    // Space below the last full row belongs to no item, even when more items follow further down.
    if (row >= c.rows) {
        return -1;
    }
    const int item = c.top + row;
    return item < c.items.Count() ? item : -1;
}

// Draws one row. For an owner-drawn box the parent does it through WM_DRAWITEM, which names the
// combo box, not the list, as the item's window; otherwise the row is filled and its text drawn
// here.
void PaintItem(HWND combo, HDC dc, const ComboBox& c, int item, const RECT& rc, HBRUSH background,
               COLORREF textColor) {
    const ComboItem* entry = c.items.At(item);
    const bool hot = item == c.hot;
    if (IsOwnerDrawnCombo(combo)) {
        HWND parent = GetParent(combo);
        if (parent == nullptr) {
            return;
        }
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(combo));
        dis.itemID = static_cast<UINT>(item);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = hot ? ODS_SELECTED : 0;
        dis.hwndItem = combo;
        dis.hDC = dc;
        dis.rcItem = rc;
        dis.itemData = entry != nullptr ? entry->data : 0;
        SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    FillRect(dc, &rc, hot ? GetSysColorBrush(COLOR_HIGHLIGHT) : background);
    if (entry == nullptr) {
        return;
    }
    SetTextColor(dc, hot ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
    RECT text = rc;
    text.left += 2;
    DrawText(dc, entry->text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void PaintScrollBar(HWND list, HDC dc, const ComboBox& c) {
    ScrollBarParts parts = LayOutScrollBar(ScrollBarArea(list), c.top, c.rows, c.items.Count());
    FillRect(dc, &parts.track, GetSysColorBrush(COLOR_SCROLLBAR));
    DrawArrowButton(dc, parts.upArrow, ArrowDirection::Up, false);
    DrawArrowButton(dc, parts.downArrow, ArrowDirection::Down, false);
    RECT thumb = parts.thumb;
    // An empty thumb rectangle means there is none to draw; DrawEdge would still leave marks.
    if (!IsRectEmpty(&thumb)) {
        FillRect(dc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
    }
}

void Paint(HWND list, HDC dc) {
    // Holding the shared pointers keeps both records alive while the parent handles the messages
    // sent during painting.
    std::shared_ptr<DropList> self = g_lists.Find(list);
    HWND combo = self ? self->combo : nullptr;
    std::shared_ptr<ComboBox> c = ComboBoxes().Find(combo);
    RECT client;
    GetClientRect(list, &client);
    if (!c) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    HBRUSH background = ParentColors(combo, dc, WM_CTLCOLORLISTBOX);
    // Read before any row is painted, since a highlighted row changes the text colour in the same
    // dc.
    const COLORREF textColor = GetTextColor(dc);
    HGDIOBJ oldFont = SelectObject(dc, FontOrDefault(c->font));
    const int oldMode = SetBkMode(dc, TRANSPARENT);

    const int height = ListItemHeight(combo, *c);
    RECT area = ItemsArea(list, *c);
    int y = area.top;
    for (int row = 0; row < c->rows; ++row) {
        const int item = c->top + row;
        if (item >= c->items.Count()) {
            break;
        }
        RECT rc{area.left, y, area.right, y + height};
        PaintItem(combo, dc, *c, item, rc, background, textColor);
        y += height;
    }
    // Covers what the rows left over. WM_ERASEBKGND erases nothing, so without this fill old
    // pixels would stay below the last item.
    RECT rest{area.left, y, area.right, area.bottom};
    if (!IsRectEmpty(&rest)) {
        FillRect(dc, &rest, background);
    }
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    if (c->scrolls) {
        PaintScrollBar(list, dc, *c);
    }
}

void PaintFrame(HWND list) {
    HDC dc = GetWindowDC(list);
    if (dc == nullptr) {
        return;
    }
    RECT frame;
    GetWindowRect(list, &frame);
    // A window dc has its origin at the window's own corner, so the screen rectangle is moved to
    // 0, 0 before it is framed.
    OffsetRect(&frame, -frame.left, -frame.top);
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    ReleaseDC(list, dc);
}

void OnScrollBarPress(HWND list, ComboBox& c, POINT pt) {
    ScrollBarParts parts = LayOutScrollBar(ScrollBarArea(list), c.top, c.rows, c.items.Count());
    // A page keeps one row of the old view in sight, 7 for 8 rows shown, but moves by at least
    // one.
    const int page = c.rows > 1 ? c.rows - 1 : 1;
    if (PtInRect(&parts.upArrow, pt)) {
        ScrollDropList(c, c.top - 1);
    } else if (PtInRect(&parts.downArrow, pt)) {
        ScrollDropList(c, c.top + 1);
    } else if (PtInRect(&parts.thumb, pt)) {
        c.draggingThumb = true;
        // Remembering the grab point keeps the thumb from jumping: grabbed at y 46 with its top at
        // 40, the offset is 6, and a move to y 60 asks for a thumb top of 54.
        c.thumbGrabY = pt.y - parts.thumb.top;
    } else if (pt.y < parts.thumb.top) {
        ScrollDropList(c, c.top - page);
    } else {
        ScrollDropList(c, c.top + page);
    }
}

// While the thumb is dragged the pointer only scrolls, wherever it is. Otherwise the highlight
// follows it, and stays on the last item when the pointer leaves the items.
void OnMouseMove(HWND list, HWND combo, ComboBox& c, POINT pt) {
    if (c.draggingThumb) {
        ScrollBarParts parts = LayOutScrollBar(ScrollBarArea(list), c.top, c.rows, c.items.Count());
        ScrollDropList(c, TopRowForThumb(parts, pt.y - c.thumbGrabY, c.rows, c.items.Count()));
        return;
    }
    const int item = ItemAt(list, combo, c, pt);
    if (item >= 0) {
        SetHotItem(c, item);
    }
}

// A press only moves the highlight; the choice is made on release, so the user can still slide to
// another item.
void OnButtonDown(HWND list, HWND combo, ComboBox& c, POINT pt) {
    RECT client;
    GetClientRect(list, &client);
    if (!PtInRect(&client, pt)) {
        // A press anywhere else closes the list and is used up; on the box it
        // only closes it, so the box does not drop it again.
        CloseDropDown(combo, false);
        return;
    }
    RECT bar = ScrollBarArea(list);
    if (c.scrolls && PtInRect(&bar, pt)) {
        OnScrollBarPress(list, c, pt);
        return;
    }
    const int item = ItemAt(list, combo, c, pt);
    if (item >= 0) {
        SetHotItem(c, item);
    }
}

void OnButtonUp(HWND list, HWND combo, ComboBox& c, POINT pt) {
    // Ends the drag before any item is looked up, so letting go of the thumb over the items
    // chooses nothing.
    if (c.draggingThumb) {
        c.draggingThumb = false;
        return;
    }
    const bool openingPress = c.pressHeld;
    c.pressHeld = false;
    const int item = ItemAt(list, combo, c, pt);
    if (item >= 0) {
        // Set before closing, because CloseDropDown takes the highlighted item as the choice.
        SetHotItem(c, item);
        CloseDropDown(combo, true);
        return;
    }
    // Letting go of the press that opened the list anywhere but on an item
    // leaves it open for a click; the box's arrow button comes back up.
    if (openingPress) {
        InvalidateRect(combo, nullptr, FALSE);
    }
}

// Common entry for mouse messages. Does nothing unless the box still exists and its list is
// dropped, and its shared pointer keeps the ComboBox valid for the handlers even if closing the
// list leads to the box's removal.
LRESULT OnMouse(HWND list, UINT message, LPARAM lParam) {
    std::shared_ptr<DropList> self = g_lists.Find(list);
    HWND combo = self ? self->combo : nullptr;
    std::shared_ptr<ComboBox> c = ComboBoxes().Find(combo);
    if (!c || !c->dropped) {
        return 0;
    }
    const POINT pt = MousePoint(lParam);
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(list, combo, *c, pt);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnButtonDown(list, combo, *c, pt);
            break;
        case WM_LBUTTONUP:
            OnButtonUp(list, combo, *c, pt);
            break;
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            RECT client;
            GetClientRect(list, &client);
            // The capture also brings in presses made outside the list; those close it without a
            // choice, while right and middle presses inside do nothing.
            if (!PtInRect(&client, pt)) {
                CloseDropDown(combo, false);
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

void InsetByFrame(RECT* rc) {
    InflateRect(rc, -kDropListFrame, -kDropListFrame);
}

}  // namespace

HWND ComboOfDropList(HWND list) {
    std::shared_ptr<DropList> self = g_lists.Find(list);
    return self ? self->combo : nullptr;
}

// Makes the list hidden and with no size, so it must be placed and shown before use. As a popup it
// is owned by the box's top-level window, and the last argument carries the combo handle to
// WM_NCCREATE.
HWND CreateDropList(HWND combo) {
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(combo, GWLP_HINSTANCE));
    return CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ComboLBox", "", WS_POPUP, 0, 0, 0, 0,
                          TopLevelOf(combo), nullptr, instance, combo);
}

LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE: {
            auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
            // Records the combo box before later messages look it up through g_lists.
            g_lists.FindOrCreate(hwnd)->combo =
                cs != nullptr ? static_cast<HWND>(cs->lpCreateParams) : nullptr;
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
        case WM_NCDESTROY:
            g_lists.Erase(hwnd);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_NCCALCSIZE:
            // A one-pixel frame of its own: the list is drawn entirely by itself.
            if (wParam) {
                // On entry this rectangle is the proposed window, on return the client area: a
                // window 100 by 82 gets a client area of 98 by 80.
                InsetByFrame(&reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]);
            } else if (lParam != 0) {
                InsetByFrame(reinterpret_cast<RECT*>(lParam));
            }
            return 0;
        case WM_NCPAINT:
            PaintFrame(hwnd);
            return 0;
        case WM_NCHITTEST:
            // Reports the frame as client area too, so the mouse messages arrive as the client
            // ones handled below.
            return HTCLIENT;
        case WM_MOUSEACTIVATE:
            // Keeps a click from activating the popup, which would take the keyboard focus from
            // the combo box.
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:
            // Claims the background is erased, which avoids flicker, as Paint covers the client
            // area itself.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc != nullptr) {
                Paint(hwnd, dc);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            return OnMouse(hwnd, message, lParam);
        case WM_CAPTURECHANGED: {
            // Losing the capture to anyone else ends the drop without a choice.
            std::shared_ptr<DropList> self = g_lists.Find(hwnd);
            // lParam is the window gaining the capture, null on a plain release, so ReleaseCapture
            // also ends up here.
            if (self && reinterpret_cast<HWND>(lParam) != hwnd) {
                CloseDropDown(self->combo, false);
            }
            return 0;
        }
        case WM_MOUSEWHEEL: {
            std::shared_ptr<DropList> self = g_lists.Find(hwnd);
            // The wheel is left to the combo box, with its parameters passed on unchanged.
            return self ? SendMessage(self->combo, message, wParam, lParam) : 0;
        }
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kv::wnd::controls
