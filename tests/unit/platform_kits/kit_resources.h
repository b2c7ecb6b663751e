// The kit tests' own resources: one dialog, two pictures and a cursor.
#pragma once

#include "platform/res/resource_module.h"

namespace kv::kits::tests {

const kv::res::ResourceModule& KitResources();

}  // namespace kv::kits::tests
