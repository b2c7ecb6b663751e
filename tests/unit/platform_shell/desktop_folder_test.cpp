/*
 * Checks which folder is taken for the desktop and when a folder counts as the home folder. The
 * tests use the directories that TestHome provides, and the second adds a symbolic link to home so
 * that one folder can be reached by several spellings.
 */
#include "platform/shell/desktop_folder.h"

#include <gtest/gtest.h>

#include "tests/unit/platform_shell/shell_test_environment.h"

namespace kv::shell {
namespace {

namespace fs = std::filesystem;

TEST(DesktopFolder, FollowsTheUserDirectoriesFile) {
    EXPECT_EQ(DesktopFolder(), tests::TestHome().desktop);
}

// user-dirs.dirs turns the desktop off by naming the home folder itself.
TEST(DesktopFolder, HomeFolderHoweverSpelt) {
    const fs::path home = tests::TestHome().home;
    fs::create_directories(tests::TestHome().root / "link-target");
    // With an error code these calls do not throw, so a link left by an earlier run does not end
    // the test.
    std::error_code ignored;
    fs::create_directory_symlink(home, tests::TestHome().root / "home-link", ignored);
    struct Case {
        fs::path folder;
        bool isHome;
    } const cases[] = {
        {home, true},
        {home / "", true},
        {home / "桌面" / "..", true},
        {home / ".", true},
        {tests::TestHome().root / "home-link", true},
        {home / "桌面", false},
        {home / "missing", false},
        {tests::TestHome().root, false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsHomeFolder(c.folder, home), c.isHome) << c.folder;
    }
    // Neither path exists, so there is nothing on disk to compare and the spelling must decide,
    // trailing slash aside.
    EXPECT_TRUE(IsHomeFolder("/no/such/home/", "/no/such/home")) << "by spelling";
    EXPECT_FALSE(IsHomeFolder("/no/such/home/Desktop", "/no/such/home"));
    // Removes the link itself, not the home folder it points to.
    fs::remove(tests::TestHome().root / "home-link", ignored);
}

}  // namespace
}  // namespace kv::shell
