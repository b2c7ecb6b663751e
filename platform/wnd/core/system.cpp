// System metrics and parameters, the host the layer runs on, the string
// loader and the module handle.
#include <cstring>

#include "platform/win/utf8.h"
#include "platform/wnd/core/state.h"

namespace kv::host {

namespace {
// Holds the pointer to the current host and answers system queries through it: screen and work
// area, desktop font, beep, and strings from the resource module. Without a host the geometry
// falls back to a fixed screen of 1280 by 1024, so callers still get usable numbers. SetHost has
// to run before the event sink can be connected, and other files reach the host through
// kv::wnd::Host, which may return null.
Host* g_host = nullptr;
}  // namespace

// The pointer is stored first because InstallEventSink fetches the host through it. Passing null
// is accepted and connects nothing. The host is not owned or deleted here.
void SetHost(Host* host) {
    g_host = host;
    kv::wnd::InstallEventSink();
}

Host* GetHost() {
    return g_host;
}

}  // namespace kv::host

namespace kv::wnd {

kv::host::Host* Host() {
    return kv::host::GetHost();
}

namespace {

SIZE ScreenSize() {
    if (kv::host::Host* h = Host()) {
        return h->ScreenSize();
    }
    return SIZE{1280, 1024};
}

// Without a host the work area is the whole fallback screen.
RECT WorkArea() {
    if (kv::host::Host* h = Host()) {
        return h->WorkArea();
    }
    SIZE s = ScreenSize();
    return RECT{0, 0, s.cx, s.cy};
}

// The module handle stands for the program's one resource module.
HINSTANCE ModuleHandle() {
    // The address of a static object serves as a handle that is not null and stays the same for
    // the whole run. It points at no module image.
    static char module;
    return reinterpret_cast<HINSTANCE>(&module);
}

}  // namespace

}  // namespace kv::wnd

using namespace kv::wnd;

// Screen and work area figures are asked of the host on each call; the rest are fixed pixel sizes
// that do not follow the desktop's settings.
int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return ScreenSize().cx;
        case SM_CYSCREEN:
            return ScreenSize().cy;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
            return 17;
        case SM_CYCAPTION:
            return 19;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        case SM_CYMENU:
            return 19;
        case SM_CXFULLSCREEN:
            return Width(WorkArea());
        case SM_CYFULLSCREEN:
            // Leaves out one caption, the same 19 that SM_CYCAPTION gives. On the fallback screen
            // this is 1024 - 19 = 1005.
            return Height(WorkArea()) - 19;
        case SM_CXMAXIMIZED:
            return Width(WorkArea());
        case SM_CYMAXIMIZED:
            return Height(WorkArea());
        case SM_CXMIN:
        case SM_CXMINTRACK:
            return 112;
        case SM_CYMIN:
        case SM_CYMINTRACK:
            return 27;
        case SM_CXSIZE:
        case SM_CYSIZE:
        case SM_CXSMSIZE:
        case SM_CYSMSIZE:
            return 18;
        case SM_CYSMCAPTION:
            return 15;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
        case SM_CXDRAG:
        case SM_CYDRAG:
            return 4;
        case SM_CXMENUCHECK:
        case SM_CYMENUCHECK:
            return 13;
        case SM_CMONITORS:
            return 1;
        default:
            // An unknown index cannot be told apart from a metric whose value is zero.
            return 0;
    }
}

// Two queries are supported; other actions fail. The buffer must be large enough for the type that
// goes with the action, a LOGFONT or a RECT, because its size is not checked.
BOOL SystemParametersInfo(UINT action, UINT, void* pvParam, UINT) {
    switch (action) {
        case SPI_GETICONTITLELOGFONT: {
            if (!pvParam) {
                return FALSE;
            }
            kv::host::Host* h = Host();
            LOGFONT lf;
            // The font goes into a local first, so the caller's buffer is left untouched on
            // failure.
            if (!h || !h->DesktopFont(lf)) {
                return FALSE;
            }
            std::memcpy(pvParam, &lf, sizeof(lf));
            return TRUE;
        }
        case SPI_GETWORKAREA:
            if (!pvParam) {
                return FALSE;
            }
            *static_cast<RECT*>(pvParam) = WorkArea();
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL MessageBeep(UINT) {
    if (kv::host::Host* h = Host()) {
        h->Beep();
    }
    return TRUE;
}

int LoadString(HINSTANCE, UINT id, LPTSTR buffer, int maxCount) {
    const kv::res::ResourceModule* module = kv::res::GetResourceModule();
    std::string text;
    if (!module || !module->FindString(id, text)) {
        // A missing string still leaves the caller with an empty, terminated buffer if there is
        // room for one character.
        if (buffer && maxCount > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    return kv::win::CopyToBuffer(text, buffer, maxCount);
}

// The name is ignored: all callers share the one handle.
HINSTANCE GetModuleHandle(LPCTSTR) {
    return ModuleHandle();
}
