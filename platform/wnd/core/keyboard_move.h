// Moving a top-level window with the arrow keys, as 移动 in the system menu
// starts it: each arrow moves the window 8 pixels, Enter or a mouse button
// keeps the place, Escape puts the window back where it was.
#pragma once

#include "platform/wnd/user.h"

namespace kv::wnd {

void RunKeyboardMove(HWND topLevel);
// The window being moved, or null: it takes every key while it moves.
HWND KeyboardMoveWindow();

}  // namespace kv::wnd
