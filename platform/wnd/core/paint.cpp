// Invalidation, the paint messages and window device contexts. Every
// top-level window has one backing surface; windows draw straight into it,
// clipped to what of them is visible, and the damaged part is presented to
// the host in one copy once painting is done.
#include <map>

#include "platform/draw/gdi.h"
#include "platform/wnd/core/region_util.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

RECT OnSurface(const Window* w, bool clientOnly) {
    if (clientOnly) {
        POINT o = ClientOriginOnSurface(w);
        return {o.x, o.y, o.x + Width(w->client), o.y + Height(w->client)};
    }
    POINT o = WindowOriginOnSurface(w);
    return {o.x, o.y, o.x + Width(w->rect), o.y + Height(w->rect)};
}

// The window's own shape on the surface: its rectangle cut by its region.
HRGN ShapeOnSurface(const Window* w) {
    RECT r = OnSurface(w, false);
    HRGN rgn = RectRgn(r);
    if (w->region) {
        // The window's region is kept relative to its corner, so a copy is shifted and the
        // original stays as it is. The caller must delete the returned region.
        HRGN shaped = CopyOf(w->region);
        OffsetRgn(shaped, r.left, r.top);
        Combine(rgn, shaped, RGN_AND);
        DeleteObject(shaped);
    }
    return rgn;
}

void Subtract(HRGN rgn, const Window* w) {
    HRGN s = ShapeOnSurface(w);
    Combine(rgn, s, RGN_DIFF);
    DeleteObject(s);
}

// Each of the three is enough: internalPaint asks for WM_PAINT even with nothing to update.
bool NeedsPaint(const Window* w) {
    return w->frameDirty || w->internalPaint || (w->update && !IsEmptyRgn(w->update));
}

// Parents come before their children, and children from the back of the stack to the front. A
// hidden window ends the search of its whole subtree, but one the filter refuses is still searched
// below.
Window* FindInTree(Window* w, Window* filter) {
    if (!(w->style & WS_VISIBLE)) {
        return nullptr;
    }
    if (NeedsPaint(w) && (!filter || IsDescendant(filter, w))) {
        return w;
    }
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        if (Window* found = FindInTree(*it, filter)) {
            return found;
        }
    }
    return nullptr;
}

// Sends WM_PAINT straight away, past the queue, to this window and then its children. The handler
// may destroy the window, so alive is checked again before going on.
void PaintNow(Window* w, bool children) {
    if (!w->alive || !IsReallyVisible(w)) {
        return;
    }
    if (NeedsPaint(w)) {
        MSG m{};
        m.hwnd = w->hwnd;
        m.message = WM_PAINT;
        ++S().paintDepth;
        DispatchMessage(&m);
        --S().paintDepth;
    }
    if (!children || !w->alive) {
        return;
    }
    // A copy, because a paint handler may add, remove or restack children during the loop.
    std::vector<Window*> kids = w->children;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if ((*it)->alive) {
            PaintNow(*it, true);
        }
    }
}

void Validate(Window* w, HRGN rgnClient, const RECT* rcClient, bool children) {
    if (!w->update) {
        return;
    }
    // No region and no rectangle means all of it, which also drops the erase and internal paint
    // requests. A partial validation leaves those set.
    if (!rgnClient && !rcClient) {
        DeleteObject(w->update);
        w->update = nullptr;
        w->erase = false;
        w->internalPaint = false;
    } else if (rgnClient) {
        Combine(w->update, rgnClient, RGN_DIFF);
    } else {
        CombineRect(w->update, *rcClient, RGN_DIFF);
    }
    (void)children;
}

// Surface DCs handed out by GetDC and GetWindowDC, so ReleaseDC can present.
std::map<HDC, HWND>& WindowDCs() {
    static std::map<HDC, HWND> dcs;
    return dcs;
}

HDC MakeWindowDC(Window* w, bool clientOnly, HRGN extraClipOnSurface) {
    Window* top = TopLevelOf(w);
    if (!top->top || !top->top->surface) {
        return nullptr;
    }
    HRGN clip = VisibleRegionOnSurface(w, clientOnly);
    if (!clip) {
        clip = EmptyRgn();
    }
    if (extraClipOnSurface) {
        Combine(clip, extraClipOnSurface, RGN_AND);
    }
    RECT r = OnSurface(w, clientOnly);
    HDC dc = kv::draw::CreateSurfaceDC(top->top->surface, POINT{r.left, r.top}, clip);
    DeleteObject(clip);
    return dc;
}

// What of the window shows on its top level's surface: its shape, cut to
// every ancestor's client area and shape, less the visible windows above it
// and its own visible children.
HRGN ComputeVisibleRegion(Window* w, bool clientOnly) {
    HRGN rgn = ShapeOnSurface(w);
    if (clientOnly) {
        CombineRect(rgn, OnSurface(w, true), RGN_AND);
    }
    for (Window *a = w, *p = w->parent; p; a = p, p = p->parent) {
        CombineRect(rgn, OnSurface(p, true), RGN_AND);
        HRGN ps = ShapeOnSurface(p);
        Combine(rgn, ps, RGN_AND);
        DeleteObject(ps);
        for (Window* s : p->children) {
            if (s == a) {
                break;
            }
            if (s->style & WS_VISIBLE) {
                Subtract(rgn, s);
            }
        }
    }
    for (Window* c : w->children) {
        if (c->style & WS_VISIBLE) {
            Subtract(rgn, c);
        }
    }
    if (IsEmptyRgn(rgn)) {
        DeleteObject(rgn);
        return nullptr;
    }
    return rgn;
}

}  // namespace

