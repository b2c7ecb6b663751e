// Tells the host what assistive technology follows, from the messages the
// windows are handled: every message passes here once its procedure has
// returned, so the state it changed can be read.
#pragma once

#include "platform/wnd/core/window.h"

namespace kv::wnd::access {

void AfterMessage(Window* w, UINT msg, WPARAM wParam, LPARAM lParam);

// The highlighted item of a combo box's open list moved: a screen reader's
// focus follows it, while the keys stay with the box.
void TellHotItem(HWND combo, int item);

}  // namespace kv::wnd::access
