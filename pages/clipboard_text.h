// Putting text on the desktop's clipboard, as the pages and the ticket window copy
// their answers.
#pragma once

#include <string_view>

#include "platform/afx.h"

namespace kv::pages {

// False when the clipboard could not be opened; nothing is said to the user then.
bool CopyText(CWnd& owner, std::string_view utf8);

}  // namespace kv::pages