// Every paint and window DC asks for it, and it only changes with the layout:
// each window keeps its answers until the layout count moves on.
HRGN VisibleRegionOnSurface(Window* w, bool clientOnly) {
    if (!w || !w->alive || !IsReallyVisible(w)) {
        return nullptr;
    }
    Window* top = TopLevelOf(w);
    if (!top->top || !top->top->surface || (top->style & WS_MINIMIZE)) {
        return nullptr;
    }
    Window::VisibleOnSurface& kept = w->visible[clientOnly ? 1 : 0];
    if (kept.layout != LayoutCount()) {
        if (kept.rgn) {
            DeleteObject(kept.rgn);
        }
        kept.rgn = ComputeVisibleRegion(w, clientOnly);
        kept.layout = LayoutCount();
    }
    return kept.rgn ? CopyOf(kept.rgn) : nullptr;
}

void ForgetVisibleRegions(Window* w) {
    for (Window::VisibleOnSurface& kept : w->visible) {
        if (kept.rgn) {
            DeleteObject(kept.rgn);
        }
        kept = {};
    }
}

// rgnClient wins over rcClient, and with neither the whole client area is meant. A window that
// cannot be seen records nothing; SetWindowPosInternal invalidates it whole when it is shown. The
// caller keeps its region, as only a copy is changed.
void InvalidateClient(Window* w, HRGN rgnClient, const RECT* rcClient, UINT flags) {
    if (!w || !w->alive || !IsReallyVisible(w)) {
        return;
    }
    RECT client{0, 0, Width(w->client), Height(w->client)};
    HRGN r = rgnClient ? CopyOf(rgnClient) : RectRgn(rcClient ? *rcClient : client);
    CombineRect(r, client, RGN_AND);
    if (flags & RDW_FRAME) {
        w->frameDirty = true;
    }
    if (!IsEmptyRgn(r)) {
        if (!w->update) {
            w->update = EmptyRgn();
        }
        Combine(w->update, r, RGN_OR);
        if (flags & RDW_ERASE) {
            w->erase = true;
        }
        if (flags & RDW_ALLCHILDREN) {
            for (Window* c : w->children) {
                if (!(c->style & WS_VISIBLE)) {
                    continue;
                }
                HRGN cr = CopyOf(r);
                // Moves the region from this client area into the child's: with the child at 10
                // and its client area 2 further in, x 30 becomes 18.
                OffsetRgn(cr, -(c->rect.left + c->client.left), -(c->rect.top + c->client.top));
                HRGN wr = RectRgn(c->rect);
                Combine(wr, r, RGN_AND);
                if (!IsEmptyRgn(wr)) {
                    c->frameDirty = true;
                }
                DeleteObject(wr);
                InvalidateClient(c, cr, nullptr, flags);
                DeleteObject(cr);
            }
        }
    }
    DeleteObject(r);
}

