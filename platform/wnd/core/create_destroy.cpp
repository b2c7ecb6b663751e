// Creating and destroying windows, with the platform's message order.
#include <algorithm>

#include "platform/draw/gdi.h"
#include "platform/wnd/core/create_params.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

constexpr int kDefaultX = 100;
constexpr int kDefaultY = 100;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// Uses the same "#number" form as class registration, so an atom finds its class here too. Null
// becomes an empty name, which RegisterClass refuses to register.
std::string ClassName(LPCTSTR name) {
    if (!name) {
        return {};
    }
    if (IS_INTRESOURCE(name)) {
        return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    }
    return name;
}

// WM_DESTROY goes to the parent before its children, while the tree still exists. The child list
// is copied because a handler may destroy or add windows, and alive is tested for those that went
// meanwhile.
void SendDestroyTree(Window* w) {
    Send(w, WM_DESTROY, 0, 0);
    std::vector<Window*> kids = w->children;
    for (Window* c : kids) {
        if (c->alive) {
            // Marked first, so a handler that calls DestroyWindow on this child gets FALSE instead
            // of starting a second teardown.
            c->destroying = true;
            SendDestroyTree(c);
        }
    }
}

void FreeTree(Window* w) {
    std::vector<Window*> kids = w->children;
    for (Window* c : kids) {
        if (c->alive) {
            FreeTree(c);
        }
    }
    Send(w, WM_NCDESTROY, 0, 0);
    KillTimersOf(w->hwnd);
    DestroySystemMenu(w);
    FreeDialogData(w);
    if (w->region) {
        DeleteObject(w->region);
        w->region = nullptr;
    }
    ForgetVisibleRegions(w);
    ClearPaintState(w);
    DestroyNative(w);
    if (w->parent) {
        std::erase(w->parent->children, w);
    }
    w->children.clear();
    RetireWindow(w);
}

void CenterWindow(Window* w, CreateParams::Center how) {
    RECT area{};
    if (how == CreateParams::Center::Parent && w->parent) {
        area = {0, 0, Width(w->parent->client), Height(w->parent->client)};
    } else if (how == CreateParams::Center::Parent && w->owner) {
        area = w->owner->rect;
    } else {
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    }
    int cx = Width(w->rect);
    int cy = Height(w->rect);
    // A 400 wide window in an area from 0 to 1000 lands at 300; one 1200 wide would land at -100,
    // which the clamp below moves to 0 for a top-level window.
    int x = area.left + (Width(area) - cx) / 2;
    int y = area.top + (Height(area) - cy) / 2;
    if (!w->parent) {
        // Keep a top-level window's corner on the screen.
        x = std::max<int>(x, area.left);
        y = std::max<int>(y, area.top);
    }
    w->rect = {x, y, x + cx, y + cy};
}

}  // namespace

