// A desktop for window-manager tests: the headless host, a test resource
// module with dialog templates, and a window class whose procedure records
// every message it sees, so tests can compare message sequences.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/res/resource_module.h"
#include "platform/wnd/pump.h"
#include "platform/wnd/user.h"
#include "tests/support/headless_driver.h"

namespace kv::wnd::tests {

// Dialog template ids of the test module.
constexpr unsigned kPlainDialog = 500;    // OK, Cancel, a recording control, a static
constexpr unsigned kChildPage = 501;      // a child dialog without caption
constexpr unsigned kBindingDialog = 502;  // controls bound by data exchange
constexpr unsigned kMissingDialog = 599;  // not in the module
constexpr int kRecorderId = 1001;
constexpr int kSecondRecorderId = 1002;
constexpr int kLabelId = 1003;
constexpr UINT kStringId = 101;

class TestResources : public kv::res::ResourceModule {
public:
    TestResources();
    const kv::res::DialogTemplate* FindDialog(unsigned id) const override;
    kv::res::ResourceBytes FindBitmap(unsigned) const override { return {}; }
    kv::res::ResourceBytes FindIcon(unsigned) const override { return {}; }
    kv::res::ResourceBytes FindCursor(unsigned) const override { return {}; }
    bool FindString(unsigned id, std::string& text) const override;

private:
    std::map<unsigned, kv::res::DialogTemplate> dialogs_;
};

// How a logged message reached the window procedure: sent, posted (taken
// from the queue), or sent while the recorder's default procedure ran.
enum class Arrival { Sent, Posted, DefProc };

struct Logged {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    Arrival arrival = Arrival::Sent;
};

// One entry of an expected message sequence; an optional one may be missing.
struct Expected {
    UINT message = 0;
    Arrival arrival = Arrival::Sent;
    bool optional = false;
};
constexpr bool kOptional = true;

// Success when a window's whole log is the expected messages in order, each
// arriving as expected, with nothing extra; optional entries may be missing.
// Messages of the ignored kinds may come anywhere and are passed over: a test
// names the kinds it does not look at rather than picking the ones it does.
::testing::AssertionResult SameSequence(const std::vector<Logged>& log,
                                        std::initializer_list<Expected> expected,
                                        std::initializer_list<UINT> ignored);

// The recording class: every window of it logs its messages, then lets a
// per-window hook answer (or the default window procedure).
constexpr const char* kRecorderClass = "KvRecorder";

class WndTest : public ::testing::Test {
public:
    // How a recorder answers a message instead of the default procedure.
    using Hook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    HWND CreateRecorder(DWORD style, int x, int y, int cx, int cy, HWND parent = nullptr,
                        int id = 0, DWORD exStyle = 0);

    static void SetHook(HWND hwnd, Hook hook);

    // The logged messages of the given kinds, optionally of one window only.
    std::vector<UINT> Messages(std::initializer_list<UINT> kinds, HWND only = nullptr) const;
    std::vector<Logged> Entries(std::initializer_list<UINT> kinds, HWND only = nullptr) const;
    // Everything one window was sent or posted, in order.
    std::vector<Logged> WindowLog(HWND window) const;
    static void ClearLog();

    static void Pump() { kv::host::headless::PumpMessages(); }
    // Screen position of a client point.
    static POINT Screen(HWND hwnd, int x, int y);

    static std::vector<Logged>& Log();
    static LRESULT RecorderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    TestResources resources_;
};

}  // namespace kv::wnd::tests
