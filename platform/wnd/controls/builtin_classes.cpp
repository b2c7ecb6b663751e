/*
 * Registers the window classes of the built-in controls, tying each class name to its window
 * procedure, style bits and cursor. The window manager enters through RegisterControlClasses,
 * which passes on to RegisterBuiltinClasses; that calls Register class by class and then installs
 * the framework's tooltips. Register leaves alone a name that GetClassInfo already finds, so a
 * second pass registers no class twice.
 */
#include "platform/wnd/controls/builtin_classes.h"

#include "platform/draw/gdi.h"
#include "platform/wnd/controls/control_procs.h"
#include "platform/wnd/controls/tooltip_filter.h"
#include "platform/wnd/core/control_classes.h"
#include "platform/wnd/user.h"

namespace kv::wnd::controls {
namespace {

void Register(LPCTSTR name, WNDPROC proc, UINT style, LPCTSTR cursor = IDC_ARROW) {
    WNDCLASS existing;
    if (GetClassInfo(nullptr, name, &existing)) {
        return;
    }
    WNDCLASS wc;
    // CS_GLOBALCLASS lets windows of any module instance use the class.
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(nullptr, cursor);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

void RegisterBuiltinClasses() {
    Register("Button", ButtonProc, CS_DBLCLKS | CS_PARENTDC);
    Register("Static", StaticProc, CS_DBLCLKS | CS_PARENTDC);
    Register("Edit", EditProc, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM);
    Register("ComboBox", ComboBoxProc, CS_DBLCLKS | CS_PARENTDC);
    Register("ComboLBox", ComboListProc, CS_DBLCLKS | CS_SAVEBITS);
    Register(TOOLTIPS_CLASS, ToolTipProc, CS_SAVEBITS);
    InstallFrameworkToolTips();
}

}  // namespace kv::wnd::controls

namespace kv::wnd {

// The window manager's first class lookup registers the controls through here.
void RegisterControlClasses() {
    kv::wnd::controls::RegisterBuiltinClasses();
}

}  // namespace kv::wnd
