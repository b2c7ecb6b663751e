// "ComboBox": the drop-down list combo box (no edit field).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/wnd/access/access_events.h"
#include "platform/wnd/controls/classic_look.h"
#include "platform/wnd/controls/combo_box_state.h"
#include "platform/wnd/controls/control_procs.h"
#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/drop_list_layout.h"

namespace kv::wnd::controls {

// The record of each combo box, shared with the code of its dropped list. The map is built at the
// first call, so it does not depend on the order in which static objects start.
PerWindow<ComboBox>& ComboBoxes() {
    static PerWindow<ComboBox> boxes;
    return boxes;
}

bool IsOwnerDrawnCombo(HWND combo) {
    return (StyleOf(combo) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

namespace {

// A plain box holds strings; an owner-drawn one does so only with CBS_HASSTRINGS. Without them an
// item is just its data value, and the lParam of the add messages is that value, not a pointer to
// text.
bool KeepsStrings(HWND combo) {
    return !IsOwnerDrawnCombo(combo) || (StyleOf(combo) & CBS_HASSTRINGS) != 0;
}

// Measures the font on the combo's own device context. 13 pixels stand in when there is no context
// or the font reports no height.
int FontHeight(HWND combo, HFONT font) {
    HDC dc = GetDC(combo);
    if (dc == nullptr) {
        return 13;
    }
    HGDIOBJ old = SelectObject(dc, FontOrDefault(font));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(combo, dc);
    return tm.tmHeight > 0 ? static_cast<int>(tm.tmHeight) : 13;
}

// Asks the parent for a height with WM_MEASUREITEM. The fallback goes in as the starting value, so
// with a fallback of 13 a parent that ignores the message leaves 13, one that writes 20 gives 20,
// and one that writes 0 gives 13 again.
int MeasureWithParent(HWND combo, UINT itemId, int fallback) {
    HWND parent = GetParent(combo);
    if (parent == nullptr) {
        return fallback;
    }
    RECT client;
    GetClientRect(combo, &client);
    MEASUREITEMSTRUCT mis;
    mis.CtlType = ODT_COMBOBOX;
    mis.CtlID = static_cast<UINT>(GetDlgCtrlID(combo));
    mis.itemID = itemId;
    mis.itemWidth = static_cast<UINT>(std::max<LONG>(client.right, 0));
    mis.itemHeight = static_cast<UINT>(fallback);
    SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight > 0 ? static_cast<int>(mis.itemHeight) : fallback;
}

}  // namespace

// Keeps the heights in step with the owner-draw style. It runs at creation, on a style change and
// before the heights are used, but asks the parent only once for each switch to owner drawing.
void EnsureMeasured(HWND combo, ComboBox& c) {
    const bool ownerDrawn = IsOwnerDrawnCombo(combo);
    if (ownerDrawn && !c.measuredForOwnerDraw) {
        // Set before the parent is asked, so a height query that the parent sends back from its
        // WM_MEASUREITEM handler does not start measuring again.
        c.measuredForOwnerDraw = true;
        const int fallback = FontHeight(combo, c.font);
        // The selection field is item -1; the list's items are measured as item 0.
        c.fieldHeight = MeasureWithParent(combo, static_cast<UINT>(-1), fallback);
        // The parent may have destroyed the combo box while answering the first question.
        if (IsWindow(combo)) {
            c.itemHeight = MeasureWithParent(combo, 0, fallback);
        }
    } else if (!ownerDrawn && c.measuredForOwnerDraw) {
        c.measuredForOwnerDraw = false;
        // Zero means no height of its own: ListItemHeight then follows the font.
        c.itemHeight = 0;
        c.fieldHeight = 0;
    }
}

int ListItemHeight(HWND combo, ComboBox& c) {
    EnsureMeasured(combo, c);
    return c.itemHeight > 0 ? c.itemHeight : FontHeight(combo, c.font);
}

// Moves the highlight in the list, not the selection. The index is held between -1 (none) and the
// last item; with an empty list both ends are -1, so the result is -1.
void SetHotItem(ComboBox& c, int item) {
    item = std::clamp(item, -1, c.items.Count() - 1);
    const int top = TopRowShowing(item, c.top, c.rows, c.items.Count());
    if (item == c.hot && top == c.top) {
        return;
    }
    const bool moved = item != c.hot;
    c.hot = item;
    c.top = top;
    if (c.list != nullptr) {
        InvalidateRect(c.list, nullptr, FALSE);
        // Assistive technology hears only of a change of item in an open list, not of mere
        // scrolling.
        if (moved && c.dropped) {
            kv::wnd::access::TellHotItem(ComboOfDropList(c.list), item);
        }
    }
}

void ScrollDropList(ComboBox& c, int top) {
    // Passing -1 as the item lets the list scroll away from the hot item, which stays as it is.
    top = TopRowShowing(-1, top, c.rows, c.items.Count());
    if (top != c.top) {
        c.top = top;
        if (c.list != nullptr) {
            InvalidateRect(c.list, nullptr, FALSE);
        }
    }
}

// byPress says that a mouse press opened the list; it becomes pressHeld, which paints the arrow
// button pushed. A combo box that is disabled or already open is left alone.
void OpenDropDown(HWND combo, bool byPress) {
    std::shared_ptr<ComboBox> c = ComboBoxes().Find(combo);
    if (!c || c->dropped || !IsWindowEnabled(combo)) {
        return;
    }
    // The parent may still fill the list when it hears of the drop.
    NotifyParent(combo, CBN_DROPDOWN);
    // While handling the notification the parent may have destroyed the combo box or opened the
    // list itself. The shared_ptr keeps the record valid either way.
    if (!IsWindow(combo) || c->dropped) {
        return;
    }
    // The list window is made at the first drop. Closing only hides it, so later drops use it
    // again.
    if (c->list == nullptr || !IsWindow(c->list)) {
        c->list = CreateDropList(combo);
        if (c->list == nullptr) {
            return;
        }
    }
    // Height and count are taken after CBN_DROPDOWN, so that items the parent has just added are
    // counted in the placement.
    const int itemHeight = ListItemHeight(combo, *c);
    RECT box;
    GetWindowRect(combo, &box);
    DropPlacement placement =
        PlaceDroppedList(box, c->items.Count(), itemHeight, kDropListFrame, WorkArea());
    c->rows = placement.rows;
    c->scrolls = placement.scrolls;
    // The highlight starts on the selection, so closing without moving it changes nothing.
    c->hot = c->selection;
    c->top = TopRowShowing(c->hot, 0, c->rows, c->items.Count());
    c->pressHeld = byPress;
    c->draggingThumb = false;

    const DWORD listStyle = StyleOf(c->list);
    // The list carries WS_VSCROLL only when its items do not all fit, and the style is written
    // only when it differs.
    const DWORD wantedStyle = c->scrolls ? (listStyle | WS_VSCROLL) : (listStyle & ~WS_VSCROLL);
    if (wantedStyle != listStyle) {
        SetWindowLong(c->list, GWL_STYLE, static_cast<LONG>(wantedStyle));
    }
    // Set before the list is shown and captures the mouse, so that handlers run by those calls
    // find the box open and can close it.
    c->dropped = true;
    const RECT& r = placement.rect;
    // SWP_NOACTIVATE leaves activation and focus where they are: the keys still go to the combo
    // box, which moves the highlight for the list.
    SetWindowPos(c->list, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(c->list, nullptr, FALSE);
    // With the capture, the list also gets mouse presses made outside it.
    SetCapture(c->list);
    InvalidateRect(combo, nullptr, FALSE);
}

// Closes the list, taking the hot item when choose is true. With selection 2 and hot item 5,
// choosing sends CBN_SELCHANGE, CBN_SELENDOK and CBN_CLOSEUP and leaves 5 selected; cancelling
// sends CBN_SELENDCANCEL and CBN_CLOSEUP and leaves 2.
void CloseDropDown(HWND combo, bool choose) {
    std::shared_ptr<ComboBox> c = ComboBoxes().Find(combo);
    if (!c || !c->dropped) {
        return;
    }
    // Cleared first: releasing the capture and hiding the list send messages, and a nested call
    // must stop at the test above.
    c->dropped = false;
    c->pressHeld = false;
    c->draggingThumb = false;
    if (c->list != nullptr && GetCapture() == c->list) {
        ReleaseCapture();
    }
    if (c->list != nullptr && IsWindow(c->list)) {
        ShowWindow(c->list, SW_HIDE);
    }
    InvalidateRect(combo, nullptr, FALSE);

    const int chosen = c->hot;
    // At answers null for an index with no item, so a hot item of -1 leaves the selection alone.
    if (choose && c->items.At(chosen) != nullptr && chosen != c->selection) {
        c->selection = chosen;
        NotifyParent(combo, CBN_SELCHANGE);
        // Each notification may end in the destruction of the combo box, so the window is checked
        // before the next one.
        if (!IsWindow(combo)) {
            return;
        }
    }
    NotifyParent(combo, choose ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (IsWindow(combo)) {
        NotifyParent(combo, CBN_CLOSEUP);
    }
}

namespace {

// Selects without telling the parent, as the CB_ messages do; SelectByUser adds the notification.
// -1 means no selection.
void SetSelection(HWND combo, ComboBox& c, int index) {
    if (index != c.selection) {
        c.selection = index;
        InvalidateRect(combo, nullptr, FALSE);
    }
}

// A choice made with the keyboard or the wheel while the list is closed.
void SelectByUser(HWND combo, ComboBox& c, int index) {
    if (c.items.At(index) == nullptr || index == c.selection) {
        return;
    }
    SetSelection(combo, c, index);
    NotifyParent(combo, CBN_SELCHANGE);
}

// While the list is open the keys move only the highlight, and the selection waits for the list to
// close. While it is closed they change the selection at once and the parent hears of it.
void MoveByKey(HWND combo, ComboBox& c, UINT key) {
    const int count = c.items.Count();
    if (c.dropped) {
        int target = NavigationTarget(key, c.hot, count, c.rows);
        if (target >= 0) {
            SetHotItem(c, target);
        }
    } else {
        // There are no visible rows to page by here, so a page is the number of items, at most
        // kMaxDroppedRows.
        int target = NavigationTarget(key, c.selection, count, std::min(count, kMaxDroppedRows));
        if (target >= 0) {
            SelectByUser(combo, c, target);
        }
    }
}

// Closing this way takes the hot item, as Enter does; only Escape among the keys cancels.
void ToggleDropDown(HWND combo, const ComboBox& c) {
    if (c.dropped) {
        CloseDropDown(combo, true);
    } else {
        OpenDropDown(combo, false);
    }
}

// Answers whether the key was used. Enter and Escape are used only while the list is open;
// otherwise they go on to DefWindowProc.
bool OnKeyDown(HWND combo, const std::shared_ptr<ComboBox>& c, UINT key) {
    switch (key) {
        case VK_F4:
            ToggleDropDown(combo, *c);
            return true;
        case VK_RETURN:
            if (c->dropped) {
                CloseDropDown(combo, true);
                return true;
            }
            return false;
        case VK_ESCAPE:
            if (c->dropped) {
                CloseDropDown(combo, false);
                return true;
            }
            return false;
        case VK_UP:
        case VK_DOWN:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
            MoveByKey(combo, *c, key);
            return true;
        default:
            return false;
    }
}

// Typing a character goes to the next item that starts with it.
void OnChar(HWND combo, const std::shared_ptr<ComboBox>& c, WPARAM ch) {
    // Enter, Escape, Backspace and the like also arrive as characters; they must not start a
    // search. The space, 0x20, is searched for.
    if (ch < 0x20 || ch == 0x7F) {
        return;
    }
    char text[2] = {static_cast<char>(ch), '\0'};
    const int from = c->dropped ? c->hot : c->selection;
    const int found = c->items.FindPrefix(from, text);
    if (found < 0) {
        return;
    }
    if (c->dropped) {
        SetHotItem(*c, found);
    } else {
        SelectByUser(combo, *c, found);
    }
}

void OnWheel(HWND combo, const std::shared_ptr<ComboBox>& c, WPARAM wParam) {
    // The high word is signed, in units of WHEEL_DELTA (120): -240 gives -2. A turn smaller than
    // one notch gives 0 and is dropped, not saved up.
    const int notches = static_cast<SHORT>(HIWORD(wParam)) / WHEEL_DELTA;
    if (notches == 0) {
        return;
    }
    if (c->dropped) {
        // Three rows a notch, upwards for a positive turn: from top row 10, two notches ask for
        // row 4. ScrollDropList keeps the result in range.
        ScrollDropList(*c, c->top - 3 * notches);
        return;
    }
    // One item for each notch, each heard as a change of selection.
    for (int i = 0; i < std::abs(notches) && IsWindow(combo) && !c->dropped; ++i) {
        const int before = c->selection;
        MoveByKey(combo, *c, notches > 0 ? VK_UP : VK_DOWN);
        // No change means the end of the items is reached, so further notches would do nothing.
        if (c->selection == before) {
            break;
        }
    }
}

// Has the parent draw the closed box's field. ODS_COMBOBOXEDIT tells it apart from a row of the
// list, and itemID is -1 as an unsigned number when nothing is selected.
void PaintOwnerDrawnField(HWND combo, HDC dc, const ComboBox& c, const RECT& field) {
    HWND parent = GetParent(combo);
    if (parent == nullptr) {
        return;
    }
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(combo));
    dis.itemID = static_cast<UINT>(c.selection);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_COMBOBOXEDIT;
    // While the list is open the highlight belongs to the hot item there, so the field is drawn
    // without it.
    if (c.focused && !c.dropped) {
        dis.itemState |= ODS_SELECTED | ODS_FOCUS;
    }
    if (!IsWindowEnabled(combo)) {
        dis.itemState |= ODS_DISABLED;
    }
    dis.hwndItem = combo;
    dis.hDC = dc;
    dis.rcItem = field;
    if (const ComboItem* item = c.items.At(c.selection)) {
        dis.itemData = item->data;
    }
    SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

// The ground is already filled by PaintClosedBox. An enabled field without the highlight sets no
// text colour and uses the one that is on the device context.
void PaintField(HWND combo, HDC dc, const ComboBox& c, const RECT& field) {
    const bool enabled = IsWindowEnabled(combo) != FALSE;
    const bool highlighted = c.focused && !c.dropped && enabled;
    if (highlighted) {
        FillRect(dc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!enabled) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    if (const ComboItem* item = c.items.At(c.selection)) {
        HGDIOBJ oldFont = SelectObject(dc, FontOrDefault(c.font));
        int oldMode = SetBkMode(dc, TRANSPARENT);
        RECT text = field;
        text.left += 2;
        // DT_NOPREFIX shows an & in an item as itself and not as an underline mark.
        DrawText(dc, item->text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SetBkMode(dc, oldMode);
        SelectObject(dc, oldFont);
    }
    if (highlighted) {
        DrawFocusRect(dc, &field);
    }
}

void PaintClosedBox(HWND combo, HDC dc, const ComboBox& c) {
    RECT rc;
    GetClientRect(combo, &rc);
    // Asked for before any drawing, since this call also readies the device context's colours for
    // the text.
    HBRUSH background = ParentColors(combo, dc, WM_CTLCOLORLISTBOX);
    DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &rc, background);

    // Never wider than the space inside the edges: with 10 pixels left and a scroll bar width of
    // 16, the button takes 10 and does not run over the left edge.
    const int buttonWidth = std::min<int>(GetSystemMetrics(SM_CXVSCROLL), rc.right - rc.left);
    RECT button{rc.right - buttonWidth, rc.top, rc.right, rc.bottom};
    DrawArrowButton(dc, button, ArrowDirection::Down, c.dropped && c.pressHeld,
                    IsWindowEnabled(combo) != FALSE);

    RECT field{rc.left, rc.top, button.left, rc.bottom};
    InflateRect(&field, -1, -1);
    if (IsOwnerDrawnCombo(combo)) {
        PaintOwnerDrawnField(combo, dc, c, field);
    } else {
        PaintField(combo, dc, c, field);
    }
}

// size counts the ending '\0': "Monday" into a buffer of 4 gives "Mon" and answers 3. Without a
// buffer, or with size 0, nothing is written.
LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<char*>(buffer);
    if (out == nullptr || size == 0) {
        return 0;
    }
    const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

// For a box without strings lParam is a plain number, so it must not be read as text; the item
// then gets an empty string.
std::string TextArgument(HWND combo, LPARAM lParam) {
    auto* text = reinterpret_cast<const char*>(lParam);
    return KeepsStrings(combo) && text != nullptr ? std::string(text) : std::string();
}

ULONG_PTR DataArgument(HWND combo, LPARAM lParam) {
    // Owner-drawn boxes without strings keep the argument itself as the item.
    return KeepsStrings(combo) ? 0 : static_cast<ULONG_PTR>(lParam);
}

// Carries out the messages that read or change the items. Changes made here send the parent no
// CBN_ notification.
LRESULT OnListMessage(HWND combo, ComboBox& c, UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast through a signed type keeps a wParam of -1 as -1, which several messages give a
    // meaning of its own.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
        case CB_ADDSTRING:
            return c.items.Add(TextArgument(combo, lParam), DataArgument(combo, lParam),
                               (StyleOf(combo) & CBS_SORT) != 0);
        case CB_INSERTSTRING: {
            int at =
                c.items.Insert(index, TextArgument(combo, lParam), DataArgument(combo, lParam));
            // An item put in at or before the selection pushes it down: with 3 selected, inserting
            // at 1 makes it 4, the same item. With -1 selected the test fails and it stays -1.
            if (at >= 0 && c.selection >= at) {
                ++c.selection;
            }
            return at >= 0 ? at : CB_ERR;
        }
        case CB_DELETESTRING: {
            int left = c.items.Remove(index);
            if (left < 0) {
                return CB_ERR;
            }
            // Deleting the selected item leaves none selected. Deleting an earlier one moves the
            // index back: with 3 selected, deleting 1 makes it 2.
            if (index == c.selection) {
                SetSelection(combo, c, -1);
            } else if (index < c.selection) {
                --c.selection;
            }
            // The old hot index may now name another item or none.
            c.hot = -1;
            return left;
        }
        case CB_RESETCONTENT:
            c.items.Clear();
            c.hot = -1;
            c.top = 0;
            SetSelection(combo, c, -1);
            return CB_OKAY;
        case CB_GETCOUNT:
            return c.items.Count();
        case CB_GETCURSEL:
            return c.selection;
        case CB_SETCURSEL:
            // An index without an item, -1 among them, clears the selection and answers CB_ERR,
            // even where clearing was what the caller wanted.
            if (c.items.At(index) == nullptr) {
                SetSelection(combo, c, -1);
                return CB_ERR;
            }
            SetSelection(combo, c, index);
            return index;
        case CB_GETLBTEXT: {
            const ComboItem* item = c.items.At(index);
            auto* out = reinterpret_cast<char*>(lParam);
            if (item == nullptr || out == nullptr) {
                return CB_ERR;
            }
            // The caller gets the data value itself, so the buffer must hold a ULONG_PTR.
            if (!KeepsStrings(combo)) {
                std::memcpy(out, &item->data, sizeof(item->data));
                return sizeof(item->data);
            }
            // Copies the ending '\0' too, but the answer leaves it out. The message carries no
            // buffer size: the caller must provide CB_GETLBTEXTLEN's answer plus one.
            std::memcpy(out, item->text.c_str(), item->text.size() + 1);
            return static_cast<LRESULT>(item->text.size());
        }
        case CB_GETLBTEXTLEN: {
            const ComboItem* item = c.items.At(index);
            if (item == nullptr) {
                return CB_ERR;
            }
            return KeepsStrings(combo) ? static_cast<LRESULT>(item->text.size())
                                       : static_cast<LRESULT>(sizeof(item->data));
        }
        case CB_GETITEMDATA: {
            const ComboItem* item = c.items.At(index);
            return item != nullptr ? static_cast<LRESULT>(item->data) : CB_ERR;
        }
        case CB_SETITEMDATA: {
            ComboItem* item = c.items.At(index);
            if (item == nullptr) {
                return CB_ERR;
            }
            item->data = static_cast<ULONG_PTR>(lParam);
            return CB_OKAY;
        }
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
        case CB_SELECTSTRING: {
            auto* text = reinterpret_cast<const char*>(lParam);
            if (text == nullptr) {
                return CB_ERR;
            }
            int found = message == CB_FINDSTRINGEXACT ? c.items.FindExact(index, text)
                                                      : c.items.FindPrefix(index, text);
            // A failed search keeps the present selection.
            if (found >= 0 && message == CB_SELECTSTRING) {
                SetSelection(combo, c, found);
            }
            return found >= 0 ? found : CB_ERR;
        }
        case CB_GETITEMHEIGHT:
            // -1 asks for the selection field, other values for a list row. A field without a
            // height of its own answers the row height.
            if (index == -1) {
                EnsureMeasured(combo, c);
                return c.fieldHeight > 0 ? c.fieldHeight : ListItemHeight(combo, c);
            }
            return ListItemHeight(combo, c);
        case CB_SETITEMHEIGHT: {
            int height = static_cast<int>(LOWORD(static_cast<DWORD_PTR>(lParam)));
            if (height <= 0 || height > 255) {
                return CB_ERR;
            }
            // Any measuring still due is done first; done later, it would overwrite the height set
            // here.
            EnsureMeasured(combo, c);
            (index == -1 ? c.fieldHeight : c.itemHeight) = height;
            InvalidateRect(combo, nullptr, FALSE);
            return CB_OKAY;
        }
        case CB_GETTOPINDEX:
            return c.top;
        case CB_SETTOPINDEX:
            if (c.items.At(index) == nullptr) {
                return CB_ERR;
            }
            ScrollDropList(c, index);
            return CB_OKAY;
        default:
            return CB_ERR;
    }
}

// Must name the same messages as the cases of OnListMessage: one left out here would go on to the
// window procedure's own switch and not reach its case.
bool IsListMessage(UINT message) {
    switch (message) {
        case CB_ADDSTRING:
        case CB_INSERTSTRING:
        case CB_DELETESTRING:
        case CB_RESETCONTENT:
        case CB_GETCOUNT:
        case CB_GETCURSEL:
        case CB_SETCURSEL:
        case CB_GETLBTEXT:
        case CB_GETLBTEXTLEN:
        case CB_GETITEMDATA:
        case CB_SETITEMDATA:
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
        case CB_SELECTSTRING:
        case CB_GETITEMHEIGHT:
        case CB_SETITEMHEIGHT:
        case CB_GETTOPINDEX:
        case CB_SETTOPINDEX:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Item messages go to OnListMessage, the rest through the switch. The local shared_ptr keeps the
// record alive for the whole message, even if a notified parent destroys the window.
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        ComboBoxes().Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    std::shared_ptr<ComboBox> c = ComboBoxes().FindOrCreate(hwnd);
    if (IsListMessage(message)) {
        return OnListMessage(hwnd, *c, message, wParam, lParam);
    }
    switch (message) {
        case WM_CREATE:
            EnsureMeasured(hwnd, *c);
            return 0;
        // The list is a window of its own and is destroyed here with its combo box. dropped is
        // cleared first, so that messages sent while it goes find the list closed.
        case WM_DESTROY:
            if (c->list != nullptr && IsWindow(c->list)) {
                c->dropped = false;
                DestroyWindow(c->list);
            }
            c->list = nullptr;
            return 0;
        case WM_STYLECHANGED:
            // The new style may switch owner drawing on or off, which changes where the heights
            // come from.
            if (static_cast<int>(static_cast<INT_PTR>(wParam)) == GWL_STYLE) {
                EnsureMeasured(hwnd, *c);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the closed box covers its whole client area
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc != nullptr) {
                PaintClosedBox(hwnd, dc, *c);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_PRINTCLIENT:
            PaintClosedBox(hwnd, reinterpret_cast<HDC>(wParam), *c);
            return 0;
        case WM_SETFONT:
            c->font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) {
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(c->font);
        case WM_GETTEXT: {
            // The window text is that of the selected item, or empty when there is none.
            const ComboItem* item = c->items.At(c->selection);
            return CopyText(item != nullptr ? item->text : std::string(), wParam, lParam);
        }
        case WM_GETTEXTLENGTH: {
            const ComboItem* item = c->items.At(c->selection);
            return item != nullptr ? static_cast<LRESULT>(item->text.size()) : 0;
        }
        case WM_SETTEXT: {
            auto* text = reinterpret_cast<const char*>(lParam);
            // Setting the text selects the first item that matches it exactly; without a match the
            // selection stays and the answer is CB_ERR.
            int found = text != nullptr ? c->items.FindExact(-1, text) : -1;
            if (found < 0) {
                return CB_ERR;
            }
            SetSelection(hwnd, *c, found);
            return TRUE;
        }
        case WM_SETFOCUS:
            c->focused = true;
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyParent(hwnd, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            c->focused = false;
            // Losing the focus cancels an open list. Its closing notifications reach the parent
            // before CBN_KILLFOCUS, and may destroy the window, hence the check.
            CloseDropDown(hwnd, false);
            if (IsWindow(hwnd)) {
                InvalidateRect(hwnd, nullptr, FALSE);
                NotifyParent(hwnd, CBN_KILLFOCUS);
            }
            return 0;
        case WM_ENABLE:
            if (!wParam) {
                CloseDropDown(hwnd, false);
            }
            if (IsWindow(hwnd)) {
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (GetFocus() != hwnd) {
                SetFocus(hwnd);
            }
            // SetFocus notifies the parent with CBN_SETFOCUS, and the handler may have destroyed
            // the combo box.
            if (!IsWindow(hwnd)) {
                return 0;
            }
            if (c->dropped) {
                CloseDropDown(hwnd, false);
            } else {
                OpenDropDown(hwnd, true);
            }
            return 0;
        case WM_KEYDOWN:
            if (OnKeyDown(hwnd, c, static_cast<UINT>(wParam))) {
                return 0;
            }
            break;
        case WM_SYSKEYDOWN:
            // WM_SYSKEYDOWN also comes without Alt when no window has the focus, so the Alt bit is
            // tested too.
            if ((wParam == VK_DOWN || wParam == VK_UP) && (lParam & KF_ALTDOWN_LPARAM)) {
                ToggleDropDown(hwnd, *c);
                return 0;
            }
            break;
        case WM_CHAR:
            OnChar(hwnd, c, wParam);
            return 0;
        case WM_MOUSEWHEEL:
            OnWheel(hwnd, c, wParam);
            return 0;
        case WM_GETDLGCODE:
            // While the list is open it wants Enter and Escape for itself.
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (c->dropped ? DLGC_WANTMESSAGE : 0);
        case CB_SHOWDROPDOWN:
            if (wParam) {
                OpenDropDown(hwnd, false);
            } else {
                // Closing by message cancels: the hot item is not taken.
                CloseDropDown(hwnd, false);
            }
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return c->dropped ? TRUE : FALSE;
        case CB_GETDROPPEDCONTROLRECT: {
            auto* out = reinterpret_cast<RECT*>(lParam);
            if (out == nullptr) {
                return CB_ERR;
            }
            if (c->dropped && c->list != nullptr) {
                GetWindowRect(c->list, out);
            } else {
                // While the list is closed the answer is the combo box's own rectangle, in screen
                // coordinates like the list's.
                GetWindowRect(hwnd, out);
            }
            return CB_OKAY;
        }
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kv::wnd::controls
