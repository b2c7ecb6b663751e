// A small program on the platform layer for the end-to-end tests: one
// window that draws its own frame and a plain dialog.
#include "platform/wnd/user.h"
#include "tests/e2e/demo/demo_frame.h"
#include "tests/e2e/demo/demo_launcher.h"
#include "tests/e2e/demo/demo_log.h"

int main() {
    // placeholder until the layer's start-up lands
    return 1;
}
