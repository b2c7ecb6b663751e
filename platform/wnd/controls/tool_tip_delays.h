// The three delays of a tooltip control.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/types.h"

namespace kv::wnd::controls {

struct ToolTipDelays {
    // The platform's base delay is the double-click time.
    static constexpr UINT kBase = 500;

    UINT initial = kBase;       // pointer resting on a tool until its tip shows
    UINT autoPop = 10 * kBase;  // a tip stays this long
    UINT reshow = kBase / 5;    // moving from one tool to the next while a tip shows

    // TTM_SETDELAYTIME: TTDT_AUTOMATIC sets all three from one time t (t,
    // 10 t, t / 5); a negative time puts the defaults back.
    void Set(UINT which, int milliseconds);
};

}  // namespace kv::wnd::controls
