// The desktop's user-interface font as a LOGFONT.
#pragma once

#include "platform/win/types.h"

namespace kv::host::gtk {

// Reads GTK's font setting ("Cantarell 11", say) into a LOGFONT: the family,
// the height in pixels (negative: the character height, as the layer's fonts
// take it), the weight and the slant. False when there is no setting.
bool ReadDesktopFont(LOGFONT& font);

}  // namespace kv::host::gtk
