// The names the WebKit browser's module shows: the program opens the module
// when it first needs a view and asks it for its browser by these names, so
// that WebKit and its libraries are loaded only then. Shared by the program,
// which opens the module, and the module, which defines the names.
#pragma once

#include "platform/web/web_browser.h"

extern "C" kv::web::Browser* kv_webkit_browser();
// The browser's slow first steps that need neither GTK nor WebKit's objects
// (the sandbox's trial run, loading the GL driver), for the thread that opened
// the module to take before the main thread makes the browser.
extern "C" void kv_webkit_browser_prepare();

namespace kv::web {

inline constexpr char kWebKitBrowserSymbol[] = "kv_webkit_browser";
inline constexpr char kWebKitPrepareSymbol[] = "kv_webkit_browser_prepare";
inline constexpr char kWebKitBrowserModule[] = "kv-webkit-browser.so";

}  // namespace kv::web