void InvalidateWhole(Window* w) {
    if (!w || !w->alive) {
        return;
    }
    if (!IsReallyVisible(w)) {
        return;
    }
    InvalidateClient(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    for (Window* c : w->children) {
        if (c->style & WS_VISIBLE) {
            InvalidateWhole(c);
        }
    }
}

void ExposeArea(Window* parent, const RECT& rectInParentClient) {
    InvalidateClient(parent, nullptr, &rectInParentClient,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

Window* FindWindowNeedingPaint(HWND filter) {
    Window* f = FromHandle(filter);
    for (Window* t : TopLevelWindows()) {
        if (!t->alive || (t->style & WS_MINIMIZE)) {
            continue;
        }
        if (Window* w = FindInTree(t, f)) {
            return w;
        }
    }
    return nullptr;
}

void ClearPaintState(Window* w) {
    if (w->update) {
        DeleteObject(w->update);
        w->update = nullptr;
    }
    w->erase = false;
    w->frameDirty = false;
    w->internalPaint = false;
}

void PresentTopLevel(Window* top) {
    if (!top || !top->alive || !top->top || !top->top->surface) {
        return;
    }
    RECT d = top->top->surface->TakeDamage();
    if (IsRectEmpty(&d)) {
        return;
    }
    if (top->top->native) {
        top->top->native->Present(*top->top->surface, d);
    }
}

void PresentAll() {
    for (Window* t : TopLevelWindows()) {
        PresentTopLevel(t);
    }
}

// Reads the new size from top->rect, so that must be set first. A zero width or height becomes 1
// for the surface only.
void ResizeSurface(Window* top) {
    if (!top->top || !top->top->surface) {
        return;
    }
    top->top->surface->Resize(std::max(Width(top->rect), 1), std::max(Height(top->rect), 1));
    InvalidateWhole(top);
}

}  // namespace kv::wnd

using namespace kv::wnd;

// A null rect means the whole client area. Passing FALSE for erase does not take back an earlier
// request to erase, which stays pending.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    InvalidateClient(w, nullptr, rect, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    InvalidateClient(w, rgn, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    Validate(w, nullptr, rect, false);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    if (flags & RDW_INVALIDATE) {
        InvalidateClient(w, rgn, rect, flags);
    }
    if (flags & RDW_INTERNALPAINT) {
        w->internalPaint = true;
    }
    if (flags & RDW_VALIDATE) {
        Validate(w, rgn, rect, (flags & RDW_ALLCHILDREN) != 0);
        if (flags & RDW_NOFRAME) {
            w->frameDirty = false;
        }
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        PaintNow(w, !(flags & RDW_NOCHILDREN));
        // Inside a paint handler, presenting is left to the code that started the painting, so
        // half-drawn content does not appear.
        if (S().paintDepth == 0) {
            PresentTopLevel(TopLevelOf(w));
        }
    }
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    PaintNow(w, true);
    if (S().paintDepth == 0 && w->alive) {
        PresentTopLevel(TopLevelOf(w));
    }
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    Window* w = FromHandle(hwnd);
    if (!w || !ps) {
        return nullptr;
    }
    // The flag is cleared before the send, so a handler that calls BeginPaint does not send
    // WM_NCPAINT again. The handler may also destroy the window, which ends the painting here.
    if (w->frameDirty) {
        w->frameDirty = false;
        Send(w, WM_NCPAINT, 1, 0);
        if (!w->alive) {
            return nullptr;
        }
    }
    // This call takes over the region and leaves the window with none, so from here on it counts
    // as up to date. The region is freed below once the DC has its clip.
    HRGN update = w->update ? w->update : EmptyRgn();
    w->update = nullptr;
    bool erase = w->erase;
    w->erase = false;
    w->internalPaint = false;
    RECT client{0, 0, Width(w->client), Height(w->client)};
    CombineRect(update, client, RGN_AND);
    *ps = PAINTSTRUCT{};
    GetRgnBox(update, &ps->rcPaint);
    POINT o = ClientOriginOnSurface(w);
    HRGN onSurface = CopyOf(update);
    OffsetRgn(onSurface, o.x, o.y);
    HDC dc = MakeWindowDC(w, true, onSurface);
    DeleteObject(onSurface);
    DeleteObject(update);
    ps->hdc = dc;
    ps->fErase = FALSE;
    if (erase && dc) {
        // fErase tells the program to erase by itself when WM_ERASEBKGND returned 0.
        ps->fErase = Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    }
    return dc;
}

// Only frees the DC. The drawing reaches the host later, when the message loop runs idle or an
// outermost UpdateWindow or RedrawWindow presents.
BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc) {
        DeleteDC(ps->hdc);
    }
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    if (!hwnd || hwnd == GetDesktopWindow()) {
        return kv::draw::CreateScreenDC();
    }
    Window* w = FromHandle(hwnd);
    if (!w) {
        return nullptr;
    }
    HDC dc = MakeWindowDC(w, true, nullptr);
    if (dc) {
        WindowDCs()[dc] = hwnd;
    }
    return dc;
}

HDC GetWindowDC(HWND hwnd) {
    if (!hwnd || hwnd == GetDesktopWindow()) {
        return kv::draw::CreateScreenDC();
    }
    Window* w = FromHandle(hwnd);
    if (!w) {
        return nullptr;
    }
    HDC dc = MakeWindowDC(w, false, nullptr);
    if (dc) {
        WindowDCs()[dc] = hwnd;
    }
    return dc;
}

int ReleaseDC(HWND, HDC hdc) {
    if (!hdc) {
        return 0;
    }
    auto& dcs = WindowDCs();
    auto it = dcs.find(hdc);
    HWND owner = nullptr;
    // A DC that is not in the map, such as a screen DC, is freed without a window to present.
    if (it != dcs.end()) {
        owner = it->second;
        dcs.erase(it);
    }
    DeleteDC(hdc);
    // Drawing outside WM_PAINT shows at once.
    if (Window* w = FromHandle(owner); w && S().paintDepth == 0) {
        PresentTopLevel(TopLevelOf(w));
    }
    return 1;
}

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return 0;
    }
    if (w->region && w->region != rgn) {
        DeleteObject(w->region);
    }
    w->region = rgn;
    LayoutChanged();
    if (!w->parent) {
        SetNativeShape(w);
    }
    if (redraw && IsReallyVisible(w)) {
        if (w->parent) {
            ExposeArea(w->parent, w->rect);
        }
        InvalidateWhole(w);
    }
    return 1;
}

int GetWindowRgn(HWND hwnd, HRGN rgn) {
    Window* w = FromHandle(hwnd);
    if (!w || !rgn || !w->region) {
        return ERROR;
    }
    return CombineRgn(rgn, w->region, nullptr, RGN_COPY);
}
