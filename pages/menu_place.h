// Where a context menu opens: at the pointer for a click, and below the control with the
// focus when the keyboard asks (Shift+F10, the menu key), as the platform's own menus do.
#pragma once

#include "platform/afx.h"

namespace kv::pages {

// WM_CONTEXTMENU says (-1, -1) when it comes from the keyboard.
bool MenuFromKeyboard(CPoint screen);
// Below the control with the focus inside `window` (screen pixels), or `fallback` when the
// focus is on no control of it.
CPoint KeyboardMenuPlace(const CWnd& window, CPoint fallback);

}  // namespace kv::pages
