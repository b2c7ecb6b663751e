// The layer's windows as assistive technology sees them. The host asks the
// tree; code above the layer needs none of this, except a control kit that
// draws a control of a kind its class does not tell.
#pragma once

#include "platform/host/accessible.h"
#include "platform/win/types.h"

namespace kv::wnd {

kv::host::AccessibleTree& AccessibleWindows();

// The role the window has for assistive technology, whatever its class.
void SetAccessibleRole(HWND hwnd, kv::host::AccessibleRole role);

}  // namespace kv::wnd
