// kv-skin-demo: a skinned dialog with all three caption buttons on a real
// display, for the skin's end-to-end tests. It prints "ended <result>" when
// its dialog ends and exits with status 0.
#include <cstdio>
#include <memory>

#include "platform/afx.h"
#include "platform/host/host.h"
#include "skin/skin_font.h"
#include "tests/e2e/skin_demo/skin_demo_dialog.h"
#include "tests/e2e/skin_demo/skin_demo_resources.h"

int main() {
    std::unique_ptr<kv::host::Host> host = kv::host::CreateDefaultHost();
    if (!host) {
        std::fprintf(stderr, "kv-skin-demo: cannot open the X display (is DISPLAY set?)\n");
        return 1;
    }
    kv::host::SetHost(host.get());
    kv::res::SetResourceModule(&SkinDemoResources());

    LOGFONT lf{};
    ::SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
    g_skinFont.CreateFontIndirect(&lf);

    INT_PTR result = 0;
    {
        CSkinDemoDlg dialog;
        result = dialog.DoModal();
    }
    std::printf("ended %ld\n", static_cast<long>(result));
    std::fflush(stdout);
    g_skinFont.DeleteObject();
    kv::host::SetHost(nullptr);
    return 0;
}
