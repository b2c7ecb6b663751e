// Resource bitmaps decoded once: pages and the header load theirs on every
// erase, so a repaint or a click never decodes what the program shows. Each
// load answers a bitmap of its own that reads the shared pixels until it is
// drawn into (Surface::Own). The table holds at most 8 MB of private memory,
// the least recently used going first.
#pragma once

#include "platform/draw/gdi_types.h"
#include "platform/res/resource_module.h"

namespace kv::draw {

// Null when the bytes are not a readable BMP file.
HBITMAP LoadSharedBitmap(const void* module, unsigned id, kv::res::ResourceBytes bytes);

// Trims the heap once the program next waits a moment.
void ReturnFreedMemorySoon();

}  // namespace kv::draw
