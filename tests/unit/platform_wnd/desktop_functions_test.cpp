// What the desktop may do to a top-level window, from its styles, and a
// window without a sizing frame keeping its size when a window manager
// resizes it anyway.
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

class DesktopFunctionsTest : public WndTest {};

TEST_F(DesktopFunctionsTest, FollowTheWindowStyles) {
    // In these rows resize follows WS_THICKFRAME and maximize follows WS_MAXIMIZEBOX. Minimize
    // needs either WS_MINIMIZEBOX or WS_EX_APPWINDOW, which is why the main window can be
    // minimized without having a box for it.
    struct Case {
        const char* what;
        DWORD style;
        DWORD exStyle;
        bool resize, maximize, minimize;
    } const cases[] = {
        {"overlapped window", WS_OVERLAPPEDWINDOW, 0, true, true, true},
        {"main window", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_APPWINDOW, false, false, true},
        {"modal frame", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, false, false,
         false},
        {"boxes, no frame", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, false, true,
         true},
        {"sizing frame alone", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, true, false, false},
    };
    for (const Case& c : cases) {
        HWND w = CreateRecorder(c.style, 10, 10, 200, 100, nullptr, 0, c.exStyle);
        const kv::host::WindowFunctions f = kv::host::headless::NativeOf(w)->functions;
        EXPECT_EQ(f.resize, c.resize) << c.what;
        EXPECT_EQ(f.maximize, c.maximize) << c.what;
        EXPECT_EQ(f.minimize, c.minimize) << c.what;
        DestroyWindow(w);
    }
}

TEST_F(DesktopFunctionsTest, FollowStyleChanges) {
    HWND w = CreateRecorder(WS_POPUP | WS_CAPTION | WS_SYSMENU, 10, 10, 200, 100);
    // The old bits are kept and two are added. Minimize stays off, since neither its box nor the
    // application window style is there yet.
    SetWindowLong(w, GWL_STYLE, GetWindowLong(w, GWL_STYLE) | WS_THICKFRAME | WS_MAXIMIZEBOX);
    EXPECT_TRUE(kv::host::headless::NativeOf(w)->functions.resize);
    EXPECT_TRUE(kv::host::headless::NativeOf(w)->functions.maximize);
    EXPECT_FALSE(kv::host::headless::NativeOf(w)->functions.minimize);
    // Changing the extended style alone must also refresh the functions, here turning minimize on.
    SetWindowLong(w, GWL_EXSTYLE, WS_EX_APPWINDOW);
    EXPECT_TRUE(kv::host::headless::NativeOf(w)->functions.minimize);
}

TEST_F(DesktopFunctionsTest, WindowWithoutSizingFrameKeepsItsSize) {
    HWND fixed = CreateRecorder(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10, 10, 200, 100,
                                nullptr, 0, WS_EX_APPWINDOW);
    Pump();
    // Pumping and then clearing removes the messages of creation, so a WM_SIZE found later can
    // only come from the desktop's resize.
    ClearLog();
    kv::host::headless::ResizeFromDesktop(fixed, 500, 400);
    Pump();
    RECT r;
    GetWindowRect(fixed, &r);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 100);
    // The window procedure never hears of a size that the window does not keep.
    EXPECT_TRUE(Entries({WM_SIZE}, fixed).empty());
    // GetWindowRect shows the window's own idea of its size, and this the host's; the two have to
    // agree again after the refusal.
    const RECT native = kv::host::headless::NativeOf(fixed)->bounds;
    EXPECT_EQ(native.right - native.left, 200) << "the native window is put back";
    EXPECT_EQ(native.bottom - native.top, 100);

    // A move with a new size keeps the move.
    kv::host::headless::MoveFromDesktop(fixed, 40, 30);
    // Both changes are made before one Pump. The position is taken and the size refused, so the
    // far corner is 40 + 200 = 240 and 30 + 100 = 130.
    kv::host::headless::ResizeFromDesktop(fixed, 300, 300);
    Pump();
    GetWindowRect(fixed, &r);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right, 240);
    EXPECT_EQ(r.bottom, 130);
}

TEST_F(DesktopFunctionsTest, SizingFrameOrMaximisedWindowTakesTheNewSize) {
    HWND sizable = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100);
    // Has a maximize box but no sizing frame, so only being maximised lets it take a size from the
    // desktop.
    HWND boxes =
        CreateRecorder(WS_POPUP | WS_SYSMENU | WS_MAXIMIZEBOX | WS_VISIBLE, 20, 20, 200, 100);
    Pump();
    kv::host::headless::ResizeFromDesktop(sizable, 500, 400);
    kv::host::headless::ChangeStateFromDesktop(boxes, kv::host::WindowState::Maximized);
    Pump();
    RECT r;
    GetWindowRect(sizable, &r);
    EXPECT_EQ(r.right - r.left, 500);
    EXPECT_EQ(r.bottom - r.top, 400);

    // Without the maximised state the area read below would mean nothing, so the test stops here.
    ASSERT_TRUE(IsZoomed(boxes));
    const RECT area = kv::host::headless::NativeOf(boxes)->bounds;
    // Ten pixels narrower than the maximised area, so a size that was ignored cannot pass for one
    // that was accepted.
    kv::host::headless::ResizeFromDesktop(boxes, area.right - area.left - 10,
                                          area.bottom - area.top);
    Pump();
    GetWindowRect(boxes, &r);
    EXPECT_EQ(r.right - r.left, area.right - area.left - 10);
}

}  // namespace
}  // namespace kv::wnd::tests
