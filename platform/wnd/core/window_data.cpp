// Window data (styles, ids, procedures, extra bytes, properties, text) and
// the window tree.
#include <algorithm>
#include <cstring>

#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

LRESULT CALLBACK_DesktopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Built on the first call, with the screen size of that moment, and kept from then on. It is not
// registered as a top-level, so TopLevelWindows does not list it.
Window* Desktop() {
    static Window* desktop = [] {
        // Static because the window keeps a pointer to it.
        static WindowClass cls;
        cls.name = "#32769";
        cls.proc = CALLBACK_DesktopProc;
        Window* w = NewWindow();
        w->cls = &cls;
        w->proc = cls.proc;
        w->style = WS_VISIBLE | WS_POPUP | WS_CLIPCHILDREN;
        int cx = GetSystemMetrics(SM_CXSCREEN);
        int cy = GetSystemMetrics(SM_CYSCREEN);
        w->rect = {0, 0, cx, cy};
        w->client = w->rect;
        return w;
    }();
    return desktop;
}

// Reads a LONG or LONG_PTR from the extra bytes; a read that does not fit whole gives 0. With 8
// extra bytes, a 4-byte read at index 4 fits (4 + 4 = 8), while one at index 5 does not. The bytes
// are copied because the index need not be aligned.
LONG_PTR ReadExtra(const Window* w, int index, size_t size) {
    if (index < 0 || static_cast<size_t>(index) + size > w->extra.size()) {
        return 0;
    }
    if (size == sizeof(LONG)) {
        LONG v = 0;
        std::memcpy(&v, w->extra.data() + index, sizeof(v));
        return v;
    }
    LONG_PTR v = 0;
    std::memcpy(&v, w->extra.data() + index, sizeof(v));
    return v;
}

// Keeps the same bounds as ReadExtra; a write that does not fit is dropped without a sign to the
// caller.
void WriteExtra(Window* w, int index, LONG_PTR value, size_t size) {
    if (index < 0 || static_cast<size_t>(index) + size > w->extra.size()) {
        return;
    }
    if (size == sizeof(LONG)) {
        LONG v = static_cast<LONG>(value);
        std::memcpy(w->extra.data() + index, &v, sizeof(v));
    } else {
        std::memcpy(w->extra.data() + index, &value, sizeof(value));
    }
}

// Asks before the change and tells after it. The WM_STYLECHANGING handler gets a pointer to ss and
// may alter styleNew, so the value stored is the one in ss, not the one passed in.
void ChangeStyle(Window* w, int which, DWORD value) {
    STYLESTRUCT ss;
    ss.styleOld = which == GWL_STYLE ? w->style : w->exStyle;
    ss.styleNew = value;
    Send(w, WM_STYLECHANGING, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(&ss));
    // The handler may have destroyed the window. The object outlives its retirement, so the flag
    // can still be read.
    if (!w->alive) {
        return;
    }
    if (which == GWL_STYLE) {
        w->style = ss.styleNew;
        // The style holds WS_VISIBLE among others, so what shows on the surface may differ now; an
        // extended style change leaves the count as it is.
        LayoutChanged();
    } else {
        w->exStyle = ss.styleNew;
    }
    SyncNativeFunctions(w);
    Send(w, WM_STYLECHANGED, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(&ss));
}

// Known indexes name fields of the window; the rest are offsets into its extra bytes. An unknown
// handle gives 0, which a caller cannot tell from a stored 0.
LONG_PTR GetLong(HWND hwnd, int index, size_t size) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return 0;
    }
    switch (index) {
        case GWL_STYLE:
            // Goes through LONG so that the sign is extended: a style with its top bit set reads
            // as the same negative number through both the LONG and the LONG_PTR calls.
            return static_cast<LONG>(w->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(w->exStyle);
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWLP_ID:
            return static_cast<LONG_PTR>(w->id);
        case GWLP_USERDATA:
            return w->userData;
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w->instance);
        case GWLP_HWNDPARENT:
            // The owner counts here whatever the style, whereas GetParent names an owner only for
            // WS_POPUP windows.
            return reinterpret_cast<LONG_PTR>(w->parent  ? w->parent->hwnd
                                              : w->owner ? w->owner->hwnd
                                                         : nullptr);
        default:
            return ReadExtra(w, index, size);
    }
}

LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, size_t size) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return 0;
    }
    // Read before the change, because the style messages can run code that destroys the window,
    // and its handle would then be unknown.
    LONG_PTR old = GetLong(hwnd, index, size);
    switch (index) {
        case GWL_STYLE:
        case GWL_EXSTYLE:
            ChangeStyle(w, index, static_cast<DWORD>(value));
            break;
        case GWLP_WNDPROC:
            w->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GWLP_ID:
            w->id = static_cast<UINT_PTR>(value);
            break;
        case GWLP_USERDATA:
            w->userData = value;
            break;
        case GWLP_HINSTANCE:
            w->instance = reinterpret_cast<HINSTANCE>(value);
            break;
        case GWLP_HWNDPARENT:
            // Sets the owner of a top-level window only; a child is left as it is and moves
            // through SetParent. An owner given as a control is replaced by its top-level, and a
            // null or unknown handle clears the owner.
            if (!w->parent) {
                Window* o = FromHandle(reinterpret_cast<HWND>(value));
                w->owner = o ? TopLevelOf(o) : nullptr;
            }
            break;
        default:
            WriteExtra(w, index, value, size);
            break;
    }
    return old;
}

}  // namespace

}  // namespace kv::wnd

using namespace kv::wnd;

