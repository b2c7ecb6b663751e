/*
 * Keeps a replaceable engine pointer, never deleted here, and falls back to BuiltInEngine on null.
 */
#include "platform/web/web_engine.h"

namespace kv::web {
namespace {

Engine* g_engine = nullptr;

}  // namespace

Engine* CurrentEngine() {
    return g_engine != nullptr ? g_engine : BuiltInEngine();
}

void SetEngine(Engine* engine) {
    g_engine = engine;
}

}  // namespace kv::web
