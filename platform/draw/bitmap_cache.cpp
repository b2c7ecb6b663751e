/*
 * Hands out bitmaps for module resources from one table of shared pixels, so that a repeated load
 * can skip the decoding. LoadSharedBitmap looks for a matching entry; on a miss it wraps the
 * module's ready rows or decodes the file, then stores the result. The table's lock is held for
 * the lookup and for the storing, but not while decoding. Pixels are shared by cairo reference
 * counts, and eviction drops just the table's own reference.
 */
#include "platform/draw/internal/bitmap_cache.h"

#include <cairo.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/draw/gdi_objects.h"
#include "platform/draw/image.h"
#include "platform/draw/internal/gdi_object.h"
#include "platform/draw/internal/image_readers.h"

namespace kv::draw {
namespace {

// Every page's picture and the header fit; more goes least recently used first.
constexpr size_t kMaxBytes = 8 * 1024 * 1024;

// The first five fields are the key, and all must match. The generation makes entries from before
// a change miss, even when module address and id are the same again.
struct Entry {
    const void* module = nullptr;
    unsigned id = 0;
    unsigned generation = 0;
    const std::uint8_t* bytes = nullptr;
    size_t size = 0;
    cairo_surface_t* pixels = nullptr;  // one reference, never drawn into
    size_t pixelBytes = 0;              // of private memory: 0 for the module's own rows
    std::uint64_t lastUse = 0;
};

// The byte total must equal the sum over the entries. The clock counts uses, not time. Find, Keep
// and Forget expect the caller to hold the lock.
struct Table {
    std::mutex lock;
    std::vector<Entry> entries;
    size_t pixelBytes = 0;
    std::uint64_t clock = 0;
};

// Never destroyed: the pixels stay reachable until the program ends.
Table& TheTable() {
    static auto* table = new Table();
    return *table;
}

void Forget(Table& table, std::vector<Entry>::iterator at) {
    table.pixelBytes -= at->pixelBytes;
    cairo_surface_destroy(at->pixels);
    table.entries.erase(at);
}

cairo_surface_t* Find(Table& table, const Entry& key) {
    for (Entry& e : table.entries) {
        if (e.module == key.module && e.id == key.id && e.generation == key.generation &&
            e.bytes == key.bytes && e.size == key.size) {
            e.lastUse = ++table.clock;
            // The caller gets a reference of its own, taken under the lock, so a later eviction
            // cannot free the pixels in its hands.
            return cairo_surface_reference(e.pixels);
        }
    }
    return nullptr;
}

// Takes over the reference in the entry: it is either stored or released here.
void Keep(Table& table, Entry entry) {
    if (entry.pixelBytes > kMaxBytes) {
        cairo_surface_destroy(entry.pixels);
        return;
    }
    // Ends at the latest with an empty table, whose total is 0, because the new entry fits by
    // itself. With 6 MiB held and 3 MiB coming, entries go until at most 5 MiB remain.
    while (table.pixelBytes + entry.pixelBytes > kMaxBytes) {
        auto oldest = table.entries.begin();
        for (auto it = table.entries.begin(); it != table.entries.end(); ++it) {
            oldest = it->lastUse < oldest->lastUse ? it : oldest;
        }
        Forget(table, oldest);
    }
    entry.lastUse = ++table.clock;
    table.pixelBytes += entry.pixelBytes;
    table.entries.push_back(entry);
}

// The module's drawn rows as they lie, or null when they are not in that form.
cairo_surface_t* WrapDrawn(kv::res::ResourceBytes drawn) {
    const std::optional<StraightBmp> bmp = FindDrawnBmp(drawn);
    const int stride = bmp ? cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, bmp->width) : 0;
    // The rows must be packed at four bytes a pixel. For a width it cannot handle cairo answers
    // -1, which as a size_t is no multiple of four and so fails here too.
    if (!bmp || static_cast<size_t>(stride) != static_cast<size_t>(bmp->width) * 4) {
        return nullptr;
    }
    // Only ever read: a bitmap on them copies them before its first write.
    auto* rows = const_cast<unsigned char*>(drawn.data() + bmp->bitsAt);
    // Cairo does not copy the rows, so the module's bytes must outlive this surface.
    cairo_surface_t* pixels = cairo_image_surface_create_for_data(rows, CAIRO_FORMAT_RGB24,
                                                                  bmp->width, bmp->height, stride);
    // On failure cairo returns an error surface, not null, so the status has to be asked.
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pixels);
        return nullptr;
    }
    return pixels;
}

// Decodes the file into pixels of the table's own; null when it is unreadable.
cairo_surface_t* Decode(kv::res::ResourceBytes bytes) {
    HBITMAP decoded = DecodeBitmap(bytes);
    BitmapObject* master = AsBitmap(decoded);
    if (!master) {
        return nullptr;
    }
    // Taken before the bitmap is deleted, so that the pixels outlive it.
    cairo_surface_t* pixels = cairo_surface_reference(master->surface->CairoSurface());
    DeleteObject(decoded);
    return pixels;
}

}  // namespace

HBITMAP LoadSharedBitmap(const void* module, unsigned id, kv::res::ResourceBytes bytes,
                         kv::res::ResourceBytes drawn) {
    Entry key;
    key.module = module;
    key.id = id;
    key.generation = kv::res::ResourceModuleGeneration();
    key.bytes = bytes.data();
    key.size = bytes.size();
    Table& table = TheTable();
    cairo_surface_t* pixels = nullptr;
    {
        std::lock_guard guard(table.lock);
        pixels = Find(table, key);
    }
    if (!pixels) {
        pixels = WrapDrawn(drawn);
        const bool own = pixels == nullptr;
        if (own) {
            pixels = Decode(bytes);
        }
        if (!pixels) {
            return nullptr;
        }
        // A second reference, for the table; the first is released below once the surface is made.
        key.pixels = cairo_surface_reference(pixels);
        key.pixelBytes = own ? static_cast<size_t>(cairo_image_surface_get_stride(pixels)) *
                                   static_cast<size_t>(cairo_image_surface_get_height(pixels))
                             : 0;
        std::lock_guard guard(table.lock);
        Keep(table, key);
    }
    ReturnFreedMemorySoon();
    auto surface = std::make_shared<Surface>(pixels);
    cairo_surface_destroy(pixels);
    surface->AddDamage(RECT{0, 0, surface->Width(), surface->Height()});
    return NewBitmapOn(std::move(surface), false);
}

}  // namespace kv::draw
