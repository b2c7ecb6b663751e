/*
 * Checks that OpenAddress and OpenAsWebPage pass an address unchanged to a desktop handler, and
 * that they fail with a message when they cannot. The success tests share the handler log of
 * TestHome(): they delete it, open an address, wait for the log to appear and compare its whole
 * text. Deleting comes first because a log left by an earlier test would end the wait at once.
 */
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
    const auto& home = tests::TestHome();
    const std::string address = "kvtest://www.kelvora.example/a;b&c|d$(touch%20pwned)'q'?x=%25";
    fs::remove(home.handlerLog);
    ASSERT_TRUE(OpenAddress(address));
    ASSERT_TRUE(tests::WaitForFile(home.handlerLog));
    // The leading 1 is the argument count, so the address was not split at ; or & on the way.
    EXPECT_EQ(tests::ReadFile(home.handlerLog), "1\n" + address + "\n");
    // Had the address been decoded and then run by a shell, touch would have left this file in its
    // working directory.
    EXPECT_FALSE(fs::exists(home.root / "pwned"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST(OpenAddress, FailsWithoutAHandlerAndSaysWhy) {
    // An unregistered scheme, no scheme at all, and nothing; the error pointer is optional, so
    // both forms are tried.
    for (const char* address : {"kvnothing://www.kelvora.example/", "www.kelvora.example", ""}) {
        std::string error;
        EXPECT_FALSE(OpenAddress(address, &error)) << address;
        EXPECT_FALSE(error.empty()) << address;
        EXPECT_FALSE(OpenAddress(address)) << address;
    }
}

// Any scheme goes to the application for web pages, here the test handler.
TEST(OpenAsWebPage, HandsTheAddressToTheWebPageApplication) {
    const auto& home = tests::TestHome();
    const std::string address = "kvnothing://www.kelvora.example/page.html?a=1&b=$(x)";
    fs::remove(home.handlerLog);
    std::string error;
    ASSERT_TRUE(OpenAsWebPage(address, &error)) << error;
    ASSERT_TRUE(tests::WaitForFile(home.handlerLog));
    EXPECT_EQ(tests::ReadFile(home.handlerLog), "1\n" + address + "\n");
}

TEST(OpenAsWebPage, RefusesWhatIsNotAnAddress) {
    std::string error;
    EXPECT_FALSE(OpenAsWebPage("no address here", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kv::shell
