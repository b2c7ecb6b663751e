#include "platform/res/resource_module.h"

namespace kv::res {

namespace {
const ResourceModule* g_module = nullptr;
}  // namespace

void SetResourceModule(const ResourceModule* module) {
    g_module = module;
}

const ResourceModule* GetResourceModule() {
    return g_module;
}

}  // namespace kv::res
