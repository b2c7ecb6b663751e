/*
 * Looks up dialogs, images and strings by number in the catalogue tables and hands them out
 * through one shared module object. An image takes two steps, from number to file path and from
 * there to the embedded bytes. An unknown number gives a null pointer, empty bytes or false.
 */
#include "res/kelvora_resources.h"

#include <algorithm>

#include "res/catalogue.h"
#include "res/embedded_files.h"

namespace {

using kv::res::ResourceBytes;

template <typename Entry>
const Entry* FindEntry(std::span<const Entry> table, unsigned id) {
    // The first entry with the id wins. Negative ids are skipped, since -1 cast to unsigned would
    // match 4294967295.
    const auto it = std::ranges::find_if(
        table, [id](const Entry& e) { return e.id >= 0 && static_cast<unsigned>(e.id) == id; });
    return it == table.end() ? nullptr : &*it;
}

ResourceBytes FindImage(std::span<const kv::ImageEntry> table, unsigned id) {
    const auto* entry = FindEntry(table, id);
    return entry ? kv::EmbeddedFile(entry->file) : ResourceBytes{};
}

class KelvoraResourceModule final : public kv::res::ResourceModule {
public:
    const kv::res::DialogTemplate* FindDialog(unsigned id) const override {
        const auto* entry = FindEntry(kv::DialogTable(), id);
        return entry ? &entry->dialog : nullptr;
    }
    ResourceBytes FindBitmap(unsigned id) const override {
        return FindImage(kv::BitmapTable(), id);
    }
    ResourceBytes FindDrawnBitmap(unsigned id) const override {
        const auto* entry = FindEntry(kv::BitmapTable(), id);
        return entry ? kv::EmbeddedDrawnFile(entry->file) : ResourceBytes{};
    }
    ResourceBytes FindIcon(unsigned id) const override { return FindImage(kv::IconTable(), id); }
    ResourceBytes FindCursor(unsigned id) const override {
        return FindImage(kv::CursorTable(), id);
    }
    bool FindString(unsigned id, std::string& text) const override {
        const auto* entry = FindEntry(kv::StringTable(), id);
        if (!entry) {
            return false;
        }
        // Written only on success; after false the caller's string is unchanged.
        text = entry->text;
        return true;
    }
};

}  // namespace

const kv::res::ResourceModule& KelvoraResources() {
    static const KelvoraResourceModule module;
    return module;
}
