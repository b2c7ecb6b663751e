// WebKit's helper processes below this program: the network process, the
// page processes (bubblewrap starts them two levels down) and the sandbox's
// bus proxies. Looked at from outside, through /proc, so that a busy helper
// cannot keep the program from seeing or ending it.
#pragma once

#include <sys/types.h>

#include <vector>

namespace kv::web::gtk {

// The processes started by `pid` (from any of its threads).
std::vector<pid_t> ChildrenOf(pid_t pid);

// Whether `pid` runs the program of that file name.
bool Runs(pid_t pid, const char* programName);

// The processes below this program, in WebKit's sandbox or not, that run the
// program of that file name.
std::vector<pid_t> HelpersRunning(const char* programName);

// Ends WebKit's network and page processes at once. A network process
// flooded by a page's sockets would otherwise outlive the program by
// seconds: it notices that its views have gone only between messages.
void EndHelperProcesses();

}  // namespace kv::web::gtk