HWND CreateWindowInternal(const CreateParams& p) {
    WindowClass* cls = FindClass(p.className);
    if (!cls) {
        return nullptr;
    }
    Window* parentW = FromHandle(p.parent);
    bool child = (p.style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
    if (child && !parentW) {
        return nullptr;
    }
    Window* w = NewWindow();
    w->cls = cls;
    w->proc = cls->proc;
    w->style = p.style & ~WS_VISIBLE;
    w->exStyle = p.exStyle;
    w->instance = p.instance;
    w->text = p.windowName;
    w->extra.assign(static_cast<size_t>(cls->wndExtra), 0);
    w->sizeOnFirstShow = p.sizeOnFirstShow;
    if (child) {
        w->parent = parentW;
        w->id = reinterpret_cast<UINT_PTR>(p.menu);
        parentW->children.push_back(w);
        LayoutChanged();
    } else {
        w->owner = parentW ? TopLevelOf(parentW) : nullptr;
        RegisterTopLevel(w);
    }

    int x = p.x, y = p.y, cx = p.cx, cy = p.cy;
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : kDefaultX;
        y = child ? 0 : kDefaultY;
    }
    if (cx == CW_USEDEFAULT) {
        cx = child ? 0 : kDefaultWidth;
        cy = child ? 0 : kDefaultHeight;
    }
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    w->rect = {x, y, x + cx, y + cy};
    w->client = {0, 0, cx, cy};

    CREATESTRUCT cs;
    cs.lpCreateParams = p.param;
    cs.hInstance = p.instance;
    cs.hMenu = p.menu;
    cs.hwndParent = p.parent;
    cs.cx = cx;
    cs.cy = cy;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(p.style);
    cs.lpszName = w->text.c_str();
    cs.lpszClass = cls->name.c_str();
    cs.dwExStyle = p.exStyle;

    HWND hwnd = w->hwnd;
    RunCreateHook(hwnd, &cs);
    if (!w->parent) {
        MINMAXINFO mmi;
        Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    }
    if (!Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (w->alive) {
            w->destroying = true;
            FreeTree(w);
        }
        return nullptr;
    }
    if (!w->alive) {
        return nullptr;
    }

    // The first WM_NCCALCSIZE also tells whether a top-level window draws its
    // own frame: if its answer keeps a frame inside the rectangle, the host
    // adds no decorations.
    RECT clientInParent = CalcClient(w, w->rect, w->rect, w->rect);
    if (!w->alive) {
        return nullptr;
    }
    RECT insets{clientInParent.left - w->rect.left, clientInParent.top - w->rect.top,
                w->rect.right - clientInParent.right, w->rect.bottom - clientInParent.bottom};
    if (p.sizeIsClient) {
        w->rect.right += insets.left + insets.right;
        w->rect.bottom += insets.top + insets.bottom;
        cs.cx = Width(w->rect);
        cs.cy = Height(w->rect);
    }
    w->client = {insets.left, insets.top, Width(w->rect) - insets.right,
                 Height(w->rect) - insets.bottom};
    if (p.center != CreateParams::Center::None) {
        CenterWindow(w, p.center);
        cs.x = w->rect.left;
        cs.y = w->rect.top;
    }
    LayoutChanged();
    if (!w->parent) {
        bool ownFrame = insets.left || insets.top || insets.right || insets.bottom;
        bool popup = (p.style & WS_POPUP) && (p.style & WS_CAPTION) != WS_CAPTION &&
                     (p.exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
        w->top = std::make_unique<TopLevelData>();
        w->top->kind = popup ? kv::host::WindowKind::Popup : kv::host::WindowKind::Normal;
        w->top->decorated = !popup && !ownFrame && (p.style & WS_CAPTION) == WS_CAPTION;
        w->top->restoreRect = w->rect;
        CreateNative(w);
    }

    if (Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (w->alive) {
            DestroyWindow(hwnd);
        }
        return nullptr;
    }
    if (!w->alive) {
        return nullptr;
    }
    POINT org{w->rect.left + w->client.left, w->rect.top + w->client.top};
    Send(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(w->client), Height(w->client)));
    Send(w, WM_MOVE, 0, MAKEPOINTLPARAM(org.x, org.y));
    if (!w->alive) {
        return nullptr;
    }
    InvalidateWhole(w);
    if (p.beforeShow) {
        p.beforeShow(hwnd, p.beforeShowContext);
        if (!FromHandle(hwnd)) {
            return nullptr;
        }
    }
    if ((p.style & WS_VISIBLE) && p.showIfVisible && w->alive) {
        ShowWindowInternal(w, SW_SHOW, false);
    }
    return w->alive ? hwnd : nullptr;
}

}  // namespace kv::wnd

using namespace kv::wnd;

HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param) {
    CreateParams p;
    p.exStyle = exStyle;
    p.className = ClassName(className);
    p.windowName = windowName ? windowName : "";
    p.style = style;
    p.x = x;
    p.y = y;
    p.cx = width;
    p.cy = height;
    p.parent = parent;
    p.menu = menuOrId;
    p.instance = instance;
    p.param = param;
    return CreateWindowInternal(p);
}

// Owned top-level windows go first, then the window is hidden, then WM_DESTROY runs down the tree
// and FreeTree runs up it. The destroying flag turns away nested calls for the same window made
// during these steps.
BOOL DestroyWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w || w->destroying) {
        return FALSE;
    }
    w->destroying = true;
    for (Window* top : TopLevelWindows()) {
        if (top->owner == w && top->alive) {
            DestroyWindow(top->hwnd);
        }
    }
    if (w->style & WS_VISIBLE) {
        SetWindowPosInternal(
            w, nullptr, 0, 0, 0, 0,
            SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!w->alive) {
        return TRUE;
    }
    ForgetWindowInput(w);
    SendDestroyTree(w);
    if (w->alive) {
        FreeTree(w);
    }
    return TRUE;
}
