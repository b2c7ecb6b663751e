// The built-in browser: WebKit's browser lives in a module of its own, so that
// the program does not link WebKit and its libraries at start. The module is
// opened on a worker thread once the window of the first view asked for has
// presented its first frame, and that thread also takes the browser's slow
// first steps that need no GTK; views asked for meanwhile keep their place,
// visibility and address and hand them on to the real view once the module is
// there. Without the module no view is made.
#include <glib-object.h>
#include <gmodule.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/shell/program_path.h"
#include "platform/web/browser_module.h"
#include "platform/web/web_browser.h"

namespace kv::web::gtk {
namespace {

using BrowserEntry = Browser* (*)();
using PrepareEntry = void (*)();

// Only the program's own installation may give code to run: the folder comes
// from the program's own path, never from the environment or the current
// folder.
std::filesystem::path ModulePath() {
    const std::filesystem::path program = kv::shell::ProgramPath();
    if (!program.is_absolute()) {
        return {};
    }
    return program.parent_path() / KELVORA_BROWSER_DIR_FROM_BINDIR / kWebKitBrowserModule;
}

// Safe off the main thread: g_module_open and g_module_symbol only load, and
// the module's preparing step touches no GTK.
BrowserEntry OpenModule(const std::filesystem::path& path) {
    if (path.empty()) {
        return nullptr;
    }
    GModule* module = g_module_open(path.c_str(), G_MODULE_BIND_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    gpointer entry = nullptr;
    gpointer prepare = nullptr;
    if (!g_module_symbol(module, kWebKitBrowserSymbol, &entry) || entry == nullptr ||
        !g_module_symbol(module, kWebKitPrepareSymbol, &prepare) || prepare == nullptr) {
        g_module_close(module);
        return nullptr;
    }
    // The browser and its views live as long as the program.
    g_module_make_resident(module);
    reinterpret_cast<PrepareEntry>(prepare)();
    return reinterpret_cast<BrowserEntry>(entry);
}

class ModuleBrowser;

class PendingView final : public NativeView {
public:
    PendingView(ModuleBrowser& browser, void* container, const ViewLook& look,
                NativeViewEvents& events)
        : browser_(browser), container_(container), look_(look), events_(events) {
        g_object_add_weak_pointer(G_OBJECT(container_), &container_);
        // The module is opened once the window has presented its first frame,
        // so that loading it never competes with that frame.
        if (FramePresented()) {
            OpenBrowser();
        } else {
            drawnHandler_ =
                g_signal_connect_after(container_, "draw", G_CALLBACK(OnContainerDrawn), this);
        }
    }
    ~PendingView() override;
    PendingView(const PendingView&) = delete;
    PendingView& operator=(const PendingView&) = delete;

    void SetBounds(const RECT& bounds) override {
        if (real_) {
            real_->SetBounds(bounds);
        } else {
            bounds_ = bounds;
        }
    }
    void SetVisible(bool visible) override {
        if (real_) {
            real_->SetVisible(visible);
        } else {
            visible_ = visible;
        }
    }
    void Navigate(const std::string& address) override {
        // The real view fetches the first address at once and, of those asked
        // for while it loads, the latest: those two are all there is to keep.
        if (real_) {
            real_->Navigate(address);
        } else if (!first_) {
            first_ = address;
        } else {
            latest_ = address;
        }
    }
    void Focus() override {
        if (real_) {
            real_->Focus();
        } else {
            focus_ = true;
        }
    }

    // The module is open (browser) or cannot be (null): make the real view
    // and give it what was asked for so far.
    void Attach(Browser* browser) {
        attached_ = true;
        Release();
        if (browser == nullptr || container_ == nullptr) {
            return;
        }
        real_ = browser->CreateView(container_, look_, events_);
        if (!real_) {
            return;
        }
        if (bounds_) {
            real_->SetBounds(*bounds_);
        }
        if (visible_) {
            real_->SetVisible(*visible_);
        }
        if (first_) {
            real_->Navigate(*first_);
        }
        if (latest_) {
            real_->Navigate(*latest_);
        }
        if (focus_) {
            real_->Focus();
        }
    }

private:
    bool FramePresented() const {
        // Set by the GTK host on the container once it has drawn a frame the
        // layer presented.
        return g_object_get_data(G_OBJECT(container_), "kv-frame-presented") != nullptr;
    }
    void OpenBrowser();
    static gboolean OnContainerDrawn(gpointer, gpointer, gpointer data) {
        auto* self = static_cast<PendingView*>(data);
        if (self->FramePresented()) {
            self->Disconnect();
            self->OpenBrowser();
        }
        return FALSE;
    }
    void Disconnect() {
        if (drawnHandler_ != 0 && container_ != nullptr) {
            g_signal_handler_disconnect(container_, drawnHandler_);
        }
        drawnHandler_ = 0;
    }
    void Release() {
        Disconnect();
        if (container_ != nullptr && !released_) {
            g_object_remove_weak_pointer(G_OBJECT(container_), &container_);
        }
        released_ = true;
    }

    ModuleBrowser& browser_;
    gpointer container_;
    ViewLook look_;
    NativeViewEvents& events_;
    std::unique_ptr<NativeView> real_;
    std::optional<RECT> bounds_;
    std::optional<bool> visible_;
    std::optional<std::string> first_;
    std::optional<std::string> latest_;
    bool focus_ = false;
    gulong drawnHandler_ = 0;
    bool attached_ = false;
    bool released_ = false;
};

class ModuleBrowser final : public Browser {
public:
    bool CanHost(void* nativeContainer) const override {
        if (real_ != nullptr) {
            return real_->CanHost(nativeContainer);
        }
        return !failed_ && nativeContainer != nullptr && G_IS_OBJECT(nativeContainer);
    }

    std::unique_ptr<NativeView> CreateView(void* nativeContainer, const ViewLook& look,
                                           NativeViewEvents& events) override {
        if (real_ != nullptr) {
            return real_->CreateView(nativeContainer, look, events);
        }
        if (!CanHost(nativeContainer)) {
            return nullptr;
        }
        auto view = std::make_unique<PendingView>(*this, nativeContainer, look, events);
        pending_.push_back(view.get());
        return view;
    }

    void Forget(PendingView* view) { std::erase(pending_, view); }

    void Open() {
        if (opening_) {
            return;
        }
        opening_ = true;
        std::thread([this, path = ModulePath()] {
            entry_.store(OpenModule(path));
            g_idle_add(OnOpened, this);
        }).detach();
    }

private:
    // Back on the main thread, where GTK and WebKit may be used.
    static gboolean OnOpened(gpointer data) {
        auto* self = static_cast<ModuleBrowser*>(data);
        const BrowserEntry entry = self->entry_.load();
        self->real_ = entry != nullptr ? entry() : nullptr;
        self->failed_ = self->real_ == nullptr;
        const std::vector<PendingView*> pending = std::move(self->pending_);
        self->pending_.clear();
        for (PendingView* view : pending) {
            view->Attach(self->real_);
        }
        return G_SOURCE_REMOVE;
    }

    Browser* real_ = nullptr;
    bool failed_ = false;
    bool opening_ = false;
    std::atomic<BrowserEntry> entry_ = nullptr;
    std::vector<PendingView*> pending_;  // made before the module was open
};

void PendingView::OpenBrowser() {
    browser_.Open();
}

PendingView::~PendingView() {
    Release();
    if (!attached_) {
        browser_.Forget(this);
    }
}

}  // namespace
}  // namespace kv::web::gtk

namespace kv::web {

Browser* BuiltInBrowser() {
    // Never destroyed: the worker thread and the idle call may outlive main.
    static auto* browser = new gtk::ModuleBrowser;
    return browser;
}

}  // namespace kv::web
