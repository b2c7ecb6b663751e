// Kelvora as it runs when no browser engine can be had: every web view fails
// to be made and the main window leaves its strips out. Linked ahead of the
// library's engine, this gives the memory figure "without the web views".
#include "platform/web/web_engine.h"

namespace kv::web {

Engine* BuiltInEngine() {
    return nullptr;
}

}  // namespace kv::web
