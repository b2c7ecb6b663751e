#include "platform/wnd/controls/message_box.h"

#include <algorithm>
#include <string>

#include "platform/draw/gdi.h"
#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/per_window.h"
#include "platform/wnd/user.h"

namespace kv::wnd::controls {
namespace {

constexpr int kTextId = 0xFFFF;
// Ties the owner-drawn item in the template to its placing in LayOut and its drawing in
// WM_DRAWITEM.
constexpr int kIconId = 0x0014;
// These sizes are pixels, not dialog units. The figures in DrawWarningSign assume an icon square
// of 32.
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kMaxTextWidth = 400;
constexpr int kMinTextWidth = 60;

struct Box {
    bool warningIcon = false;
};

PerWindow<Box> g_boxes;

// Draws in a square of kIconSize centred in rc, so the offsets below stay valid if the item is
// larger than the icon.
void DrawWarningSign(HDC dc, const RECT& rc) {
    const int x = rc.left + (rc.right - rc.left - kIconSize) / 2;
    const int y = rc.top + (rc.bottom - rc.top - kIconSize) / 2;
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldBrush = SelectObject(dc, yellow);
    HGDIOBJ oldPen = SelectObject(dc, black);
    POINT triangle[3] = {{x + 16, y + 1}, {x + 31, y + 29}, {x + 1, y + 29}};
    Polygon(dc, triangle, 3);
    // The old objects go back first, because a brush or pen must not be deleted while it is
    // selected into a device context.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(black);
    DeleteObject(yellow);

    HBRUSH mark = CreateSolidBrush(RGB(0, 0, 0));
    // FillRect leaves out the right and bottom edges, so the stroke is 3 pixels wide and 11 high,
    // and the dot 3 by 3.
    RECT stroke{x + 15, y + 10, x + 18, y + 21};
    RECT dot{x + 15, y + 23, x + 18, y + 26};
    FillRect(dc, &stroke, mark);
    FillRect(dc, &dot, mark);
    DeleteObject(mark);
}

// DT_CALCRECT draws nothing but fits rc to the text, wrapped at kMaxTextWidth. Without a device
// context rc keeps its starting values, giving the full width and height 0.
SIZE MeasureText(HWND dlg, const std::string& text) {
    RECT rc{0, 0, kMaxTextWidth, 0};
    HDC dc = GetDC(dlg);
    if (dc != nullptr) {
        auto font = reinterpret_cast<HFONT>(SendMessage(dlg, WM_GETFONT, 0, 0));
        HGDIOBJ old = SelectObject(dc, FontOrDefault(font));
        // DT_NOPREFIX matches the SS_NOPREFIX of the text item, so an ampersand is measured as a
        // character that shows.
        DrawText(dc, text.c_str(), -1, &rc,
                 DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(dlg, dc);
    }
    return SIZE{std::max<LONG>(rc.right - rc.left, kMinTextWidth), rc.bottom - rc.top};
}

void CentreOver(HWND dlg, HWND owner) {
    RECT box;
    GetWindowRect(dlg, &box);
    const RECT area = WorkArea();
    // A missing, hidden or minimised owner has no useful position, so the box is then centred in
    // the work area.
    RECT over = area;
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner)) {
        GetWindowRect(owner, &over);
    }
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    int x = over.left + (over.right - over.left - w) / 2;
    int y = over.top + (over.bottom - over.top - h) / 2;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A box wider than the work area therefore starts at its left edge, and the next
    // line does the same for the top.
    x = std::clamp<int>(x, area.left, std::max<int>(area.left, area.right - w));
    y = std::clamp<int>(y, area.top, std::max<int>(area.top, area.bottom - h));
    SetWindowPos(dlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box is laid out in pixels once its font is known.
void LayOut(HWND dlg, const Box& box) {
    const SIZE text = MeasureText(dlg, WindowTextOf(GetDlgItem(dlg, kTextId)));
    // The button is given in dialog units and converted by MapDialogRect, so it grows with the
    // dialog's font.
    RECT button{0, 0, 50, 14};
    MapDialogRect(dlg, &button);
    const int buttonW = button.right - button.left;
    const int buttonH = button.bottom - button.top;

    // With the icon the text starts at 12 + 32 + 12 = 56, otherwise at 12. A text of 200 by 16
    // beside the icon gives a client width of 268, the text at y 20 and the button at y 56.
    const int textLeft = kMargin + (box.warningIcon ? kIconSize + kMargin : 0);
    const int contentH = std::max<int>(text.cy, box.warningIcon ? kIconSize : 0);
    const int width = std::max<int>(textLeft + text.cx + kMargin, buttonW + 2 * kMargin);
    const int buttonTop = kMargin + contentH + kMargin;
    const int height = buttonTop + buttonH + kMargin;

    // The template holds this item only for a warning, so its absence is normal.
    if (HWND icon = GetDlgItem(dlg, kIconId)) {
        MoveWindow(icon, kMargin, kMargin, kIconSize, kIconSize, FALSE);
    }
    MoveWindow(GetDlgItem(dlg, kTextId), textLeft, kMargin + (contentH - text.cy) / 2, text.cx,
               text.cy, FALSE);
    MoveWindow(GetDlgItem(dlg, IDOK), (width - buttonW) / 2, buttonTop, buttonW, buttonH, FALSE);

    // Width and height so far describe the client area; the caption and borders are added
    // according to the window's own styles.
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, StyleOf(dlg), FALSE,
                       static_cast<DWORD>(GetWindowLong(dlg, GWL_EXSTYLE)));
    SetWindowPos(dlg, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR BoxProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // The pointer leads to a local of MessageBox; the copy gives later messages state that
            // belongs to this dialog.
            auto* box = reinterpret_cast<const Box*>(lParam);
            *g_boxes.FindOrCreate(dlg) = box != nullptr ? *box : Box{};
            // The layout must come before the centring, which reads the window's final size.
            LayOut(dlg, *g_boxes.Find(dlg));
            CentreOver(dlg, GetWindow(dlg, GW_OWNER));
            return TRUE;
        }
        case WM_DRAWITEM: {
            auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            std::shared_ptr<Box> box = g_boxes.Find(dlg);
            if (dis != nullptr && dis->CtlID == kIconId && box && box->warningIcon) {
                // The static does not fill its background when it is owner-drawn, so that has to
                // be done here before the sign.
                FillRect(dis->hDC, &dis->rcItem,
                         ParentColors(dis->hwndItem, dis->hDC, WM_CTLCOLORSTATIC));
                DrawWarningSign(dis->hDC, dis->rcItem);
                return TRUE;
            }
            return FALSE;
        }
        case WM_COMMAND:
            // With only an OK button, Escape and the close box answer OK as well.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dlg, IDOK);
                return TRUE;
            }
            return FALSE;
        case WM_NCDESTROY:
            g_boxes.Erase(dlg);
            return FALSE;
        default:
            return FALSE;
    }
}

