// Resource bitmaps decoded once: pages and the header load theirs on every
// erase, so a repaint or a click never decodes what the program shows. Each
// load answers a bitmap of its own that reads the shared pixels until it is
// drawn into (Surface::Own). Pixels the module keeps in drawn form are read
// where they lie; of decoded ones the table holds at most 8 MB, the least
// recently used going first.
#pragma once

#include "platform/draw/gdi_types.h"
#include "platform/res/resource_module.h"

namespace kv::draw {

// The drawn form when it is one (see ResourceModule::FindDrawnBitmap), else
// the file decoded; null when the bytes are not a readable BMP file.
HBITMAP LoadSharedBitmap(const void* module, unsigned id, kv::res::ResourceBytes bytes,
                         kv::res::ResourceBytes drawn);

// Trims the heap once the program next waits a moment.
void ReturnFreedMemorySoon();

}  // namespace kv::draw
