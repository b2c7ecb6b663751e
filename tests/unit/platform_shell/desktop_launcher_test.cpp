/*
 * Checks the launcher files that WriteDesktopLauncher makes: their content and mode, what a failed
 * write leaves behind, and whether other desktop tools accept and run them. Each test works in a
 * folder of its own, created in SetUp and removed in TearDown. The tests that need an outside tool
 * look for it with HaveTool and skip themselves when it is absent.
 */
#include "platform/shell/desktop_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/unit/platform_shell/shell_test_environment.h"
#include "tests/unit/platform_shell/spawn.h"

namespace kv::shell {
namespace {

namespace fs = std::filesystem;
using tests::ReadFile;
using tests::RunProgram;
using tests::TestHome;
using tests::WaitForFile;

class DesktopLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that no test sees another's files.
        dir_ = TestHome().root / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Sorted because a directory is listed in no particular order. The tests compare the whole
    // list, so a leftover temporary file would show up.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// Asks the shell, since command is built into it. The name becomes part of the command line
// unquoted, so it has to be a plain word.
bool HaveTool(const char* name) {
    return RunProgram({"sh", "-c", std::string("command -v ") + name}) == 0;
}

TEST_F(DesktopLauncherTest, WritesAnExecutableValidLauncher) {
    const fs::path file = dir_ / "Kelvora.desktop";
    const LauncherEntry entry{"Kelvora", "/opt/My $Programs/100%/kel\"vora", "/opt/My $Programs",
                              ""};
    ASSERT_TRUE(WriteDesktopLauncher(file, entry));

    EXPECT_EQ(ReadFile(file), *FormatDesktopEntry(entry));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission and special bits, so a stray setuid
    // bit would fail too.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"Kelvora.desktop"});
}

TEST_F(DesktopLauncherTest, DesktopFileValidatorAcceptsNastyPaths) {
    if (!HaveTool("desktop-file-validate")) {
        GTEST_SKIP() << "desktop-file-validate is not installed";
    }
    // Between them the paths hold characters special to the shell or to the desktop entry format,
    // line breaks and tabs, and non-ASCII names.
    const char* const paths[] = {
        "/opt/My $Programs/100%/kel\"vora", "/tmp/`id`/back\\slash/k",    "/tmp/new\nline\ttab/k",
        "/home/用户/桌面/福利彩票/k",       "/tmp/semi;colon&|<>*?#~'/k",
    };
    const fs::path file = dir_ / "Kelvora.desktop";
    for (const char* path : paths) {
        ASSERT_TRUE(WriteDesktopLauncher(file, {"福利彩票 Kelvora", path, path, ""}));
        std::string report;
        EXPECT_EQ(RunProgram({"desktop-file-validate", file.string()}, &report), 0) << report;
        // Anything the validator prints counts as a failure, even with exit status 0.
        EXPECT_EQ(report, "") << path;
    }
}

TEST_F(DesktopLauncherTest, ReplacesAnEarlierLauncher) {
    const fs::path file = dir_ / "Kelvora.desktop";
    // The temporary stream closes at the end of the statement, so the old file is complete before
    // it is replaced.
    std::ofstream(file) << "[Desktop Entry]\nExec=/old/place/kelvora\n";
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(WriteDesktopLauncher(file, {"Kelvora", "/new/place/kelvora", "/new/place", ""}));
    EXPECT_NE(ReadFile(file).find("Exec=\"/new/place/kelvora\""), std::string::npos);
    struct stat st {};
    ::stat(file.c_str(), &st);
    // The old file's mode 0600 must not carry over to the new one.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

TEST_F(DesktopLauncherTest, FailureLeavesTheFolderAsItWas) {
    const fs::path file = dir_ / "Kelvora.desktop";
    const std::string earlier = "[Desktop Entry]\nExec=/old/place/kelvora\n";
    std::ofstream(file) << earlier;

    // The control byte \x01 makes the entry unacceptable, although line breaks and tabs in a path
    // are accepted.
    EXPECT_FALSE(WriteDesktopLauncher(file, {"Kelvora", "/bad\x01path", "", ""}));
    // The target's parent does not exist, and the list below shows that it is not created either.
    EXPECT_FALSE(WriteDesktopLauncher(dir_ / "missing" / "Kelvora.desktop",
                                      {"Kelvora", "/opt/k/kelvora", "", ""}));
    // A directory already stands where the launcher would go.
    fs::create_directory(dir_ / "a folder");
    EXPECT_FALSE(WriteDesktopLauncher(dir_ / "a folder", {"Kelvora", "/opt/k/kelvora", "", ""}));

    EXPECT_EQ(ReadFile(file), earlier);
    // Upper case sorts before lower case in byte order, so the launcher comes first.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"Kelvora.desktop", "a folder"}));
}

// The launcher really starts the program named in it, as one word, in its
// folder, whatever characters the path holds. GLib refuses to load a launcher
// whose program path holds a percent sign (it looks for the file before it
// turns %% back into %), so that one is checked by the round trip only.
TEST_F(DesktopLauncherTest, DesktopRunsTheProgramItNames) {
    if (!HaveTool("gio")) {
        GTEST_SKIP() << "gio is not installed";
    }
    const fs::path log = dir_ / "ran.log";
    const char* const folders[] = {
        "My Programs",          "it's \"quoted\"",    "$HOME $(touch pwned) `touch pwned`",
        "back\\slash \\\\ two", "福利 彩票;&|<>*?#~",
    };
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        // The file name has a space and something like an option in it. Were it split, the script
        // would see another $0 or a count of arguments other than 0.
        const fs::path program = dir_ / folder / "kelvora -f";
        fs::create_directories(program.parent_path());
        // The script records its own path, its argument count and its working directory. It writes
        // to a .part file and renames that, so the log appears only once it is complete.
        std::ofstream(program) << "#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$#\"; pwd; } > '"
                               << log.string() << ".part' && mv '" << log.string() << ".part' '"
                               << log.string() << "'\n";
        fs::permissions(program, fs::perms::owner_all);
        const fs::path launcher = dir_ / "Kelvora.desktop";
        ASSERT_TRUE(WriteDesktopLauncher(
            launcher, {"Kelvora", program.string(), program.parent_path().string(), ""}));

        // The log of the previous folder would satisfy the wait below at once.
        fs::remove(log);
        std::string output;
        ASSERT_EQ(RunProgram({"gio", "launch", launcher.string()}, &output), 0) << output;
        // A successful launch does not mean that the script has finished, so the test waits for
        // its log.
        ASSERT_TRUE(WaitForFile(log));
        EXPECT_EQ(ReadFile(log),
                  program.string() + "\n0\n" + program.parent_path().string() + "\n");
        // Had a shell expanded the third folder's name, touch would have left a file called pwned.
        // Both likely working directories are checked.
        EXPECT_FALSE(fs::exists(dir_ / "pwned"));
        EXPECT_FALSE(fs::exists(program.parent_path() / "pwned"));
    }
}

}  // namespace
}  // namespace kv::shell
