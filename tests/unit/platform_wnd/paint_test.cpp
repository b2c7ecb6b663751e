// Painting: erase then paint, parent before children, children and regions
// clipping, drawing outside WM_PAINT, and what reaches the screen.
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Windows here are recorders whose hooks paint flat colours, so one pixel read back from the
// screen tells which window drew there.
class PaintTest : public WndTest {
protected:
    // The window paints its whole client area in one colour.
    static void PaintWith(HWND hwnd, COLORREF color) {
        // The colour is captured by value because the hook runs later, from the message loop, when
        // this call has returned.
        SetHook(hwnd, [color](HWND h, UINT msg, WPARAM, LPARAM, LRESULT& r) {
            if (msg != WM_PAINT) {
                return false;
            }
            PAINTSTRUCT ps;
            // BeginPaint validates the update region; a hook that took WM_PAINT without it would
            // be sent the message again and again. It also clips the DC, so filling the whole
            // client area leaves clipped-out children alone.
            HDC dc = BeginPaint(h, &ps);
            RECT c;
            GetClientRect(h, &c);
            HBRUSH b = CreateSolidBrush(color);
            FillRect(dc, &c, b);
            DeleteObject(b);
            EndPaint(h, &ps);
            r = 0;
            return true;
        });
    }

    // A red 200 x 200 top-level window with a blue 100 x 100 child at (10, 10)
    // and, above it, a green size x size child at (x, y); shown and painted.
    struct Stack {
        HWND top, lower, upper;
    };
    // The top-level window is created hidden so that the three hooks are in place before the first
    // paint. The result is read back with client coordinates of the top window.
    Stack ShowStack(DWORD upperStyle, int x, int y, int size) {
        Stack s;
        s.top = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
        s.lower = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, s.top, 1);
        s.upper = CreateRecorder(WS_CHILD | WS_VISIBLE | upperStyle, x, y, size, size, s.top, 2);
        // States the order of the siblings outright, so the overlap does not depend on the order
        // of creation.
        SetWindowPos(s.upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        PaintWith(s.top, kRed);
        PaintWith(s.lower, kBlue);
        PaintWith(s.upper, kGreen);
        ShowWindow(s.top, SW_SHOW);
        Pump();
        return s;
    }
};

TEST_F(PaintTest, ParentPaintsBeforeChildrenEachErasingFirst) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, top, 1);
    PaintWith(top, kRed);
    // Erases through BeginPaint and draws nothing itself, which is enough to log the child's three
    // messages.
    SetHook(child, [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT&) {
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            BeginPaint(h, &ps);
            EndPaint(h, &ps);
            return true;
        }
        return false;
    });
    ShowWindow(top, SW_SHOW);
    // Drops what ShowWindow logged, leaving the messages that come from the queue.
    ClearLog();
    Pump();
    std::vector<std::pair<HWND, UINT>> seen;
    for (const Logged& l : Entries({WM_NCPAINT, WM_ERASEBKGND, WM_PAINT})) {
        seen.emplace_back(l.hwnd, l.message);
    }
    // WM_PAINT comes first in each group because the recorder logs a message before running its
    // hook, and the frame and erase messages are sent from BeginPaint inside that hook.
    EXPECT_EQ(seen, (std::vector<std::pair<HWND, UINT>>{{top, WM_PAINT},
                                                        {top, WM_NCPAINT},
                                                        {top, WM_ERASEBKGND},
                                                        {child, WM_PAINT},
                                                        {child, WM_NCPAINT},
                                                        {child, WM_ERASEBKGND}}));
    // Nothing is left to paint.
    ClearLog();
    Pump();
    EXPECT_TRUE(Messages({WM_PAINT}).empty());
}

TEST_F(PaintTest, ChildrenAreClippedOutOfTheirParent) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, top, 1);
    PaintWith(top, kRed);
    ShowWindow(top, SW_SHOW);
    Pump();
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 5, 5), kRed);
    // (30, 30) is inside the child, which spans 20 to 70. It has no paint hook, so the default
    // handling erases it with the class brush.
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 30, 30), kWhite);  // the child's class brush
    // Hiding the child shows the parent where it was.
    ShowWindow(child, SW_HIDE);
    Pump();
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 30, 30), kRed);
}

TEST_F(PaintTest, ChildBordersAndOverlappingSiblingsClip) {
    // The lower child spans 10 to 110 and the upper one 50 to 150. So (20, 20) is in the lower one
    // alone, (50, 50) is on the upper one's border, (60, 60) is in both, and (180, 180) is in
    // neither.
    HWND top = ShowStack(WS_BORDER, 50, 50, 100).top;
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 20, 20), kBlue);
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 50, 50), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 60, 60), kGreen);  // the upper one wins
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 180, 180), kRed);
}

