// What kind of control a window is, from its class and styles, and the
// states and actions that follow for assistive technology.
#pragma once

#include <string>
#include <vector>

#include "platform/host/accessible.h"
#include "platform/wnd/core/window.h"

namespace kv::wnd::access {

bool ClassIs(const Window* w, const char* name);
bool IsChildDialog(const Window* w);

// The role of the window itself; Unknown for a window whose class says
// nothing (it is left out unless it holds other windows).
kv::host::AccessibleRole RoleOf(const Window* w);
unsigned StatesOf(const Window* w, kv::host::AccessibleRole role);
std::vector<std::string> ActionsOf(kv::host::AccessibleRole role);
// The window's rectangle on the screen.
RECT ScreenRectOf(const Window* w);

}  // namespace kv::wnd::access
