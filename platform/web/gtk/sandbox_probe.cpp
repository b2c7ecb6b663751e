/*
 * Decides whether sandboxed pages are possible by trying it: both helper programs must be
 * executable, then bubblewrap is run once around a trivial command. The answer is computed on the
 * first call and kept for the life of the program, so a helper installed later is not noticed
 * until the next start.
 */
#include "platform/web/gtk/sandbox_probe.h"

#include <glib.h>

namespace kv::web::gtk {
namespace {

// Where WebKit looks for its helpers: the places Debian installs them.
constexpr char kBubblewrap[] = "/usr/bin/bwrap";
constexpr char kDbusProxy[] = "/usr/bin/xdg-dbus-proxy";

bool Runs(const char* program) {
    return g_file_test(program, G_FILE_TEST_IS_EXECUTABLE);
}

bool TrialRun() {
    const char* argv[] = {kBubblewrap,
                          "--ro-bind",
                          "/",
                          "/",
                          "--dev",
                          "/dev",
                          "--proc",
                          "/proc",
                          "--unshare-pid",
                          "--unshare-ipc",
                          "--unshare-net",
                          "--unshare-uts",
                          "--die-with-parent",
                          "--new-session",
                          "true",
                          nullptr};
    gint status = 0;
    GError* error = nullptr;
    const gboolean ran = g_spawn_sync(
        nullptr, const_cast<gchar**>(argv), nullptr,
        static_cast<GSpawnFlags>(G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL), nullptr,
        nullptr, nullptr, nullptr, &status, &error);
    g_clear_error(&error);
    // A program that could not be started leaves status at 0, which alone would read as success,
    // so ran is tested first.
    return ran && g_spawn_check_wait_status(status, nullptr);
}

}  // namespace

bool SandboxCanRun() {
    static const bool canRun = Runs(kBubblewrap) && Runs(kDbusProxy) && TrialRun();
    return canRun;
}

}  // namespace kv::web::gtk