kv::res::DialogItemTemplate Item(int id, const char* className, std::string text, DWORD style) {
    kv::res::DialogItemTemplate item;
    item.id = id;
    item.className = className;
    item.text = std::move(text);
    item.style = WS_CHILD | WS_VISIBLE | style;
    return item;
}

kv::res::DialogTemplate BoxTemplate(const std::string& text, const std::string& caption,
                                    bool warningIcon) {
    kv::res::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.exStyle = WS_EX_DLGMODALFRAME;
    // A placeholder in dialog units; LayOut sets the real size before the box is centred.
    t.cx = 120;
    t.cy = 50;
    t.caption = caption;
    t.fontFace = "宋体";
    t.pointSize = 9;
    if (warningIcon) {
        t.items.push_back(Item(kIconId, "Static", "", SS_OWNERDRAW));
    }
    t.items.push_back(Item(kTextId, "Static", text, SS_LEFT | SS_NOPREFIX | WS_GROUP));
    t.items.push_back(Item(IDOK, "Button", "确定", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP));
    return t;
}

}  // namespace
}  // namespace kv::wnd::controls

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type) {
    using namespace kv::wnd::controls;
    const UINT icon = type & MB_ICONMASK;
    Box box;
    box.warningIcon = icon == MB_ICONEXCLAMATION;
    kv::res::DialogTemplate t = BoxTemplate(text != nullptr ? text : "",
                                            caption != nullptr ? caption : "错误", box.warningIcon);
    if (owner == nullptr) {
        owner = GetActiveWindow();
    }
    if (icon != 0) {
        MessageBeep(icon);
    }
    INT_PTR result =
        DialogBoxIndirectParam(nullptr, &t, owner, BoxProc, reinterpret_cast<LPARAM>(&box));
    return result == IDOK ? IDOK : 0;
}
