/*
 * Keeps the string resources in a constant table of static storage.
 */
#include "res/catalogue.h"
#include "res/resource.h"

namespace kv {

std::span<const StringEntry> StringTable() {
    static constexpr StringEntry table[] = {
        {IDS_ABOUTBOX, "关于 Kelvora(&A)..."},
    };
    return table;
}

}  // namespace kv
