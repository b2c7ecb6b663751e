#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kv::cli {

// From here on messages are looked up in the user's language, which the locale settings of
// the environment choose as for every GNU program (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), in
// the catalogue installed beside the program. Results keep their own texts and keys.
void UseUserLanguage();
// Counts the calls of UseUserLanguage, for texts translated once and kept.
unsigned LanguageGeneration();

// The message in the user's language, or as given when it has no translation.
const char* Tr(const char* message);

// Marks a text for the catalogue where it is written; Tr looks it up where it is used.
constexpr const char* MarkForTranslation(const char* message) {
    return message;
}

// The pattern with {1}, {2}, ... replaced by the values: a translation may need another order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace kv::cli