// What a window may draw on is worked out once per layout: every change of
// the layout shows in the next paint.
TEST_F(PaintTest, EveryChangeOfTheLayoutShowsInTheNextPaint) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(HWND upper);
    };
    const Case cases[] = {
        {"moved away", [](HWND upper) { MoveWindow(upper, 150, 150, 40, 40, TRUE); }},
        {"hidden", [](HWND upper) { ShowWindow(upper, SW_HIDE); }},
        {"sent to the bottom",
         [](HWND upper) { SetWindowPos(upper, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
        {"cut by a region",
         [](HWND upper) { SetWindowRgn(upper, CreateRectRgn(0, 0, 5, 5), TRUE); }},
        {"style without WS_VISIBLE",
         [](HWND upper) {
             // Clears the bit without ShowWindow, so the layout has to notice a change made
             // through the style alone.
             SetWindowLong(upper, GWL_STYLE, GetWindowLong(upper, GWL_STYLE) & ~WS_VISIBLE);
         }},
        {"destroyed", [](HWND upper) { DestroyWindow(upper); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The upper child spans 60 to 100, so it covers (70, 70) with the lower child beneath.
        // Each change has to uncover that point: the 5 x 5 region, for example, ends at (65, 65)
        // in the parent.
        const Stack stack = ShowStack(0, 60, 60, 40);
        HWND top = stack.top;
        HWND upper = stack.upper;
        // Without this check a green child that never showed would pass as one that went away.
        ASSERT_EQ(kv::host::headless::ReadClientPixel(top, 70, 70), kGreen);
        c.change(upper);
        // Invalidates the whole tree, so the pixel is drawn again whatever area the change itself
        // invalidated.
        RedrawWindow(top, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        Pump();
        EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 70, 70), kBlue);
        DestroyWindow(top);
    }
}

TEST_F(PaintTest, AWindowRegionClipsDrawingAndHitTesting) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 20, 20, 100, 100, top, 1);
    PaintWith(top, kRed);
    PaintWith(child, kBlue);
    // The system owns the region after this call, so it must not be deleted here. It keeps the
    // child's left half, x from 20 to 70 in the parent: (30, 30) stays and (90, 30) is cut.
    SetWindowRgn(child, CreateRectRgn(0, 0, 50, 100), TRUE);
    ShowWindow(top, SW_SHOW);
    Pump();
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 30, 30), kBlue);
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 90, 30), kRed);
    // WindowFromPoint takes screen coordinates, while the pixels above were read in client
    // coordinates.
    POINT inside = Screen(top, 30, 30), cut = Screen(top, 90, 30);
    EXPECT_EQ(WindowFromPoint(inside), child);
    EXPECT_EQ(WindowFromPoint(cut), top);

    // A top-level window's region becomes the native window's shape.
    SetWindowRgn(top, CreateRoundRectRgn(0, 0, 201, 201, 4, 4), TRUE);
    const auto* native = kv::host::headless::NativeOf(top);
    ASSERT_TRUE(native);
    EXPECT_TRUE(native->shaped);
    EXPECT_FALSE(native->shape.empty());
    // A null region takes the shape away again.
    SetWindowRgn(top, nullptr, TRUE);
    EXPECT_FALSE(kv::host::headless::NativeOf(top)->shaped);
}

TEST_F(PaintTest, DrawingOutsidePaintShowsAtOnce) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    // Lets the first paint finish, so that no pending erase can cover what is drawn next.
    Pump();
    HDC dc = GetDC(top);
    RECT r{0, 0, 10, 10};
    HBRUSH b = CreateSolidBrush(kGreen);
    FillRect(dc, &r, b);
    DeleteObject(b);
    ReleaseDC(top, dc);
    // No Pump comes between the drawing and this read: the pixel has to be there without the
    // message loop.
    EXPECT_EQ(kv::host::headless::ReadClientPixel(top, 5, 5), kGreen);

    // The window DC reaches the frame of a child too.
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE | WS_BORDER, 50, 50, 40, 40, top, 1);
    Pump();
    // The origin of a window DC is the corner of the window, border included, so (0, 0) is a
    // border pixel that a client DC could not reach.
    HDC wdc = GetWindowDC(child);
    SetPixel(wdc, 0, 0, kBlue);
    ReleaseDC(child, wdc);
    EXPECT_EQ(kv::host::headless::ReadPixel(child, 0, 0), kBlue);
}

TEST_F(PaintTest, InvalidationsAccumulateIntoOnePaint) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    Pump();
    RECT seen{};
    int paints = 0;
    SetHook(top, [&](HWND h, UINT msg, WPARAM, LPARAM, LRESULT&) {
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            BeginPaint(h, &ps);
            seen = ps.rcPaint;
            ++paints;
            EndPaint(h, &ps);
            return true;
        }
        return false;
    });
    RECT a{10, 10, 20, 20}, b{50, 40, 60, 70};
    InvalidateRect(top, &a, FALSE);
    InvalidateRect(top, &b, FALSE);
    Pump();
    // The paint rectangle is the box around both areas: (10, 10, 20, 20) and (50, 40, 60, 70) give
    // (10, 10, 60, 70).
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(seen.left, 10);
    EXPECT_EQ(seen.top, 10);
    EXPECT_EQ(seen.right, 60);
    EXPECT_EQ(seen.bottom, 70);
    // UpdateWindow paints without the queue.
    InvalidateRect(top, &a, FALSE);
    // UpdateWindow sends WM_PAINT directly, but only if something is invalid, hence the
    // InvalidateRect before it.
    UpdateWindow(top);
    EXPECT_EQ(paints, 2);
}

TEST_F(PaintTest, PaintedPixelsArePresentedInOneCopy) {
    HWND top = CreateRecorder(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, top, 1);
    PaintWith(top, kRed);
    PaintWith(child, kBlue);
    ShowWindow(top, SW_SHOW);
    // Read after ShowWindow, so the difference counts what Pump presents: two windows paint, one
    // copy goes out.
    int before = kv::host::headless::NativeOf(top)->presents;
    Pump();
    EXPECT_EQ(kv::host::headless::NativeOf(top)->presents, before + 1);
}

}  // namespace
}  // namespace kv::wnd::tests
