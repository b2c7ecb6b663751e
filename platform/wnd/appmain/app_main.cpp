// The framework's entry point: the desktop host, then the application
// object's InitInstance (and Run when it asks for the message loop).
#include <cstdio>
#include <memory>

#include "platform/host/host.h"
#include "platform/wnd/framework/afx_app.h"
#include "platform/wnd/pump.h"

int main() {
    std::unique_ptr<kv::host::Host> host = kv::host::CreateDefaultHost();
    if (!host) {
        std::fputs("kelvora: cannot open the display: run it on an X11 desktop (is DISPLAY set?)\n",
                   stderr);
        return 1;
    }
    kv::host::SetHost(host.get());
    int code = 1;
    if (CWinApp* app = AfxGetApp()) {
        code = app->InitInstance() ? app->Run() : app->ExitInstance();
    } else {
        std::fputs("kelvora: the program has no application object\n", stderr);
    }
    kv::wnd::DestroyAllWindows();
    kv::host::SetHost(nullptr);
    return code;
}
