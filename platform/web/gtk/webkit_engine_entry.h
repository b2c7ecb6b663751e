// The one name the WebKit engine's module shows: the program opens the module
// when it first needs a view and asks it for its engine by this name, so that
// WebKit and its libraries are loaded only then.
#pragma once

#include "platform/web/web_engine.h"

extern "C" kv::web::Engine* kv_webkit_engine();

namespace kv::web::gtk {

inline constexpr char kWebKitEngineSymbol[] = "kv_webkit_engine";
inline constexpr char kWebKitEngineModule[] = "kv-webkit-engine.so";

}  // namespace kv::web::gtk
