// A plain dialog from a template, in the desktop's own frame.
#pragma once

#include "platform/win/types.h"

namespace kv::demo {

// Runs the dialog modally over owner; answers how it was closed (IDOK, IDCANCEL).
INT_PTR RunPlainDialog(HWND owner);

}  // namespace kv::demo
