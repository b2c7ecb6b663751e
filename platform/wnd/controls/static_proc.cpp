// "Static": text labels and icons.
#include <cstdlib>

#include "platform/wnd/controls/control_procs.h"
#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/per_window.h"

namespace kv::wnd::controls {
namespace {

// The handles are borrowed: this control stores and returns them but destroys neither.
struct Static {
    HFONT font = nullptr;
    HICON icon = nullptr;
};

PerWindow<Static> g_statics;

// The masked bits form one number, not separate flags, so callers compare it by value.
DWORD StaticType(HWND hwnd) {
    return StyleOf(hwnd) & SS_TYPEMASK;
}

// Prefers the real pixel size of the image and falls back on the system's icon size when there is
// no image to ask.
SIZE IconSize(HICON icon) {
    if (const kv::draw::IconPixels* pixels = kv::draw::IconImage(icon)) {
        return SIZE{pixels->width, pixels->height};
    }
    return SIZE{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
}

// An icon static takes the size of its icon, as the platform's does.
void FitToIcon(HWND hwnd, HICON icon) {
    // With SS_CENTERIMAGE the window keeps its size, and Paint centres the icon in it instead.
    if (icon == nullptr || (StyleOf(hwnd) & SS_CENTERIMAGE) != 0) {
        return;
    }
    SIZE size = IconSize(icon);
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog code names the icon of an icon static in its text: "#128".
HICON IconNamedBy(HWND hwnd, LPCTSTR name) {
    // A name made from a resource number is not a readable address, so that test has to come
    // before name[0].
    if (name == nullptr || IS_INTRESOURCE(name) || name[0] == '\0') {
        return nullptr;
    }
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(hwnd, GWLP_HINSTANCE));
    if (name[0] == '#') {
        char* end = nullptr;
        long id = std::strtol(name + 1, &end, 10);
        // The whole rest of the text must be a number from 1 to 65535: "#128" gives 128, while
        // "#", "#12a" and "#70000" give no icon.
        if (end == name + 1 || *end != '\0' || id <= 0 || id > 0xFFFF) {
            return nullptr;
        }
        return LoadIcon(instance, MAKEINTRESOURCE(id));
    }
    return LoadIcon(instance, name);
}

// Translates the static's style into DrawText flags. The type picks alignment and wrapping first,
// since the style flags after it may override the wrapping.
UINT TextFormat(HWND hwnd) {
    const DWORD style = StyleOf(hwnd);
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            format |= DT_CENTER | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT | DT_WORDBREAK;
            break;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            format |= DT_SINGLELINE;
            break;
        default:
            format |= DT_LEFT | DT_WORDBREAK;
            break;
    }
    if (style & SS_CENTERIMAGE) {
        // DT_VCENTER works only together with DT_SINGLELINE, so word wrapping has to go.
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    }
    if (style & SS_NOPREFIX) {
        format |= DT_NOPREFIX;
    }
    return format;
}

// Hands the drawing to the parent with the same device context, so it lands in the paint or print
// under way. Without a parent nothing is drawn.
void PaintOwnerDrawn(HWND hwnd, HDC dc) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr) {
        return;
    }
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_STATIC;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED;
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    GetClientRect(hwnd, &dis.rcItem);
    SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Paint(HWND hwnd, HDC dc, const Static& s) {
    const DWORD type = StaticType(hwnd);
    // Tested before the fill, so for an owner-drawn static the background is the parent's job too.
    if (type == SS_OWNERDRAW) {
        PaintOwnerDrawn(hwnd, dc);
        return;
    }
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH brush = ParentColors(hwnd, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &client, brush);

    if (type == SS_ICON) {
        if (s.icon != nullptr) {
            int x = 0;
            int y = 0;
            if (StyleOf(hwnd) & SS_CENTERIMAGE) {
                SIZE size = IconSize(s.icon);
                x = (client.right - size.cx) / 2;
                y = (client.bottom - size.cy) / 2;
            }
            // Width and height 0 without DI_DEFAULTSIZE mean the icon's own size, which agrees
            // with the centring above.
            DrawIconEx(dc, x, y, s.icon, 0, 0, 0, nullptr, DI_NORMAL);
        }
        return;
    }
    // SS_LEFT, SS_CENTER and SS_RIGHT are the values 0 to 2, so the comparison lets them pass; the
    // two single-line types have higher values and are named separately.
    if (type > SS_RIGHT && type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP) {
        return;  // frames, rectangles and pictures are not drawn by this static
    }
    std::string text = WindowTextOf(hwnd);
    if (text.empty()) {
        return;
    }
    HGDIOBJ oldFont = SelectObject(dc, FontOrDefault(s.font));
    if (!IsWindowEnabled(hwnd)) {
        // Set after ParentColors, so that grey replaces a text colour the parent may have chosen.
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawText(dc, text.c_str(), -1, &client, TextFormat(hwnd));
    SelectObject(dc, oldFont);
}

}  // namespace

// Handles the messages of each "Static" window, with its state looked up by handle. WM_NCDESTROY
// is dealt with before the lookup, because FindOrCreate would otherwise make a new entry for a
// window that is going away.
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        g_statics.Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // Messages arrive before WM_CREATE, so the state is made on first use. Holding the shared
    // pointer keeps it alive if the parent destroys the window while handling a notification.
    std::shared_ptr<Static> s = g_statics.FindOrCreate(hwnd);
    switch (message) {
        case WM_CREATE: {
            if (StaticType(hwnd) == SS_ICON) {
                auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
                // At creation the window's name serves as the name of the icon; other types keep
                // it as their text.
                s->icon = IconNamedBy(hwnd, cs != nullptr ? cs->lpszName : nullptr);
                FitToIcon(hwnd, s->icon);
            }
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT fills with the parent's brush
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc != nullptr) {
                Paint(hwnd, dc, *s);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_PRINTCLIENT:
            // Draws the same content into the caller's device context, outside a BeginPaint and
            // EndPaint pair.
            Paint(hwnd, reinterpret_cast<HDC>(wParam), *s);
            return 0;
        case WM_SETFONT:
            s->font = reinterpret_cast<HFONT>(wParam);
            // The low word of lParam is the sender's request to redraw at once.
            if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) {
                InvalidateRect(hwnd, nullptr, TRUE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(s->font);
        case WM_SETTEXT: {
            // The default procedure stores the text first, since Paint reads it back from the
            // window. An icon static shows no text and needs no repaint.
            LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
            if (StaticType(hwnd) != SS_ICON) {
                InvalidateRect(hwnd, nullptr, TRUE);
            }
            return result;
        }
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case STM_SETICON: {
            // The previous icon goes back to the sender, who can then decide its fate.
            HICON old = s->icon;
            s->icon = reinterpret_cast<HICON>(wParam);
            FitToIcon(hwnd, s->icon);
            InvalidateRect(hwnd, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(old);
        }
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(s->icon);
        case WM_NCHITTEST:
            // Without SS_NOTIFY a label lets the mouse through to what lies under it.
            return (StyleOf(hwnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
        case WM_LBUTTONDOWN:
            // Clicks are reported to the parent only for a static that asked for them with
            // SS_NOTIFY.
            if (StyleOf(hwnd) & SS_NOTIFY) {
                NotifyParent(hwnd, STN_CLICKED);
            }
            return 0;
        case WM_LBUTTONDBLCLK:
            if (StyleOf(hwnd) & SS_NOTIFY) {
                NotifyParent(hwnd, STN_DBLCLK);
            }
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kv::wnd::controls
