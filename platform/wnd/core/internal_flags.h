// WINDOWPOS flags the window manager adds for WM_WINDOWPOSCHANGED: the client
// area kept its size / its position.
#pragma once

#include "platform/win/types.h"

constexpr UINT SWP_NOCLIENTSIZE = 0x0800;
constexpr UINT SWP_NOCLIENTMOVE = 0x1000;
