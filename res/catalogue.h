// The program's resource catalogue as plain tables, one per kind. The module
// (KelvoraResources) serves them by number; tests walk them.
#pragma once

#include <span>
#include <string>

#include "platform/res/resource_module.h"

namespace kv {

struct DialogEntry {
    int id;
    kv::res::DialogTemplate dialog;
};

// An image resource and the file under res/ that holds it.
struct ImageEntry {
    int id;
    const char* file;
};

struct StringEntry {
    int id;
    const char* text;  // UTF-8
};

// Every resource but the manifest is stored under this language.
constexpr unsigned kCatalogueLanguage = 0x0804;  // Chinese (PRC)

std::span<const DialogEntry> DialogTable();
std::span<const ImageEntry> BitmapTable();
std::span<const ImageEntry> IconTable();
std::span<const ImageEntry> CursorTable();
std::span<const StringEntry> StringTable();

}  // namespace kv
