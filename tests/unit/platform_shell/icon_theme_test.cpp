/*
 * Builds small icon trees under a fresh temporary folder and asks HasThemeIcon about them, first
 * for places that count and then for near misses. The user and system folders do not exist until
 * Put writes into them, so the first lookup also covers missing folders. The last test reads HOME
 * and XDG_DATA_HOME instead, and both must be set by then.
 */
#include "platform/shell/icon_theme.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace kv::shell {
namespace {

namespace fs = std::filesystem;

class IconThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kv-icons.XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable buffer, which afterwards
        // holds the real name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folders_ = {root_ / "user", root_ / "system"};
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void Put(const fs::path& file) {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << "icon";
    }

    fs::path root_;
    std::vector<fs::path> folders_;
};

TEST_F(IconThemeTest, FindsTheIconWhereInstallationsPutIt) {
    EXPECT_FALSE(HasThemeIcon("kelvora", folders_));
    Put("system/hicolor/32x32/apps/kelvora.png");
    EXPECT_TRUE(HasThemeIcon("kelvora", folders_));
    EXPECT_FALSE(HasThemeIcon("kelvora-calc", folders_));

    // The earlier icon goes first, so that only the new place can give the answer.
    fs::remove_all(root_ / "system");
    Put("user/hicolor/scalable/apps/kelvora.svg");
    EXPECT_TRUE(HasThemeIcon("kelvora", folders_));

    fs::remove_all(root_ / "user");
    Put("system/kelvora.xpm");  // a pixmaps folder holds the files themselves
    EXPECT_TRUE(HasThemeIcon("kelvora", folders_));
}

TEST_F(IconThemeTest, IgnoresWhatIsNoIconOfThatName) {
    Put("system/hicolor/32x32/apps/kelvora.ico");
    Put("system/Adwaita/32x32/apps/kelvora.png");  // another theme does not fall back
    Put("system/hicolor/32x32/kelvora.png");       // not in a context folder
    fs::create_directories(root_ / "system/hicolor/48x48/apps/kelvora.png");  // a folder
    Put("system/hicolor/index.theme");  // a file where a size folder would be
    Put("elsewhere/kelvora.png");
    // From the system folder, "../elsewhere/kelvora" leads to a file that does exist, so the name
    // itself has to be refused.
    for (const char* name : {"kelvora", "", ".", "..", "../elsewhere/kelvora"}) {
        EXPECT_FALSE(HasThemeIcon(name, folders_)) << name;
    }
}

TEST(IconFolders, FollowTheDataFolders) {
    const std::vector<fs::path> folders = IconFolders();
    ASSERT_GE(folders.size(), 3u);
    EXPECT_EQ(folders.front(), fs::path(::getenv("HOME")) / ".icons");
    EXPECT_EQ(folders[1], fs::path(::getenv("XDG_DATA_HOME")) / "icons");
    EXPECT_EQ(folders.back(), "/usr/share/pixmaps");
}

}  // namespace
}  // namespace kv::shell
