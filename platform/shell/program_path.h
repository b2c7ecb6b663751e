// The running program's own file.
#pragma once

#include <filesystem>

namespace kv::shell {

// The full path of the running executable; empty if it cannot be read.
std::filesystem::path ProgramPath();

}  // namespace kv::shell
