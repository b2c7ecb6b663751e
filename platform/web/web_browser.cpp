/*
 * Picks the browser that views are made with: an unowned override, else the built-in one.
 */
#include "platform/web/web_browser.h"

namespace kv::web {
namespace {

Browser* g_browser = nullptr;

}  // namespace

Browser* CurrentBrowser() {
    return g_browser != nullptr ? g_browser : BuiltInBrowser();
}

void SetBrowser(Browser* browser) {
    g_browser = browser;
}

}  // namespace kv::web
