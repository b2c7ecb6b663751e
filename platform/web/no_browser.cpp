// A build without a browser: no view can be made.
#include "platform/web/web_browser.h"

namespace kv::web {

Browser* BuiltInBrowser() {
    return nullptr;
}

}  // namespace kv::web
