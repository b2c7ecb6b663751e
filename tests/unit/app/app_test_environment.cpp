/*
 * Gives the test program a throwaway home, a headless display and its resources before the first
 * test, and deletes the home after the last. The paths are kept in one shared object that tests
 * read through Home(). The environment variables are set before the display starts, so nothing
 * started later sees the real user's folders.
 */
#include "tests/unit/app/app_test_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "app/kelvora_app.h"
#include "app/skin_font_setup.h"
#include "tests/unit/app/app_driver.h"
#include "tests/unit/app/app_test_resources.h"

namespace kv::app::tests {
namespace {

namespace fs = std::filesystem;

TestHome g_home;

// The program's application object, as in the program; its InitInstance is
// run by a test only.
CKelvoraApp g_app;

class AppTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kv-app-test.XXXXXX").string();
        // Replaces the X's in the pattern with the name of the folder it creates, so the root is
        // taken from the pattern afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        g_home.root = pattern;
        const fs::path home = g_home.root / "home";
        const fs::path config = g_home.root / "config";
        g_home.desktop = home / "桌面";
        g_home.launcher = g_home.desktop / "Kelvora.desktop";
        g_home.iconTheme = g_home.root / "data" / "icons" / "hicolor";
        fs::create_directories(g_home.desktop);
        fs::create_directories(config);
        std::ofstream(config / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n";
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        // Icons are looked for here only, so the machine's own themes
        // cannot decide a test.
        ::setenv("XDG_DATA_HOME", (g_home.root / "data").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (g_home.root / "no-system-data").c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        ::unsetenv("XDG_DESKTOP_DIR");

        StartHeadlessDisplay();
        // The resources must be in place before the skin font and any window are made.
        kv::res::SetResourceModule(&TestResources());
        CreateSkinFont();
    }

    void TearDown() override {
        // A failed clean-up is ignored, so it cannot fail the run.
        std::error_code ignored;
        fs::remove_all(g_home.root, ignored);
    }
};

// Registered during static initialisation, before main runs the tests; GoogleTest owns the object
// and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new AppTestEnvironment);

}  // namespace

const TestHome& Home() {
    return g_home;
}

}  // namespace kv::app::tests
