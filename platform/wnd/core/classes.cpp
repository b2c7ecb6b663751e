// Window classes: registration and lookup by name (case-insensitive, as the
// platform compares them).
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/wnd/core/control_classes.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd {

namespace {

// Holds each class through a pointer, so its address stays the same when the vector grows; windows
// keep a raw WindowClass pointer in cls.
std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static std::vector<std::unique_ptr<WindowClass>> classes;
    return classes;
}

bool SameName(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        // tolower is undefined for most negative values, so bytes above 127 go through unsigned
        // char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

WindowClass* Lookup(const char* name) {
    for (auto& c : Classes()) {
        if (SameName(c->name, name)) {
            return c.get();
        }
    }
    return nullptr;
}

void EnsureSystemClasses() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the call, so a lookup made during registration does not start it again.
    done = true;
    RegisterSystemClasses();
}

// An integer atom passed as a name becomes text, for example 32770 becomes "#32770", so atoms and
// strings share one lookup.
std::string ClassNameOf(LPCTSTR name) {
    if (IS_INTRESOURCE(name)) {
        return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    }
    return name;
}

}  // namespace

WindowClass* FindClass(const std::string& name) {
    EnsureSystemClasses();
    return Lookup(name.c_str());
}

}  // namespace kv::wnd

using namespace kv::wnd;

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) {
        return 0;
    }
    std::string name = ClassNameOf(wc->lpszClassName);
    // Lookup is used instead of FindClass, so registering a class does not itself trigger the
    // system classes. A name already present, in any letter case, is refused with 0.
    if (name.empty() || Lookup(name.c_str())) {
        return 0;
    }
    auto c = std::make_unique<WindowClass>();
    c->name = name;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->wndExtra = std::max(0, wc->cbWndExtra);
    c->classExtra.assign(static_cast<size_t>(std::max(0, wc->cbClsExtra)), 0);
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    Classes().push_back(std::move(c));
    return static_cast<ATOM>(0xC000 + Classes().size());
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR className, WNDCLASS* out) {
    if (!className || !out) {
        return FALSE;
    }
    // FindClass registers the system classes first if needed, so built-in controls can be queried
    // before any window exists.
    WindowClass* c = FindClass(ClassNameOf(className));
    if (!c) {
        return FALSE;
    }
    out->style = c->style;
    out->lpfnWndProc = c->proc;
    out->cbClsExtra = static_cast<int>(c->classExtra.size());
    out->cbWndExtra = c->wndExtra;
    out->hInstance = c->instance;
    out->hIcon = c->icon;
    out->hCursor = c->cursor;
    out->hbrBackground = c->background;
    out->lpszMenuName = nullptr;
    // The caller's own pointer is handed back, so the result does not depend on how long the
    // class's string lives.
    out->lpszClassName = className;
    return TRUE;
}

int GetClassName(HWND hwnd, LPTSTR buffer, int maxCount) {
    Window* w = FromHandle(hwnd);
    if (!w || !buffer || maxCount <= 0) {
        return 0;
    }
    const std::string& name = w->cls->name;
    // One place is kept for the terminator: "Button" with maxCount 4 gives "But" and returns 3.
    int n = std::min<int>(static_cast<int>(name.size()), maxCount - 1);
    std::memcpy(buffer, name.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

ULONG_PTR GetClassLongPtr(HWND hwnd, int index) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        return 0;
    }
    WindowClass* c = w->cls;
    switch (index) {
        case GCLP_HBRBACKGROUND:
            return reinterpret_cast<ULONG_PTR>(c->background);
        case GCLP_HCURSOR:
            return reinterpret_cast<ULONG_PTR>(c->cursor);
        case GCLP_HICON:
            return reinterpret_cast<ULONG_PTR>(c->icon);
        case GCLP_WNDPROC:
            return reinterpret_cast<ULONG_PTR>(c->proc);
        case GCL_STYLE:
            return c->style;
        default:
            break;
    }
    // The named indexes are negative, so a non-negative one is a byte offset into the class extra
    // bytes, and the full value must fit: with 16 bytes and an 8-byte LONG_PTR, 8 is accepted and
    // 9 gives 0. The offset need not be aligned, hence memcpy.
    if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= c->classExtra.size()) {
        ULONG_PTR v = 0;
        std::memcpy(&v, c->classExtra.data() + index, sizeof(v));
        return v;
    }
    return 0;
}
