// What an assistive technology asks a node to do, run in the queue's turn
// as the user's input would: press, choose a child, take the focus.
#pragma once

#include "platform/host/accessible.h"

namespace kv::wnd::access {

bool PerformNode(const kv::host::AccessibleId& node, int action);
bool ChooseNode(const kv::host::AccessibleId& chooser, int child);
bool FocusNode(const kv::host::AccessibleId& node);

}  // namespace kv::wnd::access
