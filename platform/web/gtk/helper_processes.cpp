#include "platform/web/gtk/helper_processes.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kv::web::gtk {
namespace {

// Bubblewrap, which goes when its child does, is only looked into.
constexpr char kSandbox[] = "bwrap";
// Page processes sit three levels down: bubblewrap, its child in the
// sandbox, then the page process.
constexpr int kDepth = 3;

std::filesystem::path ProcPath(pid_t pid) {
    return std::filesystem::path("/proc") / std::to_string(pid);
}

// The file name of the program `pid` runs; empty once it has gone.
std::string ProgramOf(pid_t pid) {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink(ProcPath(pid) / "exe", error);
    return error ? std::string() : exe.filename().string();
}

void FindBelow(pid_t pid, int depth, const char* programName, std::vector<pid_t>& found) {
    for (pid_t child : ChildrenOf(pid)) {
        const std::string program = ProgramOf(child);
        if (program == programName) {
            found.push_back(child);
        } else if (program == kSandbox && depth < kDepth) {
            FindBelow(child, depth + 1, programName, found);
        }
    }
}

}  // namespace

std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(ProcPath(pid) / "task", error)) {
        std::ifstream list(task.path() / "children");
        pid_t child = 0;
        while (list >> child) {
            children.push_back(child);
        }
    }
    return children;
}

bool Runs(pid_t pid, const char* programName) {
    return ProgramOf(pid) == programName;
}

std::vector<pid_t> HelpersRunning(const char* programName) {
    std::vector<pid_t> found;
    FindBelow(getpid(), 1, programName, found);
    return found;
}

void EndHelperProcesses() {
    for (const char* program : {"WebKitNetworkProcess", "WebKitWebProcess"}) {
        for (pid_t helper : HelpersRunning(program)) {
            kill(helper, SIGKILL);
        }
    }
}

}  // namespace kv::web::gtk
