// A window on the host interface alone, for the end-to-end tests of the GTK
// backend. It logs every event on standard output and acts on keys:
//   n minimise, x maximise, r restore, p show a popup it owns, h hide it,
//   g grab the pointer, u let it go, c repaint the body blue but present only
//   the red box, k show a 9 x 9 magenta cursor with its hot spot at (4, 4),
//   j show the standard hand, q quit.
// A press in the caption band (the top 30 pixels) starts a move drag and logs
// it once asked for; a press on the red box grabs the pointer until the release.
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/host/host.h"

namespace {

using namespace kv::host;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kCaption = 30;
constexpr RECT kBox{150, 150, 250, 190};

void Log(const char* format, auto... args) {
    // A message without arguments is printed as it is, never read as a format.
    if constexpr (sizeof...(args) == 0) {
        std::fputs(format, stdout);
    } else {
        std::printf(format, args...);
    }
    std::printf("\n");
    std::fflush(stdout);
}

void FillRect(kv::draw::Surface& s, const RECT& r, COLORREF colour) {
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            s.SetPixel(x, y, colour);
        }
    }
}

bool Inside(const RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Owns the windows and surfaces and handles their events. bounds_ follows the main window and is
// the base for pointer coordinates and the popup's position; the surfaces keep the drawn content
// between Present calls; running_ tells main when to stop. The host is held by reference and must
// outlive the probe.
class Probe final : public EventSink {
public:
    explicit Probe(Host& host) : host_(host), surface_(kWidth, kHeight), popupSurface_(120, 100) {
        TopLevelParams params;
        params.decorated = false;
        params.title = "Host Probe";
        params.bounds = bounds_;
        window_ = host_.CreateTopLevel(params);
        FillRect(surface_, {0, 0, kWidth, kHeight}, RGB(200, 200, 200));
        FillRect(surface_, {0, 0, kWidth, kCaption}, RGB(0, 0, 128));
        FillRect(surface_, kBox, RGB(255, 0, 0));
        popupSurface_.Fill(RGB(0, 255, 0));
        // Corners cut by four pixels, in steps.
        const std::vector<RECT> shape{{4, 0, 396, 1},    {2, 1, 398, 2},     {1, 2, 399, 4},
                                      {0, 4, 400, 296},  {1, 296, 399, 298}, {2, 298, 398, 299},
                                      {4, 299, 396, 300}};
        // The rectangles cover rows 0 to 299 without overlap: row 0 spans 4..396, row 1 spans
        // 2..398, rows 2 and 3 span 1..399, and full width starts at row 4. The shape is set
        // before Show so that the window comes up with its corners cut.
        window_->SetShape(shape);
        window_->Show();
        window_->Present(surface_, {0, 0, kWidth, kHeight});
    }

    bool Running() const { return running_; }

    void OnPointer(TopLevel* window, const PointerEvent& e) override {
        // Events of both windows are logged relative to the main window's corner: with it at (100,
        // 100), a press on the top-left pixel of a popup at (120, 140) logs 20 40, not 0 0.
        const int x = e.screen.x - bounds_.left;
        const int y = e.screen.y - bounds_.top;
        const char* who = window == popup_.get() ? "popup" : "window";
        switch (e.type) {
            case PointerEvent::Type::Down:
                Log("down %s %d %d %d", who, static_cast<int>(e.button), x, y);
                // Only the left button drags. Another button in the caption falls through to the
                // box test, which fails there because kBox starts at y = 150.
                if (window == window_.get() && y < kCaption && e.button == MouseButton::Left) {
                    window_->BeginMoveDrag(e.screen, e.button, e.time);
                    // Without a window manager the host holds the pointer by now.
                    Log("move drag begun");
                } else if (window == window_.get() && Inside(kBox, x, y)) {
                    Log("grab %d", host_.GrabPointer(*window_) ? 1 : 0);
                }
                break;
            case PointerEvent::Type::Up:
                Log("up %s %d %d", who, x, y);
                // Called on every release, so it also ends a grab taken with G.
                host_.UngrabPointer();
                break;
            case PointerEvent::Type::Move:
                Log("move %s %d %d", who, x, y);
                break;
            case PointerEvent::Type::Leave:
                Log("leave %s", who);
                break;
            case PointerEvent::Type::Wheel:
                Log("wheel %s %d %d %d", who, e.wheelDelta, x, y);
                break;
        }
    }

    void OnKey(TopLevel*, const KeyEvent& k) override {
        Log("key %u %d alt=%d", k.virtualKey, k.down ? 1 : 0, k.alt ? 1 : 0);
        // Releases are logged but must not act, or each key would run its command twice.
        if (!k.down) {
            return;
        }
        switch (k.virtualKey) {
            case 'N':
                window_->Minimize();
                break;
            case 'X':
                window_->Maximize();
                break;
            case 'R':
                window_->Restore();
                break;
            case 'P':
                ShowPopup();
                break;
            case 'H':
                // Destroys the popup; with none open this does nothing.
                popup_.reset();
                break;
            case 'G':
                Log("grab %d", host_.GrabPointer(*window_) ? 1 : 0);
                break;
            case 'U':
                host_.UngrabPointer();
                break;
            case 'C':
                // The whole body turns blue in the surface, but only kBox is presented, so blue
                // elsewhere on the screen would show that Present ignored its rectangle.
                FillRect(surface_, {0, kCaption, kWidth, kHeight}, RGB(0, 0, 255));
                window_->Present(surface_, kBox);
                break;
            case 'K': {
                // The image is a member because SetCursor receives a pointer to it. The 81 pixels
                // are 9 x 9 in opaque magenta, and (4, 4) is the centre.
                cursorImage_.width = 9;
                cursorImage_.height = 9;
                cursorImage_.pixels.assign(81, 0xFFFF00FF);
                window_->SetCursor({StandardCursor::Arrow, &cursorImage_, POINT{4, 4}});
                Log("cursor image");
                break;
            }
            case 'J':
                window_->SetCursor({StandardCursor::Hand, nullptr, POINT{}});
                Log("cursor hand");
                break;
            case 'Q':
                running_ = false;
                break;
            default:
                break;
        }
    }

    void OnFocus(TopLevel*, bool focused) override { Log("focus %d", focused ? 1 : 0); }

    // A popup's rectangle is logged but must not reach bounds_, or later pointer coordinates would
    // be measured from the popup.
    void OnConfigure(TopLevel* window, const RECT& r) override {
        if (window == window_.get()) {
            bounds_ = r;
        }
        Log("configure %d %d %d %d", static_cast<int>(r.left), static_cast<int>(r.top),
            static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top));
    }

    void OnStateChanged(TopLevel*, WindowState state) override {
        Log("state %s", state == WindowState::Minimized   ? "minimized"
                        : state == WindowState::Maximized ? "maximized"
                                                          : "normal");
    }

    // The window is not destroyed here; main leaves its loop and the probe's destructor takes it
    // down.
    void OnCloseRequest(TopLevel*) override { running_ = false; }
    void OnGrabBroken(TopLevel*) override { Log("grab broken"); }

private:
    void ShowPopup() {
        TopLevelParams params;
        params.kind = WindowKind::Popup;
        params.owner = window_.get();
        // With the main window at (100, 100) this is 120..240 by 140..240, matching the 120 x 100
        // of popupSurface_.
        params.bounds = {bounds_.left + 20, bounds_.top + 40, bounds_.left + 140,
                         bounds_.top + 140};
        // Assigning destroys an earlier popup, after the new one has been created.
        popup_ = host_.CreateTopLevel(params);
        popup_->Show();
        popup_->Present(popupSurface_, {0, 0, 120, 100});
    }

    Host& host_;
    RECT bounds_{100, 100, 100 + kWidth, 100 + kHeight};
    kv::draw::Surface surface_;
    kv::draw::Surface popupSurface_;
    std::unique_ptr<TopLevel> window_;
    // Declared after window_, so it is destroyed first, before the window that owns it.
    std::unique_ptr<TopLevel> popup_;
    Image cursorImage_;
    bool running_ = true;
};

}  // namespace

int main() {
    std::unique_ptr<Host> host = CreateDefaultHost();
    if (!host) {
        std::fprintf(stderr, "kv-e2e-host-probe: no display\n");
        return 1;
    }
    LOGFONT font{};
    if (host->DesktopFont(font)) {
        Log("font %s %d", font.lfFaceName, static_cast<int>(font.lfHeight));
    }
    const SIZE screen = host->ScreenSize();
    Log("screen %d %d", static_cast<int>(screen.cx), static_cast<int>(screen.cy));
    // Declared after host, so its windows are destroyed before the host is. The constructor
    // already shows the main window; the sink is set afterwards, once there is an object to
    // receive events.
    Probe probe(*host);
    host->SetEventSink(&probe);
    // Q and a close request clear the flag from a handler, so it is tested again after each wait.
    while (probe.Running()) {
        host->WaitForEvents(kInfinite);
    }
    return 0;
}
