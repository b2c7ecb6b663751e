// Each top-level window's native window and backing surface, and the sink
// through which the host's events come back.
#include "platform/draw/gdi.h"
#include "platform/wnd/accessible.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

// Connects top-level windows to the host in both directions. Outward, it creates, shows, shapes
// and destroys the native window and its surface according to the Window's fields. Inward, the
// Sink receives host events, finds the Window through WindowForNative and passes them on: pointer
// and key input is queued for later routing, while focus, bounds and state changes are applied at
// once. InstallEventSink must have run with a host set for events to arrive. Windows also work
// without a host, in which case they have a surface but no native window.
class Sink : public kv::host::EventSink {
public:
    void OnPointer(kv::host::TopLevel* window, const kv::host::PointerEvent& event) override {
        RawInput r;
        r.kind = RawInput::Kind::Pointer;
        r.window = window;
        r.pointer = event;
        EnqueueRawInput(std::move(r));
    }
    void OnKey(kv::host::TopLevel* window, const kv::host::KeyEvent& event) override {
        RawInput r;
        r.kind = RawInput::Kind::Key;
        r.window = window;
        r.key = event;
        EnqueueRawInput(std::move(r));
    }
    void OnFocus(kv::host::TopLevel* window, bool focused) override {
        Window* w = WindowForNative(window);
        if (!w) {
            return;
        }
        if (focused) {
            // A disabled window must not become active. The host is told about the window
            // activated in its place, as it believes the focus is here.
            if (w->style & WS_DISABLED) {
                // The owner of a modal window hands the activation on to it.
                for (Window* t : TopLevelWindows()) {
                    if (t->owner == w && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED)) {
                        ActivateTopLevel(t, WA_ACTIVE, true);
                        return;
                    }
                }
                return;
            }
            // The host gave the focus itself, so it is not told again.
            ActivateTopLevel(w, WA_ACTIVE, false);
        } else if (S().active == w->hwnd) {
            DeactivateAll();
        }
    }
    void OnConfigure(kv::host::TopLevel* window, const RECT& bounds) override {
        ApplyHostBounds(WindowForNative(window), bounds);
    }
    void OnStateChanged(kv::host::TopLevel* window, kv::host::WindowState state) override {
        ApplyHostState(WindowForNative(window), state);
    }
    void OnCloseRequest(kv::host::TopLevel* window) override {
        Window* w = WindowForNative(window);
        if (w && !(w->style & WS_DISABLED)) {
            // Posted and not sent, so closing takes its turn in the message queue instead of
            // running inside the host's callback. A disabled window, such as the owner of a modal
            // one, ignores the request.
            PostMessage(w->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }
    void OnDropFiles(kv::host::TopLevel* window, POINT screen,
                     const std::vector<std::string>& paths) override {
        DeliverDroppedFiles(WindowForNative(window), screen, paths);
    }
    void OnGrabBroken(kv::host::TopLevel* window) override {
        Window* w = WindowForNative(window);
        // The capture is dropped only if its holder lies within the top-level window that lost the
        // grab.
        if (Window* c = FromHandle(S().capture); c && w && TopLevelOf(c) == w) {
            ReleaseCaptureTo(nullptr);
        }
    }
};

// The host is handed a plain pointer to this object, so it is a static that lasts until the
// program ends.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void InstallEventSink() {
    if (kv::host::Host* h = Host()) {
        h->SetEventSink(&TheSink());
        h->SetAccessibleTree(&AccessibleWindows());
    }
}

void CreateNative(Window* w) {
    TopLevelData& t = *w->top;
    // At least one pixel each way, so a window of zero size still gets a surface.
    t.surface = std::make_shared<kv::draw::Surface>(std::max(Width(w->rect), 1),
                                                    std::max(Height(w->rect), 1));
    kv::host::Host* h = Host();
    if (!h) {
        return;
    }
    kv::host::TopLevelParams params;
    params.kind = t.kind;
    params.decorated = t.decorated;
    params.title = w->text;
    params.bounds = w->rect;
    params.functions = DesktopFunctions(w);
    params.ground = GetSysColor(COLOR_BTNFACE);
    params.window = w->hwnd;
    if (w->owner && w->owner->top) {
        // Stays null if the owner has no native window.
        params.owner = w->owner->top->native.get();
    }
    t.native = h->CreateTopLevel(params);
}

void DestroyNative(Window* w) {
    if (!w->top) {
        return;
    }
    // A capture handle that no longer resolves belongs to a window already gone, so the host's
    // pointer grab is let go before the native window is released.
    if (S().capture && !FromHandle(S().capture)) {
        if (kv::host::Host* h = Host()) {
            h->UngrabPointer();
        }
    }
    w->top->native.reset();
    w->top->surface.reset();
}

void SyncNativeBounds(Window* w) {
    // While minimised or maximised the host decides the bounds, and sending the stored rectangle
    // could disturb that state.
    if (w->top && w->top->native && !(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        w->top->native->SetBounds(w->rect);
    }
}

kv::host::WindowFunctions DesktopFunctions(const Window* w) {
    kv::host::WindowFunctions f;
    f.resize = (w->style & WS_THICKFRAME) != 0;
    f.maximize = (w->style & WS_MAXIMIZEBOX) != 0;
    // The taskbar minimises and restores an application window.
    f.minimize = (w->style & WS_MINIMIZEBOX) || (w->exStyle & WS_EX_APPWINDOW);
    return f;
}

void SyncNativeFunctions(Window* w) {
    if (w->top && w->top->native && w->top->kind == kv::host::WindowKind::Normal) {
        w->top->native->SetFunctions(DesktopFunctions(w));
    }
}

void ShowNative(Window* w, bool show) {
    if (!w->top) {
        return;
    }
    // Recorded even when there is no native window to show.
    w->top->nativeShown = show;
    if (!w->top->native) {
        return;
    }
    if (show) {
        w->top->native->Show();
        // A window may have become active while still hidden, so the native activation is made up
        // for after Show.
        if (S().active == w->hwnd) {
            w->top->native->Activate();
        }
    } else {
        w->top->native->Hide();
    }
}

// Searches by pointer and returns null for a native window that belongs to no living top-level
// window. Sink callbacks must allow for that.
Window* WindowForNative(kv::host::TopLevel* native) {
    if (!native) {
        return nullptr;
    }
    for (Window* t : TopLevelWindows()) {
        if (t->alive && t->top && t->top->native.get() == native) {
            return t;
        }
    }
    return nullptr;
}

void SetNativeShape(Window* w) {
    if (!w->top || !w->top->native) {
        return;
    }
    // No region means a plain rectangle, so a shape set earlier has to be removed.
    if (!w->region) {
        w->top->native->ClearShape();
        return;
    }
    std::vector<RECT> rects = kv::draw::RegionRects(w->region);
    w->top->native->SetShape(rects);
}

}  // namespace kv::wnd
