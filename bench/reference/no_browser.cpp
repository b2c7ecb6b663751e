// Kelvora as it runs when no browser can be had: every web view fails
// to be made and the main window leaves its strips out. Linked ahead of the
// library's own browser, this gives the memory figure "without the web views".
#include "platform/web/web_browser.h"

namespace kv::web {

Browser* BuiltInBrowser() {
    return nullptr;
}

}  // namespace kv::web
