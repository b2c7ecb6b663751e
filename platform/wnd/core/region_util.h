// Region arithmetic the window manager repeats.
#pragma once

#include "platform/win/types.h"

namespace kv::wnd {

HRGN EmptyRgn();
HRGN RectRgn(const RECT& r);
HRGN CopyOf(HRGN src);
// dst = dst op other; other is left alone.
void Combine(HRGN dst, HRGN other, int mode);
void CombineRect(HRGN dst, const RECT& r, int mode);
bool IsEmptyRgn(HRGN rgn);

}  // namespace kv::wnd
