// The host on GTK 3. Events from GTK's handlers are queued and handed to the
// sink only inside WaitForEvents and DispatchPending, so the layer never runs
// inside a GTK callback and may create or destroy windows freely.
#pragma once

#include <gtk/gtk.h>

#include <deque>
#include <optional>
#include <variant>

#include "platform/host/gtk/gtk_accessibility.h"
#include "platform/host/host.h"

namespace kv::host::gtk {

class GtkTopLevel;

class GtkHost final : public Host {
public:
    // GTK must already be initialised on a display.
    explicit GtkHost(GdkDisplay* display);
    ~GtkHost() override;

    void SetEventSink(EventSink* sink) override { sink_ = sink; }
    std::unique_ptr<TopLevel> CreateTopLevel(const TopLevelParams& params) override;
    SIZE ScreenSize() override;
    RECT WorkArea() override;
    bool DesktopFont(LOGFONT& font) override;
    bool GrabPointer(TopLevel& window) override;
    void UngrabPointer() override;
    POINT PointerPosition() override;
    DWORD Now() override;
    void WaitForEvents(DWORD timeoutMs) override;
    void DispatchPending() override;
    void Beep() override;
    void SetClipboardText(const std::string& utf8) override;
    std::optional<std::string> ClipboardText() override;
    std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) override;
    void SetAccessibleTree(AccessibleTree* tree) override { accessibility_.SetTree(tree); }
    bool AccessibleInUse() override { return accessibility_.InUse(); }
    void NotifyAccessible(const AccessibleId& node, AccessibleEvent event) override {
        accessibility_.Notify(node, event);
    }
    GtkAccessibility& Accessibility() { return accessibility_; }

    // For the windows: queue what they saw, and keep track of the grab.
    void QueuePointer(GtkTopLevel* window, const PointerEvent& event);
    void QueueKey(GtkTopLevel* window, const KeyEvent& event);
    void QueueFocus(GtkTopLevel* window, bool focused);
    void QueueConfigure(GtkTopLevel* window, const RECT& bounds);
    void QueueState(GtkTopLevel* window, WindowState state);
    void QueueClose(GtkTopLevel* window);
    void QueueDrop(GtkTopLevel* window, POINT screen, std::vector<std::string> paths);
    void GrabBroken(GtkTopLevel* window);
    // A window going away: drop its queued events and any grab it holds.
    void Forget(GtkTopLevel* window);

    GdkDisplay* Display() const { return display_; }
    // The X server time of the last press or release, for move drags.
    guint32 LastInputTime() const { return lastInputTime_; }
    void NoteInputTime(guint32 time) { lastInputTime_ = time; }

private:
    struct Focus {
        bool focused;
    };
    struct Configure {
        RECT bounds;
    };
    struct Close {};
    struct GrabLost {};
    struct Drop {
        POINT screen;
        std::vector<std::string> paths;
    };
    struct Queued {
        GtkTopLevel* window;
        std::variant<PointerEvent, KeyEvent, Focus, Configure, WindowState, Close, GrabLost, Drop>
            what;
    };

    void Deliver();
    GdkMonitor* Monitor() const;

    GdkDisplay* display_;
    EventSink* sink_ = nullptr;
    std::deque<Queued> queue_;
    GtkTopLevel* grabbed_ = nullptr;
    // Where the pointer is, as the last pointer event or the server told it
    // since the program last waited: the layer asks many times a turn (a
    // button face on every paint), and each question to the server is a
    // round trip.
    std::optional<POINT> pointerSeen_;
    guint32 lastInputTime_ = GDK_CURRENT_TIME;
    gint64 startTime_;
    GtkAccessibility accessibility_;
};

}  // namespace kv::host::gtk
