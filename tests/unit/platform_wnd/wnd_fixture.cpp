/*
 * Runs the window tests on a headless host and records what their windows receive. Every message
 * to a recorder window goes through RecorderProc, which logs it, offers it to the window's hook
 * and, if the hook declines, passes it to DefWindowProc. The log, the hooks and the DefWindowProc
 * depth are static, since a window procedure has no fixture object to reach; SetUp and TearDown
 * therefore empty what a test could leave behind. Tests read the log through filters or compare it
 * with an expected sequence, and take their dialogs and strings from a small built-in resource
 * set.
 */
#include "tests/unit/platform_wnd/wnd_fixture.h"

#include <algorithm>
#include <cstdio>

#include "tests/support/dialog_items.h"

namespace kv::wnd::tests {

namespace {

std::map<HWND, WndTest::Hook>& Hooks() {
    static std::map<HWND, WndTest::Hook> hooks;
    return hooks;
}

using kv::tests::DialogItem;

}  // namespace

TestResources::TestResources() {
    kv::res::DialogTemplate plain;
    plain.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    plain.cx = 200;
    plain.cy = 100;
    plain.caption = "测试对话框";
    plain.fontFace = "宋体";
    plain.pointSize = 9;
    plain.items = {
        DialogItem(kLabelId, "Static", "标签", SS_LEFT, 10, 10, 80, 10),
        DialogItem(kRecorderId, kRecorderClass, "", WS_TABSTOP | WS_GROUP, 10, 30, 60, 14),
        DialogItem(kSecondRecorderId, kRecorderClass, "", WS_TABSTOP, 80, 30, 60, 14),
        DialogItem(IDOK, "Button", "确定", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 90, 80, 50,
                   14),
        DialogItem(IDCANCEL, "Button", "取消", BS_PUSHBUTTON | WS_TABSTOP, 145, 80, 50, 14),
    };
    dialogs_[kPlainDialog] = plain;

    kv::res::DialogTemplate page;
    page.style = WS_CHILD | DS_SETFONT | DS_CONTROL;
    page.cx = 100;
    page.cy = 60;
    page.fontFace = "宋体";
    page.pointSize = 9;
    page.items = {DialogItem(kRecorderId, kRecorderClass, "", WS_TABSTOP, 5, 5, 40, 12)};
    dialogs_[kChildPage] = page;

    // Starts as a copy of the plain dialog and so shares its style, size and font; the caption and
    // items are replaced, with numbers as the texts of the label and the recorder.
    kv::res::DialogTemplate binding = plain;
    binding.caption = "绑定";
    binding.items = {
        DialogItem(kLabelId, "Static", "7", SS_LEFT, 10, 10, 80, 10),
        DialogItem(kRecorderId, kRecorderClass, "42", WS_TABSTOP | WS_GROUP, 10, 30, 60, 14),
        DialogItem(IDOK, "Button", "确定", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 90, 80, 50,
                   14),
        DialogItem(IDCANCEL, "Button", "取消", BS_PUSHBUTTON | WS_TABSTOP, 145, 80, 50, 14),
    };
    dialogs_[kBindingDialog] = binding;
}

// The pointer leads into dialogs_, so it is valid as long as this object lives and its map entry
// stays. An unknown ID gives null.
const kv::res::DialogTemplate* TestResources::FindDialog(unsigned id) const {
    auto it = dialogs_.find(id);
    return it == dialogs_.end() ? nullptr : &it->second;
}

// An unknown ID returns false and leaves text as it was.
bool TestResources::FindString(unsigned id, std::string& text) const {
    if (id != kStringId) {
        return false;
    }
    text = "关于 测试(&A)...";
    return true;
}

std::vector<Logged>& WndTest::Log() {
    static std::vector<Logged> log;
    return log;
}

namespace {

// Calls of DefWindowProc by recorders under way.
int g_defProcDepth = 0;

const char* ArrivalName(Arrival a) {
    return a == Arrival::Posted    ? "posted"
           : a == Arrival::DefProc ? "sent by DefWindowProc"
                                   : "sent";
}

// A posted WM_PAINT, for example, reads "0x000F posted".
std::string Describe(UINT message, Arrival arrival) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", message);
    return std::string(hex) + " " + ArrivalName(arrival);
}

}  // namespace

