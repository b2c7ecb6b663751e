// The program's resource module: every dialog template, bitmap, icon,
// cursor and string of the catalogue, by number. Hand it to the platform
// with kv::res::SetResourceModule(&KelvoraResources()) before any window is
// made.
#pragma once

#include "platform/res/resource_module.h"

const kv::res::ResourceModule& KelvoraResources();
