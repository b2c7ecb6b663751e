// Running a helper program from a test without a shell in between, and
// waiting for a file it writes.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kv::shell::tests {

// Runs argv[0] (found on PATH) with the given arguments and the test's
// environment; answers its exit status, or -1 if it could not be run.
// Standard output and error go to `output` when it is not null.
int RunProgram(const std::vector<std::string>& argv, std::string* output = nullptr);

// Waits until `file` exists, for at most `limit`.
bool WaitForFile(const std::filesystem::path& file,
                 std::chrono::milliseconds limit = std::chrono::seconds(10));

std::string ReadFile(const std::filesystem::path& file);

}  // namespace kv::shell::tests
