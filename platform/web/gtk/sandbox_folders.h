// What WebKit's sandbox leaves behind in the user's runtime folder (the
// cache folder where the session has none): a folder for each page
// process's sandbox instance, .flatpak/webkit-PID-N, that WebKit never
// removes, and the folders it makes to hold them and its bus proxies. The
// browser notes what was there before its first page process and, once the
// last view has gone, ends the sandboxes' bus proxies, removes their sockets
// and this program's instance folders, and the folders made for them when
// they are empty.
#pragma once

#include <filesystem>

namespace kv::web::gtk {

class SandboxFolders {
public:
    // Before the first page process.
    void NoteBefore();
    // Once every view is gone and its page processes have been told to end.
    void RemoveOurs();

private:
    std::filesystem::path runtime_;
    bool hadRuntime_ = false;
    bool hadInstances_ = false;
    bool hadProxies_ = false;
    bool noted_ = false;
};

}  // namespace kv::web::gtk
