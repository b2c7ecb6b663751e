// Whether WebKit's sandbox for page processes (bubblewrap, with
// xdg-dbus-proxy beside it) can run on this machine.
#pragma once

namespace kv::web::gtk {

// Asked once; the answer is kept. Runs bubblewrap once with the kinds of
// isolation WebKit asks of it, which costs a few milliseconds.
bool SandboxCanRun();

}  // namespace kv::web::gtk
