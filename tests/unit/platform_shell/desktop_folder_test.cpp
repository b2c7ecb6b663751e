#include "platform/shell/desktop_folder.h"

#include <gtest/gtest.h>

#include "tests/unit/platform_shell/shell_test_environment.h"

namespace kv::shell {
namespace {

TEST(DesktopFolder, FollowsTheUserDirectoriesFile) {
    EXPECT_EQ(DesktopFolder(), test::TestHome().desktop);
}

}  // namespace
}  // namespace kv::shell
