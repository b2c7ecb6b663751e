// The default non-client area: a child's border and edges; top-level
// windows have none of their own (the host frames them).
#pragma once

#include "platform/wnd/core/window.h"

namespace kv::wnd {

RECT DefaultFrameInsets(const Window* w);
LRESULT DefaultNcHitTest(Window* w, POINT screen);
void DefaultNcPaint(Window* w);

}  // namespace kv::wnd
