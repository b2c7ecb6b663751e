// The skin font from the desktop's icon-title font.
#pragma once

#include "platform/afx.h"

// The icon-title font, or when the desktop cannot tell it, the 11-pixel
// "System" face in the default character set.
LOGFONT SkinLogFont();

// Creates g_skinFont from SkinLogFont(), replacing any font it held.
void CreateSkinFont();
