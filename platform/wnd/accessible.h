// The layer's windows as assistive technology sees them. The host asks the
// tree; code above the layer needs none of this, except a control kit that
// draws a control of a kind its class does not tell.
#pragma once

#include <string>
#include <vector>

#include "platform/host/accessible.h"
#include "platform/win/types.h"

namespace kv::wnd {

kv::host::AccessibleTree& AccessibleWindows();

// The role the window has for assistive technology, whatever its class.
void SetAccessibleRole(HWND hwnd, kv::host::AccessibleRole role);

// A control that draws parts of its own (a grid of numbers) describes them
// when asked: WM_GETOBJECT with lParam kObjectParts and wParam pointing at an
// AccessibleParts, which it fills before it answers TRUE. Assistive
// technology sees the parts as the control's children; pressing one clicks
// its middle, as the user would.
constexpr LPARAM kObjectParts = -4;  // the client area's objects

struct AccessiblePart {
    kv::host::AccessibleRole role = kv::host::AccessibleRole::PushButton;
    std::string name;
    // Its own states (checked, focused, ...); the control's enabled,
    // visible and showing states are added.
    unsigned states = 0;
    RECT rect{};  // in the control's client coordinates
};

struct AccessibleParts {
    kv::host::AccessibleRole role = kv::host::AccessibleRole::Panel;  // the control's
    std::vector<AccessiblePart> parts;
};

// What such a control tells when its parts change: their states or names
// (or their number), and which part takes the keys while it has the focus.
void NotifyPartsChanged(HWND control);
void NotifyPartFocus(HWND control, int part);

}  // namespace kv::wnd
