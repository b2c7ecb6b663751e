#include "tests/unit/platform_controls/controls_fixture.h"

#include <algorithm>
#include <map>

#include "platform/wnd/controls/builtin_classes.h"

namespace kv::wnd::controls::tests {
namespace {

// Window procedures are static and receive no object; this is how they find the test whose log
// they write to. It is set only between SetUp and TearDown.
ControlsTest* g_test = nullptr;
// The procedure each spied control had before SpyProc took its place, needed to pass its messages
// on.
std::map<HWND, WNDPROC> g_spied;

// Keeps painting, text and font queries and pointer hit tests out of a spied control's log, since
// they depend on redraws and lookups rather than on what the test did. The filter applies to
// SpyProc only; ParentProc picks its messages itself.
bool Recorded(UINT message) {
    switch (message) {
        case WM_PAINT:
        case WM_NCPAINT:
        case WM_ERASEBKGND:
        case WM_CTLCOLORLISTBOX:
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
        case WM_GETFONT:
        case WM_SETCURSOR:
        case WM_NCHITTEST:
        case WM_MOUSEACTIVATE:
            return false;
        default:
            return true;
    }
}

}  // namespace

void ControlsTest::SetUpTestSuite() {
    kv::host::headless::Install();
}

void ControlsTest::SetUp() {
    kv::host::headless::Reset();
    RegisterBuiltinClasses();
    WNDCLASS existing;
    if (!GetClassInfo(nullptr, "kvControlsTestParent", &existing)) {
        WNDCLASS wc;
        wc.lpfnWndProc = ParentProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = "kvControlsTestParent";
        RegisterClass(&wc);
    }
    g_test = this;
    parent_ = CreateWindowEx(0, "kvControlsTestParent", "", WS_POPUP | WS_VISIBLE, kParentX,
                             kParentY, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    Pump();
}

void ControlsTest::TearDown() {
    kv::host::headless::Reset();
    g_spied.clear();
    g_test = nullptr;
    if (ctlColorBrush_ != nullptr) {
        DeleteObject(ctlColorBrush_);
    }
}

HWND ControlsTest::Create(const char* className, const char* text, DWORD style, int x, int y,
                          int width, int height, int id) {
    HWND hwnd = CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                               height, parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               nullptr, nullptr);
    Pump();
    return hwnd;
}

void ControlsTest::Spy(HWND control) {
    // Call this once per control. A second call would store SpyProc as the control's earlier
    // procedure, and SpyProc would then call itself without end.
    g_spied[control] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyProc)));
}

LRESULT ControlsTest::SpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_test != nullptr && Recorded(message)) {
        // Logged before the control handles it, so a message comes ahead of those its handling
        // sends.
        g_test->log_.push_back(Logged{hwnd, message, wParam, lParam});
    }
    auto it = g_spied.find(hwnd);
    return it != g_spied.end() ? CallWindowProc(it->second, hwnd, message, wParam, lParam) : 0;
}

LRESULT ControlsTest::ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlsTest* t = g_test;
    if (t == nullptr || hwnd != t->parent_) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    const bool mouse = (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP) ||
                       (message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONDBLCLK);
    if (mouse && t->relayTo_ != nullptr) {
        MSG msg{hwnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
        DWORD pos = GetMessagePos();
        // The position packs two 16-bit screen coordinates. The casts to SHORT keep the sign:
        // 0xFFFB becomes -5, not 65531.
        msg.pt = POINT{static_cast<SHORT>(LOWORD(pos)), static_cast<SHORT>(HIWORD(pos))};
        SendMessage(t->relayTo_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    }
    switch (message) {
        case WM_COMMAND:
            t->log_.push_back(Logged{hwnd, message, wParam, lParam});
            return 0;
        case WM_DRAWITEM:
            t->log_.push_back(Logged{hwnd, message, wParam, lParam});
            // The structure belongs to the sender and is only good during the message, so a copy
            // is kept.
            t->drawItems_.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_MEASUREITEM: {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            t->log_.push_back(Logged{hwnd, message, wParam, lParam});
            if (t->measureHeight_ > 0) {
                mis->itemHeight = static_cast<UINT>(t->measureHeight_);
            }
            // Copied after the height was replaced, so measureItems_ holds the parent's answer and
            // not the control's proposal.
            t->measureItems_.push_back(*mis);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC:
            t->log_.push_back(Logged{hwnd, message, wParam, lParam});
            if (t->ctlColorBrush_ != nullptr) {
                SetTextColor(reinterpret_cast<HDC>(wParam), t->ctlTextColor_);
                SetBkColor(reinterpret_cast<HDC>(wParam), t->ctlBkColor_);
                return reinterpret_cast<LRESULT>(t->ctlColorBrush_);
            }
            break;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::vector<WORD> ControlsTest::Notifications(HWND control) const {
    std::vector<WORD> codes;
    for (const Logged& e : log_) {
        // Both tests are needed: a spied control can log a WM_COMMAND of its own, and the parent
        // logs those of all its controls.
        if (e.hwnd == parent_ && e.message == WM_COMMAND &&
            reinterpret_cast<HWND>(e.lParam) == control) {
            codes.push_back(HIWORD(e.wParam));
        }
    }
    return codes;
}

std::vector<std::pair<HWND, UINT>> ControlsTest::SequenceIgnoring(
    std::initializer_list<UINT> ignored) const {
    std::vector<std::pair<HWND, UINT>> seq;
    for (const Logged& e : log_) {
        if (std::find(ignored.begin(), ignored.end(), e.message) == ignored.end()) {
            seq.emplace_back(e.hwnd, e.message);
        }
    }
    return seq;
}

void ControlsTest::ClearLog() {
    log_.clear();
    drawItems_.clear();
    measureItems_.clear();
}

void ControlsTest::MoveTo(HWND hwnd, int clientX, int clientY) {
    POINT pt{clientX, clientY};
    ClientToScreen(hwnd, &pt);
    MoveToScreen(pt.x, pt.y);
}

void ControlsTest::MoveToScreen(int x, int y) {
    kv::host::headless::MoveMouse(x, y);
    Pump();
}

void ControlsTest::Press() {
    kv::host::headless::MouseDown();
    Pump();
}

void ControlsTest::Release() {
    kv::host::headless::MouseUp();
    Pump();
}

void ControlsTest::ClickAt(HWND hwnd, int clientX, int clientY) {
    MoveTo(hwnd, clientX, clientY);
    Press();
    Release();
}

void ControlsTest::Key(UINT virtualKey, bool alt) {
    kv::host::headless::KeyPress(virtualKey, alt);
    Pump();
}

void ControlsTest::Pump() {
    kv::host::headless::PumpMessages();
}

void ControlsTest::Advance(DWORD ms) {
    kv::host::headless::AdvanceTime(ms);
}

int CountClientPixels(HWND hwnd, const RECT& rc, COLORREF color) {
    int count = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            count += kv::host::headless::ReadClientPixel(hwnd, x, y) == color ? 1 : 0;
        }
    }
    return count;
}

RECT ClientPixelBounds(HWND hwnd, const RECT& rc, COLORREF color) {
    RECT box{rc.right, rc.bottom, rc.left, rc.top};
    bool any = false;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            if (kv::host::headless::ReadClientPixel(hwnd, x, y) == color) {
                any = true;
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
    }
    return any ? box : RECT{};
}

}  // namespace kv::wnd::controls::tests
