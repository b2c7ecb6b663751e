// The system colours, fixed to the platform's standard scheme so that every
// run draws the same.
#pragma once

#include "platform/draw/gdi_types.h"

DWORD GetSysColor(int index);
// A stock brush of the colour; never deleted.
HBRUSH GetSysColorBrush(int index);
