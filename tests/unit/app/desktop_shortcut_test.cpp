// The launcher the main window writes at every start.
#include <fstream>
#include <sstream>

#include "platform/shell/program_path.h"
#include "tests/unit/app/app_test_environment.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

namespace fs = std::filesystem;
using kv::app::tests::Home;

// A file that cannot be opened gives an empty string, and ValueOf then reports its keys as
// missing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the rest of the first line that starts with the key and "=": for "Type" the line
// "Type=Application" yields "Application". A missing key yields a marker such as "<no Icon>",
// which differs from an empty value and reads well in a failed expectation.
std::string ValueOf(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key + "=")) {
            return line.substr(key.size() + 1);
        }
    }
    return "<no " + key + ">";
}

TEST_F(MainWindowTest, StartWritesALauncherForTheRunningProgram) {
    Start();
    ASSERT_TRUE(fs::exists(Home().launcher));
    const std::string entry = ReadFile(Home().launcher);
    const fs::path program = kv::shell::ProgramPath();
    EXPECT_EQ(ValueOf(entry, "Name"), "Kelvora");
    // Exec is a command line, where quotes keep a path with spaces together; Path is a plain
    // string and has none.
    EXPECT_EQ(ValueOf(entry, "Exec"), "\"" + program.string() + "\"");
    EXPECT_EQ(ValueOf(entry, "Path"), program.parent_path().string());
    EXPECT_EQ(ValueOf(entry, "Type"), "Application");
}

TEST_F(MainWindowTest, StartRewritesALauncherThatPointsElsewhere) {
    // The temporary stream closes at the end of this statement, so the old launcher is complete on
    // disk before Start runs.
    std::ofstream(Home().launcher) << "[Desktop Entry]\nType=Application\nName=Kelvora\n"
                                      "Exec=/old/place/kelvora\n";
    Start();
    EXPECT_EQ(ValueOf(ReadFile(Home().launcher), "Exec"),
              "\"" + kv::shell::ProgramPath().string() + "\"");
}

TEST_F(MainWindowTest, LauncherNamesTheIconOnlyWhenTheThemeHoldsIt) {
    auto& dlg = Start();
    EXPECT_EQ(ValueOf(ReadFile(Home().launcher), "Icon"), "<no Icon>");

    // Where `cmake --install` puts it.
    const fs::path icon = Home().iconTheme / "32x32" / "apps" / KELVORA_APP_ID ".png";
    fs::create_directories(icon.parent_path());
    std::ofstream(icon) << "png";
    const bool written = dlg.CreateDesktopShortcut("Kelvora", "/opt/kelvora/kelvora");
    const std::string entry = ReadFile(Home().launcher);
    fs::remove_all(Home().iconTheme);

    EXPECT_TRUE(written);
    EXPECT_EQ(ValueOf(entry, "Icon"), KELVORA_APP_ID);
}

TEST_F(MainWindowTest, ProgramRunsOnWhenTheDesktopCannotBeWritten) {
    // A file where the folder should be: nothing can be written into it,
    // whoever runs the test.
    fs::remove_all(Home().desktop);
    std::ofstream(Home().desktop) << "not a folder";

    auto& dlg = Start();
    // The state is recorded before the folder is put back, because the expectations come only
    // after the clean-up. Other tests need a real desktop folder again.
    const bool stillAFile = fs::is_regular_file(Home().desktop);
    fs::remove(Home().desktop);
    fs::create_directories(Home().desktop);

    EXPECT_TRUE(stillAFile);
    EXPECT_TRUE(dlg.InitResult());
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_nCurPage, 1);
}

TEST_F(MainWindowTest, CreateDesktopShortcutAnswersWhetherTheFileWasWritten) {
    auto& dlg = Start();
    EXPECT_TRUE(dlg.CreateDesktopShortcut("Kelvora", "/opt/kelvora/kelvora"));
    // Path is the target without its last part.
    EXPECT_EQ(ValueOf(ReadFile(Home().launcher), "Path"), "/opt/kelvora");
    // A name that is no file name, and an empty target.
    EXPECT_FALSE(dlg.CreateDesktopShortcut("no/such/folder/Kelvora", "/opt/kelvora/kelvora"));
    EXPECT_FALSE(dlg.CreateDesktopShortcut("Kelvora", ""));
    // A name longer than the file system takes.
    EXPECT_FALSE(dlg.CreateDesktopShortcut(std::string(300, 'K').c_str(), "/opt/kelvora/kelvora"));
    // The refused calls must leave the first launcher as it was; the one with the empty target
    // even used the same name.
    EXPECT_EQ(ValueOf(ReadFile(Home().launcher), "Exec"), "\"/opt/kelvora/kelvora\"");
}

}  // namespace
