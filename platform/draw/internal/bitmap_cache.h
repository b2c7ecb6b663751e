// Resource bitmaps decoded once for a burst of painting: pages and the
// header load theirs on every erase. Each load answers a bitmap of its own
// that reads the shared pixels until it is drawn into (Surface::Own). The
// table holds at most a few megabytes and empties once the program has been
// idle a moment, with the heap's trim.
#pragma once

#include "platform/draw/gdi_types.h"
#include "platform/res/resource_module.h"

namespace kv::draw {

// Null when the bytes are not a readable BMP file.
HBITMAP LoadSharedBitmap(const void* module, unsigned id, kv::res::ResourceBytes bytes);
void DropCachedBitmaps();

// Empties the table and trims the heap once the program next waits a moment.
void ReturnFreedMemorySoon();

}  // namespace kv::draw
