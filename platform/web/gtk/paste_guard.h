// No paste of any kind reaches a page: what the user last selected or copied
// in any program is not the page's to read. A middle click (the desktop's
// selection), the paste keys (the clipboard) and drops of text or files are
// kept from the view; typing, clicks and links work as before.
#pragma once

#include <webkit2/webkit2.h>

namespace kv::web::gtk {

void RefusePastes(WebKitWebView* view);

}  // namespace kv::web::gtk
