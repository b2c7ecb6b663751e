// "Button": the push button, plain, default and owner-drawn, and the check box.
#include <algorithm>

#include "platform/wnd/controls/classic_look.h"
#include "platform/wnd/controls/control_procs.h"
#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/per_window.h"

namespace kv::wnd::controls {
namespace {

// mouseDown and spaceDown say that a press is under way, BST_PUSHED only how the button looks.
// Dragging off the button clears BST_PUSHED but leaves mouseDown set, so coming back pushes it
// again.
struct Button {
    UINT state = BST_UNCHECKED;  // BST_PUSHED, BST_FOCUS and the check bits
    bool mouseDown = false;      // a left press began on the button and still tracks
    bool spaceDown = false;      // the space bar is held on the focused button
    HFONT font = nullptr;
};

// One record for each window, made by the first message that reaches ButtonProc and erased at
// WM_NCDESTROY. Handlers hold a shared_ptr, so a record outlives a window destroyed halfway
// through a message.
PerWindow<Button> g_buttons;

// The type is a number in the low style bits, not a set of flags, so callers compare it with ==
// and do not test single bits.
DWORD ButtonType(HWND hwnd) {
    return StyleOf(hwnd) & BS_TYPEMASK;
}

// Translates the button's own BST_ bits into the ODS_ bits that a WM_DRAWITEM handler expects.
UINT OwnerDrawState(HWND hwnd, const Button& b) {
    UINT state = 0;
    if (b.state & BST_PUSHED) {
        state |= ODS_SELECTED;
    }
    if (b.state & BST_FOCUS) {
        state |= ODS_FOCUS;
    }
    if (!IsWindowEnabled(hwnd)) {
        state |= ODS_DISABLED;
    }
    return state;
}

// The parent does the drawing. The structure lives on this stack and the message is sent, not
// posted, so the pointer is good only until the parent returns. A button without a parent draws
// nothing.
void PaintOwnerDrawn(HWND hwnd, HDC dc, const Button& b) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr) {
        return;
    }
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemID = 0;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = OwnerDrawState(hwnd, b);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    GetClientRect(hwnd, &dis.rcItem);
    SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void PaintPushButton(HWND hwnd, HDC dc, const Button& b) {
    RECT client;
    GetClientRect(hwnd, &client);
    const bool pushed = (b.state & BST_PUSHED) != 0;
    RECT inside = DrawButtonFace(dc, client, ButtonType(hwnd) == BS_DEFPUSHBUTTON, pushed);

    HGDIOBJ oldFont = SelectObject(dc, FontOrDefault(b.font));
    RECT textRect = inside;
    // The caption moves one pixel down and right with the pushed face, while the focus rectangle
    // below stays where it was.
    if (pushed) {
        OffsetRect(&textRect, 1, 1);
    }
    std::string text = WindowTextOf(hwnd);
    DrawControlText(dc, text.c_str(), textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                    IsWindowEnabled(hwnd) != FALSE);
    SelectObject(dc, oldFont);

    if (b.state & BST_FOCUS) {
        RECT focus = inside;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}

bool IsCheckBox(HWND hwnd) {
    const DWORD type = ButtonType(hwnd);
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

// The box at the left, centred in the height, the text after it; the focus
// rectangle goes round the text. The ground is the parent's, as for a label.
void PaintCheckBox(HWND hwnd, HDC dc, const Button& b) {
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH ground = ParentColors(hwnd, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &client, ground);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    // Equal space above and below: a client height of 21 gives (21 - 13) / 2 = 4, so the box
    // covers rows 4 to 16.
    const int boxTop = client.top + (client.bottom - client.top - kCheckBoxSize) / 2;
    DrawCheckBox(dc, client.left, boxTop, (b.state & BST_CHECKED) != 0, (b.state & BST_PUSHED) != 0,
                 enabled);

    HGDIOBJ oldFont = SelectObject(dc, FontOrDefault(b.font));
    const std::string text = WindowTextOf(hwnd);
    RECT textRect{client.left + kCheckBoxSize + 4, client.top, client.right, client.bottom};
    RECT measured = textRect;
    // DT_CALCRECT draws nothing and only sets the rectangle to the text's size. That size centres
    // the text and shapes the focus rectangle; a text wider than the control is cut back to the
    // client's right edge.
    DrawText(dc, text.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
    const int height = measured.bottom - measured.top;
    measured.top = client.top + (client.bottom - client.top - height) / 2;
    measured.bottom = measured.top + height;
    measured.right = std::min(measured.right, client.right);
    SetBkMode(dc, TRANSPARENT);
    if (!enabled) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawText(dc, text.c_str(), -1, &measured, DT_SINGLELINE | DT_LEFT);
    SelectObject(dc, oldFont);
    if (b.state & BST_FOCUS) {
        RECT focus = measured;
        InflateRect(&focus, 1, 1);
        DrawFocusRect(dc, &focus);
    }
}

// An automatic check box turns itself over before the parent hears of the click.
void Clicked(HWND hwnd, Button& b) {
    if (ButtonType(hwnd) == BS_AUTOCHECKBOX) {
        // With the indeterminate bit cleared after the flip, an indeterminate box becomes checked:
        // 2 ^ 1 = 3, then 3 & ~2 = 1.
        b.state ^= BST_CHECKED;
        b.state &= ~BST_INDETERMINATE;
        InvalidateRect(hwnd, nullptr, FALSE);
    }
    // Comes last, because the parent may destroy the button while it handles the click.
    NotifyParent(hwnd, BN_CLICKED);
}

void Paint(HWND hwnd, HDC dc, const Button& b) {
    if (IsCheckBox(hwnd)) {
        PaintCheckBox(hwnd, dc, b);
    } else if (ButtonType(hwnd) == BS_OWNERDRAW) {
        PaintOwnerDrawn(hwnd, dc, b);
    } else {
        PaintPushButton(hwnd, dc, b);
    }
}

// Repaints only when the look changes, so mouse moves that stay inside the pressed button cost no
// painting.
void SetPushed(HWND hwnd, Button& b, bool pushed) {
    const UINT state = pushed ? (b.state | BST_PUSHED) : (b.state & ~BST_PUSHED);
    if (state != b.state) {
        b.state = state;
        RepaintNow(hwnd);
    }
}

bool PointInClient(HWND hwnd, POINT pt) {
    RECT client;
    GetClientRect(hwnd, &client);
    return PtInRect(&client, pt) != FALSE;
}

// Ends a press without a click: the capture went elsewhere, the focus left or
// the button was disabled.
void CancelPress(HWND hwnd, Button& b) {
    if (!b.mouseDown && !b.spaceDown) {
        return;
    }
    // Both flags go down before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED,
    // which enters this function again and must find no press left to cancel.
    b.mouseDown = false;
    b.spaceDown = false;
    SetPushed(hwnd, b, false);
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
}

void OnLButtonDown(HWND hwnd, const std::shared_ptr<Button>& b) {
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
    }
    // Taking the focus runs handlers of other windows, and one of them may have destroyed this
    // button.
    if (!IsWindow(hwnd)) {
        return;
    }
    // With the capture, the button hears of the moves and the release even when they happen
    // outside it.
    SetCapture(hwnd);
    b->mouseDown = true;
    SetPushed(hwnd, *b, true);
}

void OnLButtonUp(HWND hwnd, const std::shared_ptr<Button>& b, POINT pt) {
    if (!b->mouseDown) {
        return;
    }
    // Cleared before ReleaseCapture, so that the WM_CAPTURECHANGED it causes finds no press to
    // cancel. The place of the release decides the click, not the look the button had.
    b->mouseDown = false;
    const bool over = PointInClient(hwnd, pt);
    SetPushed(hwnd, *b, false);
    // The capture goes first, so that the loser's WM_CAPTURECHANGED comes before
    // the click reaches the parent.
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
    if (over && IsWindow(hwnd)) {
        Clicked(hwnd, *b);
    }
}

void OnSpaceUp(HWND hwnd, const std::shared_ptr<Button>& b) {
    if (!b->spaceDown) {
        return;
    }
    b->spaceDown = false;
    // Read before SetPushed clears it. If the pushed look was taken away while the bar was held,
    // as BM_SETSTATE can do, the release makes no click.
    const bool pushed = (b->state & BST_PUSHED) != 0;
    SetPushed(hwnd, *b, false);
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
    if (pushed && IsWindow(hwnd)) {
        Clicked(hwnd, *b);
    }
}

// Tells the dialog manager which buttons can carry the default frame as the focus moves. Check
// boxes fall to the default case and answer DLGC_BUTTON alone.
LRESULT DialogCode(HWND hwnd) {
    switch (ButtonType(hwnd)) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_OWNERDRAW:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        default:
            return DLGC_BUTTON;
    }
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before FindOrCreate, which would otherwise make a new record for a window that is
    // going away.
    if (message == WM_NCDESTROY) {
        g_buttons.Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    std::shared_ptr<Button> b = g_buttons.FindOrCreate(hwnd);
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the face covers the whole client area
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc != nullptr) {
                Paint(hwnd, dc, *b);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        // The caller supplies the device context in wParam, so there is no BeginPaint and no
        // update region to validate.
        case WM_PRINTCLIENT:
            Paint(hwnd, reinterpret_cast<HDC>(wParam), *b);
            return 0;
        case WM_SETFONT:
            b->font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) {
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(b->font);
        case WM_SETTEXT: {
            // DefWindowProc stores the new text first; the repaint then reads it back through
            // WindowTextOf.
            LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return result;
        }
        case WM_ENABLE:
            // A disabled button gets no mouse release, so a press under way has to end here.
            if (!wParam) {
                CancelPress(hwnd, *b);
            }
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
            b->state |= BST_FOCUS;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            b->state &= ~BST_FOCUS;
            CancelPress(hwnd, *b);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN:
        // The second press of a double click arrives as its own message. Treating it as a press
        // makes two quick clicks count as two.
        case WM_LBUTTONDBLCLK:
            OnLButtonDown(hwnd, b);
            return 0;
        case WM_MOUSEMOVE:
            // While the press lasts, the look follows the pointer: up outside the client area,
            // down again inside.
            if (b->mouseDown && GetCapture() == hwnd) {
                SetPushed(hwnd, *b, PointInClient(hwnd, MousePoint(lParam)));
            }
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(hwnd, b, MousePoint(lParam));
            return 0;
        case WM_CAPTURECHANGED:
            // lParam names the window that gains the capture; the button taking it again itself is
            // no loss.
            if (reinterpret_cast<HWND>(lParam) != hwnd) {
                CancelPress(hwnd, *b);
            }
            return 0;
        case WM_KEYDOWN:
            // Holding the bar repeats WM_KEYDOWN. The spaceDown test keeps the repeats from
            // starting a new press, and the mouseDown test keeps the bar out of a mouse press.
            if (wParam == VK_SPACE && !b->mouseDown && !b->spaceDown) {
                b->spaceDown = true;
                SetCapture(hwnd);
                SetPushed(hwnd, *b, true);
                return 0;
            }
            break;
        case WM_KEYUP:
            if (wParam == VK_SPACE) {
                OnSpaceUp(hwnd, b);
                return 0;
            }
            break;
        case WM_GETDLGCODE:
            return DialogCode(hwnd);
        case BM_GETSTATE:
            return static_cast<LRESULT>(b->state);
        case BM_SETSTATE:
            // Changes the look alone: no press begins, so a later mouse release makes no click.
            SetPushed(hwnd, *b, wParam != 0);
            return 0;
        case BM_GETCHECK:
            return static_cast<LRESULT>(b->state & (BST_CHECKED | BST_INDETERMINATE));
        case BM_SETCHECK:
            // Replaces only the check bits; the pushed and focus bits in the same word stay. The
            // parent is not notified.
            b->state = (b->state & ~(BST_CHECKED | BST_INDETERMINATE)) |
                       (static_cast<UINT>(wParam) & (BST_CHECKED | BST_INDETERMINATE));
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case BM_SETSTYLE: {
            const DWORD style = StyleOf(hwnd);
            // Takes only the type from wParam and keeps the other style bits, such as WS_VISIBLE.
            const DWORD changed =
                (style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
            if (changed != style) {
                SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(changed));
            }
            if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) {
                InvalidateRect(hwnd, nullptr, TRUE);
            }
            return 0;
        }
        case BM_CLICK:
            // Goes through the same messages as the mouse. Position 0 is the client's top-left
            // corner, so the release counts as over the button. The press may destroy the window,
            // hence the check in between.
            if (IsWindowEnabled(hwnd)) {
                SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
                if (IsWindow(hwnd)) {
                    SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
                }
            }
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kv::wnd::controls
