// The one font the skin draws text with: the caption title of the skinned
// dialog and the items of the skinned combo box. It is empty at load; the
// application creates it once at start from the desktop's icon-title font.
#pragma once

#include "platform/draw/afx_gdi.h"

extern CFont g_skinFont;
