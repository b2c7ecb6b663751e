/*
 * Checks that ProgramPath gives the running executable, which therefore has to be built under the
 * name platform_shell_test.
 */
#include "platform/shell/program_path.h"

#include <gtest/gtest.h>

namespace kv::shell {
namespace {

TEST(ProgramPath, IsThisTestProgram) {
    const auto path = ProgramPath();
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename(), "platform_shell_test");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

}  // namespace
}  // namespace kv::shell
