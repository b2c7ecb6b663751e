// One headless display, one temporary home and one desktop folder for the
// whole test program. GLib reads the desktop folder once per process, so the
// home is set before any test runs.
#pragma once

#include <filesystem>

namespace kv::app::tests {

struct TestHome {
    std::filesystem::path root;
    std::filesystem::path desktop;
    std::filesystem::path launcher;   // Kelvora.desktop in the desktop folder
    std::filesystem::path iconTheme;  // the user's hicolor theme, made by the test that needs it
};

const TestHome& Home();

}  // namespace kv::app::tests
