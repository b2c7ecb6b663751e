#include "platform/shell/open_address.h"

#include <gtest/gtest.h>

#include "tests/unit/platform_shell/shell_test_environment.h"
#include "tests/unit/platform_shell/spawn.h"

namespace kv::shell {
namespace {

namespace fs = std::filesystem;

// The address reaches the scheme's handler as one argument, with nothing in
// it run as a command.
TEST(OpenAddress, HandsTheAddressToTheDefaultHandler) {
    const auto& home = test::TestHome();
    const std::string address = "kvtest://www.kelvora.example/a;b&c|d$(touch%20pwned)'q'?x=%25";
    fs::remove(home.handlerLog);
    ASSERT_TRUE(OpenAddress(address));
    ASSERT_TRUE(test::WaitForFile(home.handlerLog));
    EXPECT_EQ(test::ReadFile(home.handlerLog), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(home.root / "pwned"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST(OpenAddress, FailsWithoutAHandler) {
    EXPECT_FALSE(OpenAddress("kvnothing://www.kelvora.example/"));
    EXPECT_FALSE(OpenAddress("www.kelvora.example"));
    EXPECT_FALSE(OpenAddress(""));
}

}  // namespace
}  // namespace kv::shell
