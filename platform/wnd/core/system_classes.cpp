// The classes the window manager registers itself: dialogs and menus; then
// the built-in controls.
#include "platform/draw/gdi.h"
#include "platform/wnd/core/control_classes.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/dialog/dialog_data.h"
#include "platform/wnd/menu/menu_window.h"

namespace kv::wnd {

void RegisterSystemClasses() {
    WNDCLASS dialog;
    dialog.style = CS_DBLCLKS | CS_SAVEBITS;
    dialog.lpfnWndProc = DefDlgProc;
    dialog.cbWndExtra = DLGWINDOWEXTRA;
    dialog.hCursor = LoadCursor(nullptr, IDC_ARROW);
    dialog.lpszClassName = "#32770";
    RegisterClass(&dialog);

    WNDCLASS menu;
    menu.style = CS_SAVEBITS | CS_DROPSHADOW;
    menu.lpfnWndProc = MenuWindowProc;
    menu.hCursor = LoadCursor(nullptr, IDC_ARROW);
    menu.lpszClassName = "#32768";
    RegisterClass(&menu);

    RegisterControlClasses();
}

}  // namespace kv::wnd