::testing::AssertionResult SameSequence(const std::vector<Logged>& log,
                                        std::initializer_list<Expected> expected,
                                        std::initializer_list<UINT> ignored) {
    auto isIgnored = [&](const Logged& l) {
        return std::find(ignored.begin(), ignored.end(), l.message) != ignored.end();
    };
    std::string all;
    // Points into the caller's log, which is not changed during the comparison.
    std::vector<const Logged*> compared;
    for (const Logged& l : log) {
        all += "\n  " + Describe(l.message, l.arrival) + (isIgnored(l) ? " (ignored)" : "");
        if (!isIgnored(l)) {
            compared.push_back(&l);
        }
    }
    size_t i = 0;
    for (const Expected& e : expected) {
        // i moves on when an entry matches, so a failed optional entry leaves the same message for
        // the next one. Expecting A, optional B, C against the log A, C: C fails B, B is skipped,
        // C matches.
        if (i < compared.size() && compared[i]->message == e.message &&
            compared[i]->arrival == e.arrival) {
            ++i;
            continue;
        }
        // An optional entry that does match takes its message, and there is no going back to try
        // it otherwise.
        if (e.optional) {
            continue;
        }
        return ::testing::AssertionFailure()
               << "message " << i + 1 << " not ignored: expected " << Describe(e.message, e.arrival)
               << ", logged "
               << (i < compared.size() ? Describe(compared[i]->message, compared[i]->arrival)
                                       : std::string("nothing"))
               << "; the log:" << all;
    }
    // Every expectation is met, but messages are left that none of them accounts for.
    if (i < compared.size()) {
        return ::testing::AssertionFailure() << "message " << i + 1 << " not ignored ("
                                             << Describe(compared[i]->message, compared[i]->arrival)
                                             << ") is more than expected; the log:" << all;
    }
    return ::testing::AssertionSuccess();
}

LRESULT WndTest::RecorderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Posted is tested first, so it wins even while a DefWindowProc call is under way.
    const Arrival arrival = kv::wnd::HandlingPostedMessage() ? Arrival::Posted
                            : g_defProcDepth > 0             ? Arrival::DefProc
                                                             : Arrival::Sent;
    // Logged before the hook runs, so messages sent from inside the hook stand after the one that
    // caused them.
    Log().push_back(Logged{hwnd, msg, wParam, lParam, arrival});
    auto it = Hooks().find(hwnd);
    if (it != Hooks().end()) {
        LRESULT r = 0;
        // Works on a copy, because the hook may replace its own entry, or destroy the window and
        // so erase it, while it is running.
        Hook hook = it->second;
        if (hook(hwnd, msg, wParam, lParam, r)) {
            return r;
        }
    }
    // This is the last message a window gets. Its handle may be used again, and a new window must
    // not inherit the hook.
    if (msg == WM_NCDESTROY) {
        Hooks().erase(hwnd);
    }
    // A count, not a flag, because these calls nest: a wheel message passed up from child to
    // parent enters at depth 1, then 2, and must still count as under way when the inner call
    // returns.
    ++g_defProcDepth;
    const LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
    --g_defProcDepth;
    return r;
}

void WndTest::SetUpTestSuite() {
    kv::host::headless::Install();
    WNDCLASS wc;
    // This runs once for every test suite, while the class stays registered in the process, so
    // later suites find it and skip the registration.
    if (!GetClassInfo(nullptr, kRecorderClass, &wc)) {
        wc = WNDCLASS{};
        wc.lpfnWndProc = RecorderProc;
        // A system colour given as a class brush is its index plus one, so that index 0 differs
        // from no brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kRecorderClass;
        RegisterClass(&wc);
    }
}

void WndTest::SetUp() {
    kv::host::headless::Reset();
    kv::res::SetResourceModule(&resources_);
    ClearLog();
}

void WndTest::TearDown() {
    kv::host::headless::Reset();
    // resources_ belongs to the fixture object, which is destroyed after the test, so the pointer
    // must not stay registered.
    kv::res::SetResourceModule(nullptr);
    Hooks().clear();
    ClearLog();
}

// The id travels in the menu argument, which is the control ID for a child. For other windows that
// argument is a menu handle, so id has to be 0 there.
HWND WndTest::CreateRecorder(DWORD style, int x, int y, int cx, int cy, HWND parent, int id,
                             DWORD exStyle) {
    return CreateWindowEx(exStyle, kRecorderClass, "", style, x, y, cx, cy, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

void WndTest::SetHook(HWND hwnd, Hook hook) {
    // Replaces an earlier hook of the same window; hooks do not chain.
    Hooks()[hwnd] = std::move(hook);
}

std::vector<Logged> WndTest::Entries(std::initializer_list<UINT> kinds, HWND only) const {
    std::vector<Logged> out;
    for (const Logged& l : Log()) {
        // A null window means no filter by window.
        if (only && l.hwnd != only) {
            continue;
        }
        for (UINT k : kinds) {
            if (l.message == k) {
                out.push_back(l);
                // A message named twice in kinds is still copied once.
                break;
            }
        }
    }
    return out;
}

std::vector<Logged> WndTest::WindowLog(HWND window) const {
    std::vector<Logged> out;
    for (const Logged& l : Log()) {
        // Unlike in Entries, a null window is compared like any other handle and does not mean all
        // windows.
        if (l.hwnd == window) {
            out.push_back(l);
        }
    }
    return out;
}

std::vector<UINT> WndTest::Messages(std::initializer_list<UINT> kinds, HWND only) const {
    std::vector<UINT> out;
    for (const Logged& l : Entries(kinds, only)) {
        out.push_back(l.message);
    }
    return out;
}

void WndTest::ClearLog() {
    Log().clear();
}

POINT WndTest::Screen(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
}

}  // namespace kv::wnd::tests
