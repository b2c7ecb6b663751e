// The demo writes a launcher for itself on the desktop, as the program does.
#pragma once

namespace kv::demo {

void WriteOwnLauncher();

}  // namespace kv::demo
