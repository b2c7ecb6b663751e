// The demo's main window: its own caption band and edges drawn in
// WM_NCPAINT, a caption drag from WM_NCHITTEST, rounded corners from a
// window region, two push buttons and a line of Chinese text.
#pragma once

#include "platform/win/types.h"

namespace kv::demo {

// Registers the window class and creates the window, shown. Null on failure.
HWND CreateDemoFrame();

}  // namespace kv::demo
