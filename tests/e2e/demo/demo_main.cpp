// A small program on the platform layer for the end-to-end tests: one
// window that draws its own frame, and a plain dialog.
#include <cstdio>
#include <memory>

#include "platform/host/host.h"
#include "platform/wnd/user.h"
#include "tests/e2e/demo/demo_frame.h"
#include "tests/e2e/demo/demo_launcher.h"

int main() {
    std::unique_ptr<kv::host::Host> host = kv::host::CreateDefaultHost();
    if (!host) {
        std::fprintf(stderr, "kv-e2e-demo: cannot open the X display (is DISPLAY set?)\n");
        return 1;
    }
    kv::host::SetHost(host.get());
    kv::demo::WriteOwnLauncher();
    if (kv::demo::CreateDemoFrame() == nullptr) {
        std::fprintf(stderr, "kv-e2e-demo: cannot create the window\n");
        return 1;
    }
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    kv::host::SetHost(nullptr);
    return static_cast<int>(msg.wParam);
}
