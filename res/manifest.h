// The application manifest (resource 1, language 0x0409).
#pragma once

#include <string_view>

namespace kv {

constexpr unsigned kManifestLanguage = 0x0409;  // English (United States)

// Runs as the invoking user and asks for nothing else; in particular no newer
// common-controls library, so controls keep the classic look.
std::string_view KelvoraManifest();

}  // namespace kv
