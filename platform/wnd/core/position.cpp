// Position, size, z-order and visibility: SetWindowPos and ShowWindow with
// WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED (whose default
// sends WM_MOVE and WM_SIZE) and WM_SHOWWINDOW.
#include <algorithm>

#include "platform/draw/gdi.h"
#include "platform/win/window_flags.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

// Carries out moves, resizes, restacking, showing, hiding and the minimised, maximised and normal
// states of a window, and answers geometry queries. Changes of position run through
// SetWindowPosInternal, which consults the window by message, works out the client area, stores
// the result, updates the surface and native window, and reports last. ShowWindowInternal builds
// the show commands on it; ApplyHostBounds and ApplyHostState feed in what the host has already
// done. While g_fromHost is set, SetWindowPosInternal does not push bounds back to the native
// window. A message handler may destroy the window, hence the repeated tests of alive.
bool g_fromHost = false;

// Window::client is kept relative to the window's own top left corner, while Window::rect is
// relative to the parent. With rect starting at (100, 50), a client of {2, 2, 198, 98} becomes
// {102, 52, 298, 148}.
RECT ClientInParent(const Window* w) {
    RECT c = w->client;
    OffsetRect(&c, w->rect.left, w->rect.top);
    return c;
}

// The front of the parent's child list is the top of the z-order. The window is taken out first
// and then put back, so moving C after A turns A, B, C into A, C, B. Without a parent there is no
// sibling list to reorder.
void Restack(Window* w, HWND insertAfter) {
    if (!w->parent) {
        return;
    }
    auto& sibs = w->parent->children;
    std::erase(sibs, w);
    if (insertAfter == HWND_BOTTOM) {
        sibs.push_back(w);
    } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST ||
               insertAfter == HWND_NOTOPMOST) {
        sibs.insert(sibs.begin(), w);
    } else {
        Window* after = FromHandle(insertAfter);
        auto it = std::find(sibs.begin(), sibs.end(), after);
        // A reference window that is not among the siblings puts the window on top. That also
        // covers a window asked to go after itself, as it has just been removed from the list.
        if (it == sibs.end()) {
            sibs.insert(sibs.begin(), w);
        } else {
            sibs.insert(it + 1, w);
        }
    }
}

