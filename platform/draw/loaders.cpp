/*
 * Turns a resource number into a bitmap, icon or cursor handle. The number is unpacked from the
 * name pointer first, and a name that is a real string ends in null. Bitmaps go through the shared
 * pixel cache, while icons and cursors are decoded here and, for shared requests, remembered in a
 * table that lives as long as the program. The module's own image wins over a system one with the
 * same number.
 */
#include "platform/draw/loaders.h"

#include <map>
#include <mutex>
#include <tuple>

#include "platform/draw/image.h"
#include "platform/draw/internal/bitmap_cache.h"
#include "platform/draw/internal/icon_object.h"
#include "platform/res/resource_module.h"

using namespace kv::draw;

namespace {

constexpr int kSystemIconSize = 32;
constexpr unsigned kFirstSystemId = OCR_NORMAL;

bool ResourceId(LPCTSTR name, unsigned& id) {
    if (!name || !IS_INTRESOURCE(name)) {
        return false;
    }
    id = static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name));
    return true;
}

HICON Decode(unsigned id, bool cursor, int size) {
    const kv::res::ResourceModule* module = kv::res::GetResourceModule();
    if (!module) {
        return nullptr;
    }
    kv::res::ResourceBytes bytes = cursor ? module->FindCursor(id) : module->FindIcon(id);
    if (bytes.empty()) {
        return nullptr;
    }
    return cursor ? DecodeCursor(bytes, size) : DecodeIcon(bytes, size);
}

// One handle per module, id, kind and size, as the platform shares them.
HICON Shared(unsigned id, bool cursor, int size) {
    using Key = std::tuple<const void*, unsigned, bool, int>;
    static std::map<Key, HICON> cache;
    static std::mutex lock;
    // Held through the decode as well, so two threads asking for the same new key cannot each make
    // a handle.
    std::lock_guard guard(lock);
    Key key{kv::res::GetResourceModule(), id, cursor, size};
    auto found = cache.find(key);
    // An entry whose handle is no longer live is passed over, and the fresh decode below replaces
    // it.
    if (found != cache.end() && IsLiveIcon(found->second)) {
        return found->second;
    }
    HICON icon = Decode(id, cursor, size);
    // Also reached when the bytes exist but do not decode. Nothing is stored in the table on this
    // path, so the next call tries the module again.
    if (!icon) {
        return id >= kFirstSystemId ? SystemIcon(static_cast<int>(id), cursor) : nullptr;
    }
    icon->shared = true;
    cache[key] = icon;
    return icon;
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE, LPCTSTR name) {
    unsigned id = 0;
    const kv::res::ResourceModule* module = kv::res::GetResourceModule();
    if (!ResourceId(name, id) || !module) {
        return nullptr;
    }
    kv::res::ResourceBytes bytes = module->FindBitmap(id);
    return bytes.empty() ? nullptr
                         : LoadSharedBitmap(module, id, bytes, module->FindDrawnBitmap(id));
}

HICON LoadIcon(HINSTANCE, LPCTSTR name) {
    unsigned id = 0;
    return ResourceId(name, id) ? Shared(id, false, kSystemIconSize) : nullptr;
}

HCURSOR LoadCursor(HINSTANCE, LPCTSTR name) {
    unsigned id = 0;
    return ResourceId(name, id) ? Shared(id, true, kSystemIconSize) : nullptr;
}

HANDLE LoadImage(HINSTANCE module, LPCTSTR name, UINT type, int cx, int cy, UINT flags) {
    unsigned id = 0;
    if (!ResourceId(name, id)) {
        return nullptr;
    }
    if (type == IMAGE_BITMAP) {
        return LoadBitmap(module, name);
    }
    if (type != IMAGE_ICON && type != IMAGE_CURSOR) {
        return nullptr;
    }
    bool cursor = type == IMAGE_CURSOR;
    // One number picks the image, and cx wins: 16 x 24 asks for 16, 0 x 24 for 24. With neither
    // positive it is 32 under LR_DEFAULTSIZE, else 0, which selects the largest image.
    int size = cx > 0 ? cx : cy > 0 ? cy : (flags & LR_DEFAULTSIZE) ? kSystemIconSize : 0;
    if (flags & LR_SHARED) {
        return Shared(id, cursor, size);
    }
    HICON icon = Decode(id, cursor, size);
    if (!icon && id >= kFirstSystemId) {
        return SystemIcon(static_cast<int>(id), cursor);
    }
    return icon;
}
