/*
 * Tells a keyboard menu request from a click and picks the menu's place.
 */
#include "pages/menu_place.h"

namespace kv::pages {

bool MenuFromKeyboard(CPoint screen) {
    return screen.x == -1 && screen.y == -1;
}

CPoint KeyboardMenuPlace(const CWnd& window, CPoint fallback) {
    const HWND focus = ::GetFocus();
    // IsChild is false for the window itself, so that focus also gives the fallback.
    if (focus == nullptr || !::IsChild(window.GetSafeHwnd(), focus)) {
        return fallback;
    }
    RECT control;
    ::GetWindowRect(focus, &control);
    return CPoint(control.left, control.bottom);
}

}  // namespace kv::pages