// Hiding marks the popups it takes down with hiddenWithOwner, and showing brings back just the
// marked ones. A popup that was already hidden when its owner was minimised therefore stays hidden
// when the owner returns.
void HideOwnedPopups(Window* owner, bool hide) {
    for (Window* t : TopLevelWindows()) {
        if (t->owner != owner || !t->alive || !t->top) {
            continue;
        }
        if (hide && (t->style & WS_VISIBLE)) {
            Send(t, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
            t->top->hiddenWithOwner = true;
            SetWindowPosInternal(
                t, nullptr, 0, 0, 0, 0,
                SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else if (!hide && t->top->hiddenWithOwner) {
            t->top->hiddenWithOwner = false;
            Send(t, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
            SetWindowPosInternal(
                t, nullptr, 0, 0, 0, 0,
                SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

RECT WorkArea() {
    RECT area{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The style has to change before the move. CalcClient empties the client area when it finds
// WS_MINIMIZE, and SyncNativeBounds skips windows that are minimised or maximised, so both must
// see the new state. SWP_FRAMECHANGED forces the client area to be worked out again even if the
// rectangle stays the same, as it does when minimising.
void ChangeSizeState(Window* w, DWORD set, DWORD clear, const RECT& rect) {
    w->style = (w->style & ~clear) | set;
    LayoutChanged();
    SetWindowPosInternal(w, nullptr, rect.left, rect.top, Width(rect), Height(rect),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

RECT CalcClient(Window* w, const RECT& windowRect, const RECT& oldWindowRect,
                const RECT& oldClientInParent) {
    NCCALCSIZE_PARAMS p;
    WINDOWPOS wp;
    wp.hwnd = w->hwnd;
    wp.x = windowRect.left;
    wp.y = windowRect.top;
    wp.cx = Width(windowRect);
    wp.cy = Height(windowRect);
    // On entry the three rectangles are the new window, the old window and the old client area,
    // all in parent coordinates. The handler answers by overwriting the first with the new client
    // area.
    p.rgrc[0] = windowRect;
    p.rgrc[1] = oldWindowRect;
    p.rgrc[2] = oldClientInParent;
    p.lppos = &wp;
    Send(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&p));
    RECT c = p.rgrc[0];
    // A minimised window has an empty client area at its top left corner, whatever the handler
    // answered.
    if (w->style & WS_MINIMIZE) {
        return {windowRect.left, windowRect.top, windowRect.left, windowRect.top};
    }
    // The client area stays inside the window.
    c.left = std::clamp(c.left, windowRect.left, windowRect.right);
    c.top = std::clamp(c.top, windowRect.top, windowRect.bottom);
    // The right and bottom edges are held against the left and top already clamped, so the result
    // cannot be inverted. For a window {10, 10, 110, 60}, an answer of {5, 20, 200, 15} becomes
    // {10, 20, 110, 20}. The window rectangle itself must not be inverted, since std::clamp needs
    // ordered bounds.
    c.right = std::clamp(c.right, c.left, windowRect.right);
    c.bottom = std::clamp(c.bottom, c.top, windowRect.bottom);
    return c;
}

// The order of steps matters: the old area is exposed while the old rectangle still stands, the
// new state is stored before the surface and native window are updated from it, and
// WM_WINDOWPOSCHANGED goes out when all of it is in place.
void SetWindowPosInternal(Window* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!w || !w->alive) {
        return;
    }
    bool visible = (w->style & WS_VISIBLE) != 0;
    // Showing a visible window or hiding a hidden one is dropped here, so the later steps can take
    // either flag to mean a real change of visibility.
    if ((flags & SWP_SHOWWINDOW) && visible) {
        flags &= ~SWP_SHOWWINDOW;
    }
    if ((flags & SWP_HIDEWINDOW) && !visible) {
        flags &= ~SWP_HIDEWINDOW;
    }
    WINDOWPOS wp;
    wp.hwnd = w->hwnd;
    wp.hwndInsertAfter = insertAfter;
    // Parts the caller wants kept are filled in from the present rectangle, so the handler of
    // WM_WINDOWPOSCHANGING sees real coordinates and not the caller's placeholders. Negative sizes
    // become zero.
    wp.x = (flags & SWP_NOMOVE) ? w->rect.left : x;
    wp.y = (flags & SWP_NOMOVE) ? w->rect.top : y;
    wp.cx = (flags & SWP_NOSIZE) ? Width(w->rect) : std::max(cx, 0);
    wp.cy = (flags & SWP_NOSIZE) ? Height(w->rect) : std::max(cy, 0);
    wp.flags = flags;
    if (!(flags & SWP_NOSENDCHANGING)) {
        Send(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!w->alive) {
            return;
        }
        // The handler may have edited the structure; its flags replace the caller's, and the new
        // rectangle below is built from its coordinates.
        flags = wp.flags;
    }
    // Read after the message, because the handler may itself have moved the window.
    RECT oldRect = w->rect;
    RECT oldClient = ClientInParent(w);
    RECT newRect{wp.x, wp.y, wp.x + std::max(wp.cx, 0), wp.y + std::max(wp.cy, 0)};
    bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    bool sized = Width(newRect) != Width(oldRect) || Height(newRect) != Height(oldRect);
    RECT newClient = oldClient;
    if (sized || (flags & SWP_FRAMECHANGED)) {
        newClient = CalcClient(w, newRect, oldRect, oldClient);
        if (!w->alive) {
            return;
        }
    } else if (moved) {
        // A plain move carries the client area along by the same offset and spares the window a
        // WM_NCCALCSIZE.
        OffsetRect(&newClient, newRect.left - oldRect.left, newRect.top - oldRect.top);
    }
    // These extra flags are meant for the receiver of WM_WINDOWPOSCHANGED. The client position is
    // compared in parent coordinates, so a plain move leaves SWP_NOCLIENTMOVE unset but sets
    // SWP_NOCLIENTSIZE.
    UINT outFlags = flags;
    if (Width(newClient) == Width(oldClient) && Height(newClient) == Height(oldClient)) {
        outFlags |= SWP_NOCLIENTSIZE;
    }
    if (newClient.left == oldClient.left && newClient.top == oldClient.top) {
        outFlags |= SWP_NOCLIENTMOVE;
    }

    bool redraw = !(flags & SWP_NOREDRAW);
    Window* parent = w->parent;
    // A child draws over its parent, so what it used to cover must be repainted there. This uses
    // the visibility from before the change, as a window that was hidden covered nothing.
    if (parent && visible && redraw && (moved || sized || (flags & SWP_HIDEWINDOW))) {
        ExposeArea(parent, oldRect);
    }
    if (moved || sized || !EqualRect(&newClient, &oldClient) || !(flags & SWP_NOZORDER) ||
        (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
        LayoutChanged();
    }
    w->rect = newRect;
    w->client = newClient;
    // Back from parent coordinates to the window-relative form in which the client area is stored.
    OffsetRect(&w->client, -newRect.left, -newRect.top);
    if (!(flags & SWP_NOZORDER)) {
        Restack(w, insertAfter);
    }
    if (flags & SWP_SHOWWINDOW) {
        w->style |= WS_VISIBLE;
    }
    if (flags & SWP_HIDEWINDOW) {
        w->style &= ~WS_VISIBLE;
        if (!parent && w->top && w->top->native) {
            // A hidden top-level window keeps nothing on screen.
        }
    }
    bool nowVisible = (w->style & WS_VISIBLE) != 0;
    if (!parent) {
        if (sized) {
            ResizeSurface(w);
        }
        // Bounds that came from the host are not echoed to it.
        if ((moved || sized) && !g_fromHost) {
            SyncNativeBounds(w);
        }
    }
    // A top-level window that merely moves keeps its surface and needs no repaint, while a child
    // that moves lands on other pixels of a shared one. SWP_NOREDRAW is honoured just for children
    // that are not being shown now.
    if (nowVisible &&
        (sized || (flags & (SWP_SHOWWINDOW | SWP_FRAMECHANGED)) || (moved && parent))) {
        if (redraw || (flags & SWP_SHOWWINDOW) || !parent) {
            InvalidateWhole(w);
        }
    }
    if (!parent && (flags & SWP_SHOWWINDOW)) {
        ShowNative(w, true);
    }
    if (!parent && (flags & SWP_HIDEWINDOW)) {
        ShowNative(w, false);
        // When the active window is hidden, activation passes to its owner if that is alive and
        // visible; otherwise no window stays active.
        if (S().active == w->hwnd) {
            Window* next =
                w->owner && w->owner->alive && (w->owner->style & WS_VISIBLE) ? w->owner : nullptr;
            if (next) {
                ActivateTopLevel(next, WA_ACTIVE, true);
            } else {
                DeactivateAll();
            }
        }
    }
    if ((flags & SWP_HIDEWINDOW) && parent) {
        // Hiding a window that holds the focus or capture loses them.
        HWND focus = S().focus;
        if (focus && IsDescendant(w, FromHandle(focus))) {
            SetFocus(parent->hwnd);
        }
    }
    // The structure is filled in again so that the message reports what was applied, including
    // sizes raised to zero, and not what was asked for.
    wp.flags = outFlags;
    wp.x = newRect.left;
    wp.y = newRect.top;
    wp.cx = Width(newRect);
    wp.cy = Height(newRect);
    Send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
}

// Applies a show command in three steps: change the minimised or maximised state if needed, make
// the window visible, then activate it if the command calls for that. With fromHost set, the
// native window is not told to minimise, maximise or restore, since the host has already done so.
void ShowWindowInternal(Window* w, int cmd, bool fromHost) {
    if (!w || !w->alive) {
        return;
    }
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    bool topLevel = !w->parent && w->top;
    bool activate = cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWMINNOACTIVE &&
                    cmd != SW_HIDE && cmd != SW_MINIMIZE;
    // The previous value is put back at the end, because message handlers can lead to nested calls
    // that come from the other side.
    bool wasFromHost = g_fromHost;
    g_fromHost = fromHost;

    auto show = [&] {
        if (w->style & WS_VISIBLE) {
            return;
        }
        Send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!w->alive) {
            return;
        }
        SetWindowPosInternal(
            w, nullptr, 0, 0, 0, 0,
            SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The first showing does not change the size, so no size message would follow from it. A
        // window with sizeOnFirstShow set gets one here, once, carrying its current client size.
        if (w->alive && !w->everShown) {
            w->everShown = true;
            if (w->sizeOnFirstShow) {
                UINT type = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                            : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED;
                Send(w, WM_SIZE, type, MAKELPARAM(Width(w->client), Height(w->client)));
            }
        }
    };

    switch (cmd) {
        case SW_HIDE:
            if (wasVisible) {
                Send(w, WM_SHOWWINDOW, FALSE, 0);
                SetWindowPosInternal(
                    w, nullptr, 0, 0, 0, 0,
                    SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
        case SW_FORCEMINIMIZE:
            if (!topLevel) {
                show();
                break;
            }
            if (!(w->style & WS_MINIMIZE)) {
                // The restore rectangle is taken from the normal state alone. A maximised window
                // keeps the one saved when it was maximised, and wasMaximized records which state
                // to go back to.
                w->top->wasMaximized = (w->style & WS_MAXIMIZE) != 0;
                if (!w->top->wasMaximized) {
                    w->top->restoreRect = w->rect;
                }
                HideOwnedPopups(w, true);
                ChangeSizeState(w, WS_MINIMIZE, WS_MAXIMIZE, w->rect);
                if (w->alive && !fromHost && w->top->native) {
                    w->top->native->Minimize();
                }
            }
            show();
            break;
        case SW_SHOWMAXIMIZED:
            if (!topLevel) {
                show();
                break;
            }
            if (!(w->style & WS_MAXIMIZE)) {
                bool wasMin = (w->style & WS_MINIMIZE) != 0;
                // Coming from the minimised state, the rectangle saved earlier still holds the
                // normal position and must not be overwritten.
                if (!wasMin) {
                    w->top->restoreRect = w->rect;
                }
                ChangeSizeState(w, WS_MAXIMIZE, WS_MINIMIZE, WorkArea());
                if (wasMin) {
                    HideOwnedPopups(w, false);
                }
                if (w->alive && !fromHost && w->top->native) {
                    w->top->native->Maximize();
                }
            }
            show();
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
        case SW_SHOWDEFAULT:
            if (topLevel && (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
                bool wasMin = (w->style & WS_MINIMIZE) != 0;
                // SW_RESTORE brings a window that was minimised while maximised back to maximised.
                // SW_SHOWNORMAL and SW_SHOWDEFAULT go straight to the normal rectangle.
                if (wasMin && w->top->wasMaximized && cmd == SW_RESTORE) {
                    ChangeSizeState(w, WS_MAXIMIZE, WS_MINIMIZE, WorkArea());
                    if (w->alive && !fromHost && w->top->native) {
                        w->top->native->Maximize();
                    }
                } else {
                    ChangeSizeState(w, 0, WS_MINIMIZE | WS_MAXIMIZE, w->top->restoreRect);
                    if (w->alive && !fromHost && w->top->native) {
                        w->top->native->Restore();
                    }
                }
                if (wasMin && w->alive) {
                    HideOwnedPopups(w, false);
                }
            }
            show();
            break;
        default:
            show();
            break;
    }
    // Popups, disabled windows and children are not activated here. Visibility is tested afresh
    // because a handler may have hidden the window meanwhile.
    if (w->alive && topLevel && activate && (w->style & WS_VISIBLE) &&
        w->top->kind == kv::host::WindowKind::Normal && !(w->style & WS_DISABLED)) {
        ActivateTopLevel(w, WA_ACTIVE, !fromHost);
    }
    g_fromHost = wasFromHost;
}

// Takes over bounds reported by the host. A null window is accepted, since the event sink passes
// on its lookup result unchecked. Reports for a minimised window are ignored, so its stored
// rectangle survives until it is restored.
void ApplyHostBounds(Window* w, const RECT& bounds) {
    if (!w || !w->alive || (w->style & WS_MINIMIZE)) {
        return;
    }
    // A report that matches the stored rectangle, such as the answer to our own request, ends here
    // without messages.
    if (std::equal(&bounds.left, &bounds.left + 4, &w->rect.left)) {
        return;
    }
    // Without a sizing frame the window keeps its size, whatever a window
    // manager does; a maximised one takes the size it is given.
    const bool keepSize = !(w->style & (WS_THICKFRAME | WS_MAXIMIZE)) &&
                          (Width(bounds) != Width(w->rect) || Height(bounds) != Height(w->rect));
    bool was = g_fromHost;
    g_fromHost = true;
    if (keepSize) {
        SetWindowPosInternal(w, nullptr, bounds.left, bounds.top, 0, 0,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    } else {
        SetWindowPosInternal(w, nullptr, bounds.left, bounds.top, Width(bounds), Height(bounds),
                             SWP_NOZORDER | SWP_NOACTIVATE);
    }
    g_fromHost = was;
    // The move above ran with g_fromHost set and sent nothing back, so the host still has the
    // wrong size. If a fixed 300 by 200 window is reported as 400 by 250 at (50, 60), it moves to
    // (50, 60), stays 300 by 200, and the native window is set to that.
    if (keepSize && w->alive) {
        SyncNativeBounds(w);
    }
}

// Follows a state the host has already entered. Comparing with the style first stops a report of a
// state this side asked for from running the command again.
void ApplyHostState(Window* w, kv::host::WindowState state) {
    if (!w || !w->alive || !w->top) {
        return;
    }
    switch (state) {
        case kv::host::WindowState::Minimized:
            if (!(w->style & WS_MINIMIZE)) {
                ShowWindowInternal(w, SW_SHOWMINNOACTIVE, true);
            }
            break;
        case kv::host::WindowState::Maximized:
            if (!(w->style & WS_MAXIMIZE)) {
                ShowWindowInternal(w, SW_SHOWMAXIMIZED, true);
            }
            break;
        case kv::host::WindowState::Normal:
            if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
                // Otherwise SW_RESTORE would take a window minimised from maximised back to
                // maximised, while the host says it is normal.
                w->top->wasMaximized = false;
                ShowWindowInternal(w, SW_RESTORE, true);
            }
            break;
    }
}

}  // namespace kv::wnd

using namespace kv::wnd;

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    SetWindowPosInternal(w, insertAfter, x, y, cx, cy, flags);
    // Activation needs SWP_SHOWWINDOW in the caller's own flags, even if the window was visible
    // already. The window is tested again since the messages may have destroyed it.
    if (w->alive && w->top && (flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE) &&
        w->top->kind == kv::host::WindowKind::Normal) {
        ActivateTopLevel(w, WA_ACTIVE, true);
    }
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    SetWindowPosInternal(w, nullptr, x, y, width, height, flags);
    return TRUE;
}

BOOL ShowWindow(HWND hwnd, int cmdShow) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    // Read before the command runs, as the result tells whether the window was visible beforehand
    // and not whether the call succeeded.
    bool was = (w->style & WS_VISIBLE) != 0;
    ShowWindowInternal(w, cmdShow, false);
    return was ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w && IsReallyVisible(w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL BringWindowToTop(HWND hwnd) {
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = FromHandle(hwnd);
    if (!w || !rect) {
        return FALSE;
    }
    // A child's stored rectangle is relative to its parent, so it supplies just the size here, and
    // the origin is worked out on the screen.
    POINT o = WindowOriginOnScreen(w);
    *rect = {o.x, o.y, o.x + Width(w->rect), o.y + Height(w->rect)};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = FromHandle(hwnd);
    if (!w || !rect) {
        return FALSE;
    }
    *rect = {0, 0, Width(w->client), Height(w->client)};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = FromHandle(hwnd);
    if (!w || !point) {
        return FALSE;
    }
    POINT o = ClientOriginOnScreen(w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = FromHandle(hwnd);
    if (!w || !point) {
        return FALSE;
    }
    POINT o = ClientOriginOnScreen(w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

// A handle that names no window leaves its origin at (0, 0), which makes that side screen
// coordinates. With client origins (100, 50) and (30, 20), the point (5, 5) becomes (75, 35), and
// the result packs the shift of 70 and 30 into its low and high words.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT a{0, 0}, b{0, 0};
    if (Window* f = FromHandle(from)) {
        a = ClientOriginOnScreen(f);
    }
    if (Window* t = FromHandle(to)) {
        b = ClientOriginOnScreen(t);
    }
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return MAKELONG(static_cast<WORD>(static_cast<SHORT>(dx)),
                    static_cast<WORD>(static_cast<SHORT>(dy)));
}

// Looks at direct children from the top of the z-order down and returns the first hit. The point
// is in the parent's client coordinates. A point in the client area that hits no child gives the
// parent itself; one outside it gives null.
HWND ChildWindowFromPointEx(HWND parent, POINT pt, UINT flags) {
    Window* p = FromHandle(parent);
    if (!p) {
        return nullptr;
    }
    RECT client{0, 0, Width(p->client), Height(p->client)};
    if (!PtInRect(&client, pt)) {
        return nullptr;
    }
    for (Window* c : p->children) {
        if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) {
            continue;
        }
        if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) {
            continue;
        }
        if ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT)) {
            continue;
        }
        if (PtInRect(&c->rect, pt)) {
            // The region is relative to the child's corner: for a child at (20, 10), the point
            // (25, 15) is tested as (5, 5). A miss lets the windows below be tried.
            if (c->region && !PtInRegion(c->region, pt.x - c->rect.left, pt.y - c->rect.top)) {
                continue;
            }
            return c->hwnd;
        }
    }
    return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) {
    return ChildWindowFromPointEx(parent, pt, CWP_ALL);
}

HWND WindowFromPoint(POINT pt) {
    std::vector<Window*> tops = TopLevelWindows();
    // Popups stand above ordinary windows, the active window above the
    // others, and later windows above earlier ones.
    std::vector<Window*> order;
    for (Window* t : tops) {
        if (t->top && t->top->kind == kv::host::WindowKind::Popup) {
            // Inserting at the front puts later popups before earlier ones.
            order.insert(order.begin(), t);
        }
    }
    if (Window* a = FromHandle(S().active)) {
        // The active window turns up again in the loop below, or was already listed as a popup.
        // That does no harm, since a second test is reached only after the first has missed.
        order.push_back(a);
    }
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (!((*it)->top && (*it)->top->kind == kv::host::WindowKind::Popup)) {
            order.push_back(*it);
        }
    }
    for (Window* t : order) {
        if (!(t->style & WS_VISIBLE)) {
            continue;
        }
        if (Window* hit = WindowAtScreenPoint(t, pt)) {
            return hit->hwnd;
        }
    }
    return nullptr;
}

// Grows a client rectangle by the edges a child window draws. The edges add up: with
// WS_EX_CLIENTEDGE and WS_BORDER the inset is 3, so {0, 0, 100, 20} becomes {-3, -3, 103, 23}.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) {
        return FALSE;
    }
    if ((style & (WS_CHILD | WS_POPUP)) != WS_CHILD) {
        // Top-level frames are the host's, outside the window rectangle.
        return TRUE;
    }
    int inset = 0;
    if (exStyle & WS_EX_CLIENTEDGE) {
        inset += 2;
    }
    if (exStyle & WS_EX_STATICEDGE) {
        inset += 1;
    }
    if (style & WS_BORDER) {
        inset += 1;
    }
    InflateRect(rect, inset, inset);
    return TRUE;
}
