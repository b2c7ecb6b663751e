// The window object behind an HWND and the state the window manager keeps
// for the one user-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/wnd/user.h"

namespace kv::draw {
class Surface;
}

namespace kv::wnd {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::vector<unsigned char> classExtra;
};

// What only a top-level window has: its native window and backing surface.
struct TopLevelData {
    std::unique_ptr<kv::host::TopLevel> native;
    std::shared_ptr<kv::draw::Surface> surface;
    kv::host::WindowKind kind = kv::host::WindowKind::Normal;
    bool decorated = true;
    bool nativeShown = false;
    RECT restoreRect{};         // window rectangle before minimising or maximising
    bool wasMaximized = false;  // state to return to when restored from minimised
    HWND focusBeforeDeactivate = nullptr;
    bool hiddenWithOwner = false;  // hidden because its owner was minimised
};

struct Window {
    HWND hwnd = nullptr;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    Window* parent = nullptr;       // child windows
    Window* owner = nullptr;        // owned top-level windows
    std::vector<Window*> children;  // z-order, topmost first
    RECT rect{};    // window rectangle: parent's client coordinates, screen for top-levels
    RECT client{};  // client rectangle in window coordinates
    std::string text;
    UINT_PTR id = 0;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::vector<unsigned char> extra;
    HRGN region = nullptr;  // window coordinates, owned by the window
    // What of the window shows on its surface (whole window, client only),
    // as VisibleRegionOnSurface found it under layout count `layout`.
    struct VisibleOnSurface {
        unsigned layout = 0;
        HRGN rgn = nullptr;  // owned; null when nothing shows
    };
    VisibleOnSurface visible[2];

    // Painting state. The update region is in client coordinates.
    HRGN update = nullptr;
    bool erase = false;
    bool frameDirty = false;
    bool internalPaint = false;

    bool alive = true;
    bool destroying = false;
    bool everShown = false;
    bool sizeOnFirstShow = false;  // dialogs: WM_SIZE when first shown
    HICON iconBig = nullptr;
    HICON iconSmall = nullptr;
    HMENU sysMenu = nullptr;
    // Assistive technology: the string that names the window (from its
    // template) and the role a control kit declares; 0 / -1 for none.
    unsigned nameId = 0;
    int accessibleRole = -1;
    std::unique_ptr<TopLevelData> top;
};

// Handle table. Handles are never reused, so a stale HWND is simply unknown.
Window* FromHandle(HWND hwnd);
Window* NewWindow();
// Takes the window out of the table; the object itself stays allocated so
// that code still holding it can see alive == false.
void RetireWindow(Window* w);
// Counts the changes to where windows show: their places, sizes, stacking
// order, shapes, styles, parents, creation and destruction. What a window
// showed under one count holds until the next.
unsigned LayoutCount();
void LayoutChanged();
std::vector<Window*> TopLevelWindows();  // in creation order

WindowClass* FindClass(const std::string& name);

// Tree and geometry helpers.
Window* TopLevelOf(Window* w);
bool IsDescendant(Window* ancestor, Window* w);  // true also when equal
bool IsReallyVisible(Window* w);                 // the window and all its ancestors
bool IsChildStyle(const Window* w);
POINT WindowOriginOnScreen(const Window* w);
POINT ClientOriginOnScreen(const Window* w);
// Window and client origin on the top-level's backing surface.
POINT WindowOriginOnSurface(const Window* w);
POINT ClientOriginOnSurface(const Window* w);
int Width(const RECT& r);
int Height(const RECT& r);

// Called for each new window before its first message; the framework hooks
// its window objects here.
using CreateHook = void (*)(HWND hwnd, const CREATESTRUCT* cs);
void SetCreateHook(CreateHook hook);
void RunCreateHook(HWND hwnd, const CREATESTRUCT* cs);

}  // namespace kv::wnd
