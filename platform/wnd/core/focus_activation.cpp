// Keyboard focus and activation: which window takes the keys, which
// top-level window is active, what becomes of both when a window goes away
// or is disabled.
#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

// The caller stores the new focus in the state first, so both handlers already see it through
// GetFocus.
void SendFocusChange(HWND old, HWND now) {
    if (Window* o = FromHandle(old)) {
        Send(o, WM_KILLFOCUS, reinterpret_cast<WPARAM>(now), 0);
    }
    // The WM_KILLFOCUS handler may have moved the focus again; that change sent its own messages,
    // and a late WM_SETFOCUS here would go to a window without the focus.
    if (Window* n = FromHandle(now); n && S().focus == now) {
        Send(n, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
}

}  // namespace

// The old window is told before the new one, and the state changes before either. Each handler may
// destroy windows or activate another, hence the checks between the steps.
void ActivateTopLevel(Window* w, WORD how, bool tellHost) {
    State& s = S();
    if (!w || !w->alive) {
        return;
    }
    HWND old = s.active;
    if (old == w->hwnd) {
        // Already active here, but the host may have another window in front, so just the host is
        // asked.
        if (tellHost && w->top && w->top->native && w->top->nativeShown) {
            w->top->native->Activate();
        }
        return;
    }
    s.active = w->hwnd;
    if (Window* o = FromHandle(old)) {
        Send(o, WM_NCACTIVATE, FALSE, 0);
        Send(o, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, (o->style & WS_MINIMIZE) ? 1 : 0),
             reinterpret_cast<LPARAM>(w->hwnd));
    }
    // Stop if the old window's handlers destroyed the new one or activated something else, as that
    // later change has already run.
    if (!w->alive || s.active != w->hwnd) {
        return;
    }
    Send(w, WM_NCACTIVATE, TRUE, 0);
    Send(w, WM_ACTIVATE, MAKEWPARAM(how, (w->style & WS_MINIMIZE) ? 1 : 0),
         reinterpret_cast<LPARAM>(old));
    // A window not shown yet is activated by the host when it appears.
    if (tellHost && w->alive && w->top && w->top->native && w->top->nativeShown) {
        w->top->native->Activate();
    }
}

void DeactivateAll() {
    State& s = S();
    HWND old = s.active;
    if (!old) {
        return;
    }
    s.active = nullptr;
    Window* o = FromHandle(old);
    if (!o) {
        return;
    }
    Send(o, WM_NCACTIVATE, FALSE, 0);
    Send(o, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, (o->style & WS_MINIMIZE) ? 1 : 0), 0);
    // s.focus is read after the messages above, since their handlers may have moved it. A focus
    // outside the deactivated window is left alone.
    if (Window* f = FromHandle(s.focus); f && o->alive && IsDescendant(o, f)) {
        HWND was = s.focus;
        s.focus = nullptr;
        SendFocusChange(was, nullptr);
    }
}

// Takes capture, focus and activation away from a window and all its descendants. Each step sends
// messages, so the handlers can still run code in between.
void ForgetWindowInput(Window* w) {
    State& s = S();
    if (Window* c = FromHandle(s.capture); c && IsDescendant(w, c)) {
        ReleaseCaptureTo(nullptr);
    }
    if (Window* f = FromHandle(s.focus); f && IsDescendant(w, f)) {
        HWND was = s.focus;
        // The focus falls back to the parent; for a window without one nobody has it.
        s.focus = w->parent ? w->parent->hwnd : nullptr;
        SendFocusChange(was, s.focus);
    }
    if (s.active == w->hwnd) {
        // An owner that is hidden or disabled cannot take over, and then no window is active.
        if (w->owner && w->owner->alive && (w->owner->style & WS_VISIBLE) &&
            !(w->owner->style & WS_DISABLED)) {
            ActivateTopLevel(w->owner, WA_ACTIVE, true);
        } else {
            DeactivateAll();
        }
    }
    // These handles are dropped without a message, so no WM_MOUSELEAVE follows for them.
    auto clear = [&](HWND& h) {
        if (Window* x = FromHandle(h); x && IsDescendant(w, x)) {
            h = nullptr;
        }
    };
    clear(s.trackLeave);
    clear(s.lastPointerTarget);
    clear(s.lastDownWindow);
}

}  // namespace kv::wnd

using namespace kv::wnd;

HWND SetFocus(HWND hwnd) {
    State& s = S();
    Window* w = FromHandle(hwnd);
    // Null is a valid request and takes the focus away; an unknown handle changes nothing.
    if (hwnd && !w) {
        return nullptr;
    }
    HWND old = s.focus;
    if (old == hwnd) {
        return old;
    }
    if (w) {
        Window* tl = TopLevelOf(w);
        // Top-level windows of other kinds can hold the focus without becoming active.
        if (tl->hwnd != s.active && tl->top && tl->top->kind == kv::host::WindowKind::Normal) {
            ActivateTopLevel(tl, WA_ACTIVE, true);
            if (!w->alive) {
                return nullptr;
            }
            // WM_ACTIVATE by default focuses the top-level window, so the focus is read again. For
            // an edit in an inactive dialog, old is now usually the dialog, which must get
            // WM_KILLFOCUS.
            old = s.focus;
            if (old == hwnd) {
                return old;
            }
        }
    }
    s.focus = hwnd;
    SendFocusChange(old, hwnd);
    return old;
}

HWND GetFocus() {
    return S().focus;
}

HWND GetActiveWindow() {
    return S().active;
}

HWND SetActiveWindow(HWND hwnd) {
    HWND old = S().active;
    Window* w = FromHandle(hwnd);
    if (w) {
        ActivateTopLevel(TopLevelOf(w), WA_ACTIVE, true);
    }
    return old;
}

BOOL SetForegroundWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    ActivateTopLevel(TopLevelOf(w), WA_ACTIVE, true);
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return FALSE;
    }
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        Send(w, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        // Sent while the window is still enabled, so that it can end a drag or similar mode first.
        Send(w, WM_CANCELMODE, 0, 0);
        if (!w->alive) {
            return wasDisabled;
        }
        w->style |= WS_DISABLED;
        // A disabled top-level window keeps the focus; RouteKey then drops its keys because the
        // path is disabled.
        if (Window* f = FromHandle(S().focus); f && IsDescendant(w, f) && w->parent) {
            SetFocus(nullptr);
        }
        if (Window* c = FromHandle(S().capture); c && IsDescendant(w, c)) {
            ReleaseCaptureTo(nullptr);
        }
        Send(w, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    // Looks at the window's own style alone: a child of a disabled parent still counts as enabled
    // here, unlike in IsDisabledPath.
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}
