// Opening an address the way the desktop opens it.
#pragma once

#include <string>

namespace kv::shell {

// Hands `address` (a URI) to the desktop's default handler for its scheme,
// which runs as a separate process; the call does not wait for it. The
// address is passed as one argument and never through a shell. Answers false
// when no handler is registered or it cannot be started; then `error`, when
// given, receives the reason.
bool OpenAddress(const std::string& address, std::string* error = nullptr);

// The same, but with the desktop's application for web pages (text/html),
// whatever the address's scheme.
bool OpenAsWebPage(const std::string& address, std::string* error = nullptr);

}  // namespace kv::shell
