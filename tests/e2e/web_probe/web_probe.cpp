// Two native web views on the GTK host alone, placed and driven the way the
// main window drives its strips: an upper one of 468 x 60 at (295, 8) and a
// lower one of 760 x 20 at (22, height - 24), each asked for tool_pc.html and
// then its own page, each shown on the first committed navigation it reports
// (the browser reports none before the view's own page is in). A third,
// 320 x 40 at (40, 200), shows typing.html once asked for, to be typed into.
// It logs "commit <view> <address>" and "failed <view> <address>" on
// standard output, "key <text>" for each key press the layer gets, and acts
// on keys:
//   f show the typing view, r hide and show the window again,
//   m move the lower view 100 pixels right, h hide the upper view, q quit.
// Usage: kv-e2e-web-probe BASE_ADDRESS
#include <cstdio>
#include <memory>
#include <string>

#include "platform/draw/surface.h"
#include "platform/host/host.h"
#include "platform/web/browser_module.h"
#include "platform/web/web_browser.h"

namespace {

using namespace kv::host;

constexpr int kWidth = 806;
constexpr int kHeight = 627;
constexpr COLORREF kBackground = 0x00E5DED7;  // RGB(215, 222, 229)

void Log(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class Strip : public kv::web::NativeViewEvents {
public:
    Strip(std::string name, void* container, const RECT& bounds) : name_(std::move(name)) {
        kv::web::ViewLook look;
        look.border = false;
        look.scrollBars = false;
        view_ = kv::web::CurrentBrowser()->CreateView(container, look, *this);
        if (view_) {
            view_->SetBounds(bounds);
        }
    }
    explicit operator bool() const { return view_ != nullptr; }
    kv::web::NativeView& View() { return *view_; }

    void OnNavigationCommitted(const std::string& address) override {
        Log("commit " + name_ + " " + address);
        view_->SetVisible(true);
    }
    void OnNavigationFailed(const std::string& address) override {
        Log("failed " + name_ + " " + address);
    }

private:
    std::string name_;
    std::unique_ptr<kv::web::NativeView> view_;
};

class Probe : public EventSink {
public:
    Probe(Host& host, const std::string& base)
        : host_(host), base_(base), surface_(kWidth, kHeight) {
        TopLevelParams params;
        params.decorated = false;
        params.title = "Web Probe";
        params.bounds = {50, 50, 50 + kWidth, 50 + kHeight};
        window_ = host_.CreateTopLevel(params);
        surface_.Fill(kBackground);
        window_->Present(surface_, {0, 0, kWidth, kHeight});

        void* container = window_->NativeContainer();
        top_ = std::make_unique<Strip>("top", container, RECT{295, 8, 295 + 468, 8 + 60});
        bottom_ = std::make_unique<Strip>("bottom", container,
                                          RECT{22, kHeight - 24, 22 + 760, kHeight - 4});
        if (!*top_ || !*bottom_) {
            Log("no view");
            return;
        }
        top_->View().Navigate(base + "/tool_pc.html");
        top_->View().Navigate(base + "/tool_pc.html");
        bottom_->View().Navigate(base + "/tool_pc.html");
        bottom_->View().Navigate(base + "/qqqun.html");
        window_->Show();
    }

    bool done = false;

    void OnPointer(TopLevel*, const PointerEvent&) override {}
    void OnKey(TopLevel*, const KeyEvent& event) override {
        if (!event.down || event.text.empty()) {
            return;
        }
        Log("key " + event.text);
        switch (event.text[0]) {
            case 'f':
                if (!form_) {
                    form_ = std::make_unique<Strip>("form", window_->NativeContainer(),
                                                    RECT{40, 200, 40 + 320, 200 + 40});
                    form_->View().Navigate(base_ + "/typing.html");
                }
                break;
            case 'r':
                window_->Hide();
                window_->Show();
                Log("reshown");
                break;
            case 'm':
                bottom_->View().SetBounds(RECT{122, kHeight - 24, 122 + 760, kHeight - 4});
                Log("moved");
                break;
            case 'h':
                top_->View().SetVisible(false);
                Log("hidden");
                break;
            case 'q':
                done = true;
                break;
            default:
                break;
        }
    }
    void OnFocus(TopLevel*, bool focused) override {
        Log(std::string("focus ") + (focused ? "1" : "0"));
    }
    void OnConfigure(TopLevel*, const RECT&) override {}
    void OnStateChanged(TopLevel*, WindowState) override {}
    void OnCloseRequest(TopLevel*) override { done = true; }
    void OnGrabBroken(TopLevel*) override {}

    void Close() {
        form_.reset();
        top_.reset();
        bottom_.reset();
        window_.reset();
    }

private:
    Host& host_;
    std::string base_;
    kv::draw::Surface surface_;
    std::unique_ptr<TopLevel> window_;
    std::unique_ptr<Strip> top_;
    std::unique_ptr<Strip> bottom_;
    std::unique_ptr<Strip> form_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv-e2e-web-probe BASE_ADDRESS\n");
        return 2;
    }
    kv::web::SetBrowser(kv_webkit_browser());
    std::unique_ptr<Host> host = CreateDefaultHost();
    if (!host) {
        std::fprintf(stderr, "kv-e2e-web-probe: no display\n");
        return 1;
    }
    Probe probe(*host, argv[1]);
    host->SetEventSink(&probe);
    while (!probe.done) {
        host->WaitForEvents(kInfinite);
    }
    probe.Close();
    Log("closed");
    return 0;
}
