/*
 * Builds a throwaway home for the test program and points the process environment at it. A static
 * initializer registers the environment with GoogleTest, so SetUp runs before the first test: it
 * fills g_home, writes the desktop and handler configuration, then sets the variables that lead
 * there. Tests read the paths through TestHome(), and TearDown removes the tree.
 */
#include "tests/unit/platform_shell/shell_test_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace kv::shell::tests {
namespace {

namespace fs = std::filesystem;

ShellTestHome g_home;

// The temporary stream closes at the end of its statement, so the file is complete on return.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class ShellTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kv-shell-test.XXXXXX").string();
        // mkdtemp replaces the X characters in place, so afterwards the pattern holds the real
        // path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        g_home.root = pattern;
        g_home.home = g_home.root / "home";
        g_home.desktop = g_home.home / "桌面";
        g_home.handlerLog = g_home.root / "handler.log";
        const fs::path config = g_home.root / "config";
        const fs::path data = g_home.root / "data";
        fs::create_directories(g_home.desktop);
        // Stays empty and stands in for the system-wide folders, so handlers installed on the
        // machine do not affect the tests.
        fs::create_directories(g_home.root / "no-system-data");

        WriteFile(config / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n");
        // A handler for a scheme of our own that records its arguments, one
        // per line after their count, and is written in one rename.
        const fs::path handler = g_home.root / "handler.sh";
        // Because the log appears only by the final mv, a test that sees it exist can read it at
        // once without finding half of it.
        WriteFile(handler,
                  "#!/bin/sh\n{ echo \"$#\"; for a; do printf '%s\\n' \"$a\"; done; } > \"" +
                      g_home.handlerLog.string() + ".part\" && mv \"" + g_home.handlerLog.string() +
                      ".part\" \"" + g_home.handlerLog.string() + "\"\n");
        fs::permissions(handler, fs::perms::owner_all);
        WriteFile(data / "applications" / "kv-test-handler.desktop",
                  "[Desktop Entry]\nType=Application\nName=Test handler\nExec=" + handler.string() +
                      " %u\nMimeType=x-scheme-handler/kvtest;text/html;\nNoDisplay=true\n");
        // The text/html default is what makes the same script the application for web pages.
        WriteFile(config / "mimeapps.list",
                  "[Default Applications]\nx-scheme-handler/kvtest=kv-test-handler.desktop\n"
                  "text/html=kv-test-handler.desktop\n");

        ::setenv("HOME", g_home.home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (g_home.root / "no-system-data").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (g_home.root / "no-system-data").c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        ::unsetenv("XDG_DESKTOP_DIR");
    }

    void TearDown() override {
        std::error_code ignored;
        // With an error_code a failed removal is ignored instead of throwing out of TearDown.
        fs::remove_all(g_home.root, ignored);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ShellTestEnvironment);

}  // namespace

// The paths are empty until SetUp has run, so read them inside a test, not in a static
// initializer.
const ShellTestHome& TestHome() {
    return g_home;
}

}  // namespace kv::shell::tests
