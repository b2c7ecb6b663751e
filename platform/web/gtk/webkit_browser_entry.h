// The one name the WebKit browser's module shows: the program opens the module
// when it first needs a view and asks it for its browser by this name, so that
// WebKit and its libraries are loaded only then.
#pragma once

#include "platform/web/web_browser.h"

extern "C" kv::web::Browser* kv_webkit_browser();

namespace kv::web::gtk {

inline constexpr char kWebKitBrowserSymbol[] = "kv_webkit_browser";
inline constexpr char kWebKitBrowserModule[] = "kv-webkit-browser.so";

}  // namespace kv::web::gtk
