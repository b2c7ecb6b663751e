/*
 * Finds the running program's path and the desktop folder, writes a launcher there and logs the
 * outcome. If either path is empty, the write is skipped and logged as failed.
 */
#include "tests/e2e/demo/demo_launcher.h"

#include "platform/shell/desktop_folder.h"
#include "platform/shell/desktop_launcher.h"
#include "platform/shell/program_path.h"
#include "tests/e2e/demo/demo_log.h"

namespace kv::demo {

void WriteOwnLauncher() {
    const auto program = kv::shell::ProgramPath();
    const auto desktop = kv::shell::DesktopFolder();
    const bool ok = !program.empty() && !desktop.empty() &&
                    kv::shell::WriteDesktopLauncher(
                        desktop / "Kelvora Demo.desktop",
                        {"Kelvora Demo", program.string(), program.parent_path().string(), ""});
    KV_DEMO_LOG("launcher %s", ok ? "written" : "failed");
}

}  // namespace kv::demo
