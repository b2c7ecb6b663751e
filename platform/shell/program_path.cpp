/*
 * Finds the executable by reading the /proc/self/exe link, which needs a mounted procfs.
 */
#include "platform/shell/program_path.h"

#include <system_error>

namespace kv::shell {

std::filesystem::path ProgramPath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return path;
}

}  // namespace kv::shell
