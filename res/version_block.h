// The program's version block: numbers and the strings of its one string
// table.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/types.h"

namespace kv {

struct VersionBlock {
    std::array<WORD, 4> fileVersion;
    std::array<WORD, 4> productVersion;
    DWORD flagsMask;
    DWORD flags;
    DWORD fileOs;
    DWORD fileType;
    DWORD fileSubtype;
    WORD language;  // of the string table, and announced in the translation list
    WORD codePage;  // likewise
    std::vector<std::pair<std::string, std::string>> strings;  // key, UTF-8 value
};

const VersionBlock& KelvoraVersionBlock();

}  // namespace kv
