#include "platform/web/gtk/sandbox_folders.h"

#include <glib.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/web/gtk/helper_processes.h"

namespace kv::web::gtk {
namespace {

namespace fs = std::filesystem;

// Where WebKit puts them, below the runtime folder.
constexpr char kInstances[] = ".flatpak";
constexpr char kProxies[] = "webkitgtk";
constexpr char kBusProxy[] = "xdg-dbus-proxy";

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Removes the folder if it is empty; a folder with anything of others' in
// it stays.
void RemoveIfEmpty(const fs::path& folder) {
    std::error_code error;
    fs::remove(folder, error);
}

// The sockets below `folder` that the process listens on, as its own view
// of the system's local sockets names them.
std::vector<fs::path> SocketsOf(pid_t pid, const fs::path& folder) {
    std::vector<fs::path> sockets;
    std::ifstream table(fs::path("/proc") / std::to_string(pid) / "net" / "unix");
    const std::string prefix = (folder / "").string();
    std::string line;
    while (std::getline(table, line)) {
        const std::size_t at = line.find(prefix);
        if (at != std::string::npos) {
            sockets.emplace_back(line.substr(at));
        }
    }
    return sockets;
}

// The bus proxies of this program's sandboxes would end only with the
// program and remove their sockets then, too late for their folder: they
// are ended now, and their sockets removed for them.
void EndBusProxies(const fs::path& proxies) {
    std::vector<fs::path> sockets;
    for (pid_t proxy : HelpersRunning(kBusProxy)) {
        for (fs::path& socket : SocketsOf(proxy, proxies)) {
            sockets.push_back(std::move(socket));
        }
        kill(proxy, SIGKILL);
    }
    for (const fs::path& socket : sockets) {
        std::error_code ignored;
        fs::remove(socket, ignored);
    }
}

}  // namespace

void SandboxFolders::NoteBefore() {
    runtime_ = g_get_user_runtime_dir();
    hadRuntime_ = Exists(runtime_);
    hadInstances_ = Exists(runtime_ / kInstances);
    hadProxies_ = Exists(runtime_ / kProxies);
    noted_ = true;
}

void SandboxFolders::RemoveOurs() {
    if (!std::exchange(noted_, false)) {
        return;
    }
    EndBusProxies(runtime_ / kProxies);
    // WebKit names each instance after this process and a counter.
    const std::string ours = "webkit-" + std::to_string(getpid()) + "-";
    std::error_code error;
    for (fs::directory_iterator it(runtime_ / kInstances, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().starts_with(ours)) {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
    if (!hadInstances_) {
        RemoveIfEmpty(runtime_ / kInstances);
    }
    if (!hadProxies_) {
        RemoveIfEmpty(runtime_ / kProxies);
    }
    if (!hadRuntime_) {
        RemoveIfEmpty(runtime_);
    }
}

}  // namespace kv::web::gtk
