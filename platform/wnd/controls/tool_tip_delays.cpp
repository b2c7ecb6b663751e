#include "platform/wnd/controls/tool_tip_delays.h"

namespace kv::wnd::controls {

void ToolTipDelays::Set(UINT which, int milliseconds) {
    const bool reset = milliseconds < 0;
    const UINT t = reset ? kBase : static_cast<UINT>(milliseconds);
    switch (which) {
        case TTDT_AUTOMATIC:
            initial = t;
            // A time of 300 gives 300, 3000 and 60.
            autoPop = 10 * t;
            reshow = t / 5;
            break;
        case TTDT_INITIAL:
            initial = t;
            break;
        case TTDT_AUTOPOP:
            // A reset restores this delay's own default, 5000, not the base time.
            autoPop = reset ? 10 * kBase : t;
            break;
        case TTDT_RESHOW:
            reshow = reset ? kBase / 5 : t;
            break;
        default:
            break;
    }
}

}  // namespace kv::wnd::controls
