// A build without a browser engine: no view can be made.
#include "platform/web/web_engine.h"

namespace kv::web {

Engine* BuiltInEngine() {
    return nullptr;
}

}  // namespace kv::web
