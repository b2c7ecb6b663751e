#include "platform/web/gtk/page_process_watch.h"

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/web/gtk/helper_processes.h"

namespace kv::web::gtk {
namespace {

constexpr guint kTickMs = 200;
constexpr char kPageProcess[] = "WebKitWebProcess";

// Resident memory in megabytes; 0 when the process is gone.
long ResidentMb(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    // The kernel counts in pages: with 4096-byte pages, 262400 of them give 262400 * 4 / 1024 =
    // 1025 MB, just over a limit of 1024.
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Page processes sit below this program, in WebKit's sandbox (bubblewrap
// starts them two levels down).
void EndOversized(pid_t pid, int depth) {
    for (pid_t child : ChildrenOf(pid)) {
        if (Runs(child, kPageProcess)) {
            if (ResidentMb(child) > PageProcessWatch::kLimitMb) {
                kill(child, SIGKILL);
            }
        } else if (depth < 3) {
            EndOversized(child, depth + 1);
        }
    }
}

}  // namespace

void PageProcessWatch::Start() {
    if (source_ == 0) {
        source_ = g_timeout_add(kTickMs, OnTick, this);
    }
}

void PageProcessWatch::Stop() {
    if (source_ != 0) {
        g_source_remove(source_);
        source_ = 0;
    }
}

gboolean PageProcessWatch::OnTick(gpointer) {
    EndOversized(getpid(), 0);
    return G_SOURCE_CONTINUE;
}

}  // namespace kv::web::gtk
