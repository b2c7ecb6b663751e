// The demo's window icon, made in code: a 16 x 16 red square with a yellow rim.
#pragma once

#include "platform/win/types.h"

namespace kv::demo {

constexpr std::uint32_t kIconRim = 0xFFFFFF00;   // ARGB
constexpr std::uint32_t kIconFill = 0xFFFF0000;  // ARGB

// Null when the layer cannot read it.
HICON CreateDemoIcon();

}  // namespace kv::demo
