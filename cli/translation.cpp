#include "cli/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <string>
#include <vector>

namespace kv::cli {
namespace {

constexpr const char* kDomain = "kelvora-calc";
unsigned g_languageGeneration = 0;

// The catalogue folder relative to the program's own folder, so that an installed copy
// under any prefix and the program in the build tree both find theirs.
std::string CatalogueFolder() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) {
        return KELVORA_LOCALEDIR;
    }
    std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1) + KELVORA_LOCALEDIR_FROM_BINDIR;
}

}  // namespace

void UseUserLanguage() {
    std::setlocale(LC_ALL, "");
    // Only the language follows the user: figures keep their decimal point in every locale.
    std::setlocale(LC_NUMERIC, "C");
    bindtextdomain(kDomain, CatalogueFolder().c_str());
    // Everything the program writes is UTF-8, whatever the locale's own encoding.
    bind_textdomain_codeset(kDomain, "UTF-8");
    ++g_languageGeneration;
}

unsigned LanguageGeneration() {
    return g_languageGeneration;
}

const char* Tr(const char* message) {
    return dgettext(kDomain, message);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() &&
                                 pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
                                 pattern[i + 2] == '}';
        const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            text += values.begin()[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace kv::cli