LONG GetWindowLong(HWND hwnd, int index) {
    return static_cast<LONG>(GetLong(hwnd, index, sizeof(LONG)));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetLong(hwnd, index, value, sizeof(LONG)));
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    return GetLong(hwnd, index, sizeof(LONG_PTR));
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    return SetLong(hwnd, index, value, sizeof(LONG_PTR));
}

int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) {
        return 0;
    }
    // Leaves an empty string for the caller if the WM_GETTEXT handler writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowText(HWND hwnd, LPCTSTR text) {
    if (!FromHandle(hwnd)) {
        return FALSE;
    }
    // A null text is sent as an empty string, so handlers of WM_SETTEXT get a real pointer.
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                        : FALSE;
}

BOOL IsWindow(HWND hwnd) {
    return FromHandle(hwnd) ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* p = FromHandle(parent);
    Window* w = FromHandle(hwnd);
    // A window is not its own child here, unlike in IsDescendant, which also accepts equality.
    if (!p || !w || p == w) {
        return FALSE;
    }
    for (Window* a = w->parent; a; a = a->parent) {
        if (a == p) {
            return TRUE;
        }
    }
    return FALSE;
}

HWND GetParent(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return nullptr;
    }
    if (w->parent) {
        return w->parent->hwnd;
    }
    // A popup's "parent" is its owner, as the platform answers.
    if ((w->style & WS_POPUP) && w->owner) {
        return w->owner->hwnd;
    }
    return nullptr;
}

HWND SetParent(HWND hwnd, HWND newParent) {
    Window* w = FromHandle(hwnd);
    Window* p = FromHandle(newParent);
    // Only a window that already has a parent can move, and only to a real window. The
    // IsDescendant test also covers p == w and keeps the parent links free of loops, on which
    // walks such as TopLevelOf would never end.
    if (!w || !w->parent || !p || IsDescendant(w, p)) {
        return nullptr;
    }
    Window* old = w->parent;
    if (w->style & WS_VISIBLE) {
        // The rectangle is in the old parent's client coordinates, so the area left behind is
        // exposed there.
        ExposeArea(old, w->rect);
    }
    std::erase(old->children, w);
    w->parent = p;
    // The front of the list is the top of the z-order. The rectangle is not converted, so the
    // window keeps its coordinates relative to the new parent.
    p->children.insert(p->children.begin(), w);
    LayoutChanged();
    InvalidateWhole(w);
    return old->hwnd;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return nullptr;
    }
    if (cmd == GW_CHILD) {
        return w->children.empty() ? nullptr : w->children.front()->hwnd;
    }
    if (cmd == GW_OWNER) {
        return w->owner ? w->owner->hwnd : nullptr;
    }
    // Children come topmost first, but top-levels come in creation order, so first, last, next and
    // previous mean different things for the two.
    std::vector<Window*> sibs = w->parent ? w->parent->children : TopLevelWindows();
    auto it = std::find(sibs.begin(), sibs.end(), w);
    // The desktop window ends here, since it has no parent and is not in the top-level list.
    if (it == sibs.end()) {
        return nullptr;
    }
    switch (cmd) {
        case GW_HWNDFIRST:
            return sibs.front()->hwnd;
        case GW_HWNDLAST:
            return sibs.back()->hwnd;
        case GW_HWNDNEXT:
            return it + 1 == sibs.end() ? nullptr : (*(it + 1))->hwnd;
        case GW_HWNDPREV:
            return it == sibs.begin() ? nullptr : (*(it - 1))->hwnd;
        default:
            return nullptr;
    }
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return nullptr;
    }
    switch (flags) {
        case GA_PARENT:
            // An owned top-level answers the desktop, not its owner.
            return w->parent ? w->parent->hwnd : GetDesktopWindow();
        case GA_ROOT:
            return TopLevelOf(w)->hwnd;
        case GA_ROOTOWNER: {
            Window* r = TopLevelOf(w);
            while (r->owner) {
                r = r->owner;
            }
            return r->hwnd;
        }
        default:
            return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) {
    if (!hwnd) {
        auto tops = TopLevelWindows();
        // The list is in creation order, so this is the latest registered top-level, not
        // necessarily the one in front.
        return tops.empty() ? nullptr : tops.back()->hwnd;
    }
    return GetWindow(hwnd, GW_CHILD);
}

HWND GetDesktopWindow() {
    return Desktop()->hwnd;
}

namespace {
// Visits each child before that child's own children, and a false from the callback ends the walk
// at all levels. It goes over a copy because the callback may create, destroy or reorder windows;
// those destroyed meanwhile are skipped by their alive flag.
bool EnumTree(Window* w, WNDENUMPROC proc, LPARAM lParam) {
    std::vector<Window*> kids = w->children;
    for (Window* c : kids) {
        if (!c->alive) {
            continue;
        }
        if (!proc(c->hwnd, lParam)) {
            return false;
        }
        if (!EnumTree(c, proc, lParam)) {
            return false;
        }
    }
    return true;
}
}  // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    Window* p = FromHandle(parent);
    if (!p || !proc) {
        return FALSE;
    }
    return EnumTree(p, proc, lParam) ? TRUE : FALSE;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    // The id of a window without a parent is not reported as a control id.
    return w && w->parent ? static_cast<int>(w->id) : 0;
}

HWND GetDlgItem(HWND dlg, int id) {
    Window* d = FromHandle(dlg);
    if (!d) {
        return nullptr;
    }
    // Looks at direct children only. When several share an id, the topmost wins.
    for (Window* c : d->children) {
        if (static_cast<int>(c->id) == id) {
            return c->hwnd;
        }
    }
    return nullptr;
}
