/*
 * Owns the windows in one table, finds them by handle, and works out where they lie by following
 * parent links. NewWindow enters a window in both the handle map and the owning list; RetireWindow
 * takes it out of the map and the top-level list only, so raw pointers held elsewhere stay valid.
 * A layout counter, raised on retirement and through LayoutChanged, lets results kept under an
 * older count be recognised as stale.
 */
#include "platform/wnd/core/window.h"

#include <unordered_map>

namespace kv::wnd {

namespace {

struct HandleTable {
    std::unordered_map<HWND, Window*> live;
    std::vector<std::unique_ptr<Window>> all;
    std::vector<Window*> topLevels;
    UINT_PTR next = 0x10000;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

CreateHook g_createHook = nullptr;

// Starts at 1 so that a new window's visible-region entries, whose layout is 0, do not pass for
// current.
unsigned g_layoutCount = 1;

}  // namespace

Window* FromHandle(HWND hwnd) {
    if (!hwnd) {
        return nullptr;
    }
    auto& t = Table();
    auto it = t.live.find(hwnd);
    return it == t.live.end() ? nullptr : it->second;
}

Window* NewWindow() {
    auto& t = Table();
    auto w = std::make_unique<Window>();
    t.next += 4;
    w->hwnd = reinterpret_cast<HWND>(t.next);
    Window* raw = w.get();
    t.live[raw->hwnd] = raw;
    t.all.push_back(std::move(w));
    return raw;
}

unsigned LayoutCount() {
    return g_layoutCount;
}

void LayoutChanged() {
    ++g_layoutCount;
}

void RetireWindow(Window* w) {
    auto& t = Table();
    LayoutChanged();
    w->alive = false;
    t.live.erase(w->hwnd);
    std::erase(t.topLevels, w);
}

std::vector<Window*> TopLevelWindows() {
    // Returned as a copy, so a caller can walk it while windows are registered or retired.
    return Table().topLevels;
}

void RegisterTopLevel(Window* w) {
    Table().topLevels.push_back(w);
}

Window* TopLevelOf(Window* w) {
    while (w && w->parent) {
        w = w->parent;
    }
    return w;
}

bool IsDescendant(Window* ancestor, Window* w) {
    for (; w; w = w->parent) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

bool IsReallyVisible(Window* w) {
    for (; w; w = w->parent) {
        if (!(w->style & WS_VISIBLE)) {
            return false;
        }
    }
    return true;
}

bool IsChildStyle(const Window* w) {
    // WS_POPUP wins: a window with both bits set is not a child.
    return (w->style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
}

// Alternates with ClientOriginOnScreen up to the top-level. A child at (10, 20) in a parent whose
// client origin is at (108, 130) on screen comes out at (118, 150).
POINT WindowOriginOnScreen(const Window* w) {
    if (!w->parent) {
        return {w->rect.left, w->rect.top};
    }
    POINT p = ClientOriginOnScreen(w->parent);
    return {p.x + w->rect.left, p.y + w->rect.top};
}

POINT ClientOriginOnScreen(const Window* w) {
    POINT p = WindowOriginOnScreen(w);
    return {p.x + w->client.left, p.y + w->client.top};
}

// The same walk, but it starts from (0, 0) at the top-level, so the place on screen drops out.
POINT WindowOriginOnSurface(const Window* w) {
    if (!w->parent) {
        return {0, 0};
    }
    POINT p = ClientOriginOnSurface(w->parent);
    return {p.x + w->rect.left, p.y + w->rect.top};
}

POINT ClientOriginOnSurface(const Window* w) {
    POINT p = WindowOriginOnSurface(w);
    return {p.x + w->client.left, p.y + w->client.top};
}

int Width(const RECT& r) {
    return r.right - r.left;
}

int Height(const RECT& r) {
    return r.bottom - r.top;
}

void SetCreateHook(CreateHook hook) {
    g_createHook = hook;
}

void RunCreateHook(HWND hwnd, const CREATESTRUCT* cs) {
    if (g_createHook) {
        g_createHook(hwnd, cs);
    }
}

}  // namespace kv::wnd
