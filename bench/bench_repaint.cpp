// A full repaint of the main window with its first page, on the headless
// host: every window erased and painted, the backing surface presented.
// Its yardstick is one copy of the window's pixels (806 x 627 x 4 bytes).
// Beside it, the program's own work for a click on 奖金计算, from the
// button-up to the presented breakdown, without the display server's part
// that the process figures (run-figures) hold.
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/kelvora_app.h"
#include "app/kelvora_dlg.h"
#include "app/skin_font_setup.h"
#include "bench/ratio_reporter.h"
#include "res/kelvora_resources.h"
#include "tests/support/headless_driver.h"

namespace {

constexpr int kWidth = 806;
constexpr int kHeight = 627;

// The application object the framework expects; its InitInstance never runs.
CKelvoraApp g_app;

// The main window writes its desktop launcher at start: into a throw-away
// home, never the user's.
std::filesystem::path MakeTemporaryHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kv-bench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    const std::filesystem::path home = pattern;
    std::filesystem::create_directories(home / "Desktop");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    ::unsetenv("XDG_DESKTOP_DIR");
    return home;
}

void CopyWindowPixels(benchmark::State& state) {
    std::vector<unsigned char> from(kWidth * kHeight * 4, 0x5A);
    std::vector<unsigned char> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size()));
}

// The main window with its first page, shown and painted, for as long as it lives.
class MainWindow {
public:
    explicit MainWindow(benchmark::State& state) {
        AfxGetApp()->m_pMainWnd = &dlg_;
        if (!dlg_.Create(IDD_KELVORA_DIALOG, nullptr)) {
            state.SkipWithError("the main window could not be made");
            return;
        }
        kv::host::headless::PumpMessages();
    }
    ~MainWindow() {
        dlg_.DestroyWindow();
        kv::host::headless::PumpMessages();
        AfxGetApp()->m_pMainWnd = nullptr;
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return dlg_.GetSafeHwnd(); }

private:
    CKelvoraDlg dlg_;
};

void RepaintMainWindow(benchmark::State& state) {
    MainWindow window(state);
    const HWND hwnd = window.Handle();
    if (hwnd == nullptr) {
        return;
    }
    const int presentsBefore = kv::host::headless::NativeOf(hwnd)->presents;
    for (auto _ : state) {
        ::RedrawWindow(hwnd, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        kv::host::headless::PumpMessages();
    }
    if (kv::host::headless::NativeOf(hwnd)->presents - presentsBefore < state.iterations()) {
        state.SkipWithError("a repaint was not presented");
    }
}

// The button-up on 奖金计算 to the presented breakdown: the press is not timed.
void ClickCalculate(benchmark::State& state) {
    MainWindow window(state);
    HWND button = nullptr;
    ::EnumChildWindows(
        window.Handle(),
        [](HWND child, LPARAM found) {
            if (::GetDlgCtrlID(child) == IDC_SSQFS_CALCULATE && ::IsWindowVisible(child)) {
                *reinterpret_cast<HWND*>(found) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&button));
    if (button == nullptr) {
        state.SkipWithError("no 奖金计算 button");
        return;
    }
    RECT r{};
    ::GetWindowRect(button, &r);
    kv::host::headless::MoveMouse((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    kv::host::headless::PumpMessages();
    for (auto _ : state) {
        state.PauseTiming();
        kv::host::headless::MouseDown();
        kv::host::headless::PumpMessages();
        state.ResumeTiming();
        kv::host::headless::MouseUp();
        kv::host::headless::PumpMessages();
    }
}

BENCHMARK(CopyWindowPixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintMainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClickCalculate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path home = MakeTemporaryHome();
    kv::host::headless::Install();
    kv::res::SetResourceModule(&KelvoraResources());
    CreateSkinFont();

    benchmark::Initialize(&argc, argv);
    kv::bench::RatioReporter reporter;
    reporter.Pair("full repaint / pixel copy", "CopyWindowPixels", "RepaintMainWindow");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::filesystem::remove_all(home);
    return 0;
}
