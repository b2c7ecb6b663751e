// One temporary home for the whole test program: the desktop and GIO read
// their folders once per process, so they are pointed here before any test.
#pragma once

#include <filesystem>

namespace kv::shell::tests {

struct ShellTestHome {
    std::filesystem::path root;
    std::filesystem::path home;
    std::filesystem::path desktop;     // what user-dirs.dirs names
    std::filesystem::path handlerLog;  // where the test URI handler writes
};

const ShellTestHome& TestHome();

}  // namespace kv::shell::tests
