// A node as assistive technology reads it: role, name, states, place,
// actions, text and value, from the window or part it stands for.
#pragma once

#include "platform/host/accessible.h"

namespace kv::wnd::access {

// False for a node that has gone.
bool DescribeNode(const kv::host::AccessibleId& node, kv::host::AccessibleInfo& info);

}  // namespace kv::wnd::access
