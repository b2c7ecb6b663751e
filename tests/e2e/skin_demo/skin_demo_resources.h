// The skin demo's resources: the program's artwork plus one dialog template
// with all three caption buttons.
#pragma once

#include "platform/res/resource_module.h"

constexpr unsigned kSkinDemoDialog = 9101;
constexpr int kSkinDemoLabel = 2101;

const kv::res::ResourceModule& SkinDemoResources();
