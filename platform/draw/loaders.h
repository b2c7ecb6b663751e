// Loading bitmaps, icons and cursors by resource number from the program's
// resource module. The module handle is not looked at: there is one module.
// A missing id answers null.
#pragma once

#include "platform/draw/gdi_types.h"

// A new bitmap each time; the caller deletes it.
HBITMAP LoadBitmap(HINSTANCE module, LPCTSTR name);
// Shared: the same handle for the same id; DestroyIcon on it does nothing.
// With an id the module lacks, the system's icons (IDI_*) and cursors
// (IDC_*) are answered.
HICON LoadIcon(HINSTANCE module, LPCTSTR name);
HCURSOR LoadCursor(HINSTANCE module, LPCTSTR name);
// IMAGE_BITMAP, IMAGE_ICON, IMAGE_CURSOR; cx, cy of 0 mean the image's own
// size, or the system size with LR_DEFAULTSIZE. Shared only with LR_SHARED.
HANDLE LoadImage(HINSTANCE module, LPCTSTR name, UINT type, int cx, int cy, UINT flags);
