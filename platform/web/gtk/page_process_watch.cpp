/*
 * Polls this program's descendants on a GLib timer and kills page processes whose resident memory
 * is over the limit. Each tick walks the process tree afresh through /proc, so no list of
 * processes is kept between ticks. The timer runs on the main loop, and its source id is the only
 * state: zero means stopped.
 */
#include "platform/web/gtk/page_process_watch.h"

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kv::web::gtk {
namespace {

constexpr guint kTickMs = 200;
constexpr char kPageProcess[] = "WebKitWebProcess";

// The processes started by `pid` (from any of its threads).
std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::vector<pid_t> children;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream list(task.path() / "children");
        pid_t child = 0;
        while (list >> child) {
            children.push_back(child);
        }
    }
    return children;
}

bool IsPageProcess(pid_t pid) {
    std::error_code error;
    // A process that has ended in the meantime gives an error here and counts as no page process.
    const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    return !error && exe.filename() == kPageProcess;
}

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
        if (IsPageProcess(child)) {
            if (ResidentMb(child) > PageProcessWatch::kLimitMb) {
                kill(child, SIGKILL);
            }
        } else if (depth < 3) {
            // The walk starts at depth 0 and goes no further down at 3, so it sees processes up to
            // four levels below this program.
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
