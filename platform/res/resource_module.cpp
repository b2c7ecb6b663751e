/*
 * Keeps one borrowed module pointer and a counter that rises on every set, even when the same
 * pointer or null is set.
 */
#include "platform/res/resource_module.h"

#include <atomic>

namespace kv::res {

namespace {
const ResourceModule* g_module = nullptr;
std::atomic<unsigned> g_generation{0};
}  // namespace

void SetResourceModule(const ResourceModule* module) {
    g_module = module;
    ++g_generation;
}

unsigned ResourceModuleGeneration() {
    return g_generation.load();
}

const ResourceModule* GetResourceModule() {
    return g_module;
}

}  // namespace kv::res
