// Opening an address the way the desktop opens it.
#pragma once

#include <string>

namespace kv::shell {

// Hands `address` (a URI) to the desktop's default handler for its scheme,
// which runs as a separate process; the call does not wait for it. The
// address is passed as one argument and never through a shell. Answers false
// when no handler is registered or it cannot be started.
bool OpenAddress(const std::string& address);

}  // namespace kv::shell
