#include "platform/host/gtk/gtk_host.h"

#include <algorithm>

#include "platform/host/gtk/gtk_desktop_font.h"
#include "platform/host/gtk/gtk_theme.h"
#include "platform/host/gtk/gtk_top_level.h"

namespace kv::host::gtk {

namespace {
constexpr int kEventBound = 256;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

GtkHost::GtkHost(GdkDisplay* display) : display_(display), startTime_(g_get_monotonic_time()) {}

GtkHost::~GtkHost() {
    UngrabPointer();
}

std::unique_ptr<TopLevel> GtkHost::CreateTopLevel(const TopLevelParams& params) {
    return std::make_unique<GtkTopLevel>(*this, params);
}

GdkMonitor* GtkHost::Monitor() const {
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display_);
    return monitor != nullptr ? monitor : gdk_display_get_monitor(display_, 0);
}

SIZE GtkHost::ScreenSize() {
    GdkRectangle area{0, 0, 0, 0};
    if (GdkMonitor* monitor = Monitor()) {
        gdk_monitor_get_geometry(monitor, &area);
    }
    return SIZE{area.x + area.width, area.y + area.height};
}

RECT GtkHost::WorkArea() {
    GdkRectangle area{0, 0, 0, 0};
    if (GdkMonitor* monitor = Monitor()) {
        gdk_monitor_get_workarea(monitor, &area);
    }
    return RECT{area.x, area.y, area.x + area.width, area.y + area.height};
}

bool GtkHost::GrabPointer(TopLevel& window) {
    auto& top = static_cast<GtkTopLevel&>(window);
    GdkWindow* native = top.NativeWindow();
    if (native == nullptr || !gdk_window_is_viewable(native)) {
        return false;
    }
    GdkSeat* seat = gdk_display_get_default_seat(display_);
    // Not owner_events: every pointer event reaches the grabbing window, also
    // over the program's other windows.
    const GdkGrabStatus status = gdk_seat_grab(seat, native, GDK_SEAT_CAPABILITY_ALL_POINTING,
                                               FALSE, top.Cursor(), nullptr, nullptr, nullptr);
    if (status != GDK_GRAB_SUCCESS) {
        return false;
    }
    grabbed_ = &top;
    return true;
}

void GtkHost::UngrabPointer() {
    if (grabbed_ == nullptr) {
        return;
    }
    grabbed_ = nullptr;
    gdk_seat_ungrab(gdk_display_get_default_seat(display_));
}

POINT GtkHost::PointerPosition() {
    if (!pointerSeen_) {
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display_));
        int x = 0;
        int y = 0;
        if (pointer != nullptr) {
            gdk_device_get_position(pointer, nullptr, &x, &y);
        }
        pointerSeen_ = POINT{x, y};
    }
    return *pointerSeen_;
}

DWORD GtkHost::Now() {
    return static_cast<DWORD>((g_get_monotonic_time() - startTime_) / 1000);
}

void GtkHost::WaitForEvents(DWORD timeoutMs) {
    // The layer waits: GLib's whole loop runs, and with it GTK's frame clock,
    // which draws what the layer presented.
    if (queue_.empty() && timeoutMs != 0) {
        // While the program waits the pointer may move where no event tells
        // of it (over a web view): the next question asks the server again.
        pointerSeen_.reset();
        bool timedOut = false;
        guint timer = 0;
        if (timeoutMs != kInfinite) {
            timer = g_timeout_add(
                timeoutMs,
                [](gpointer flag) -> gboolean {
                    *static_cast<bool*>(flag) = true;
                    return G_SOURCE_REMOVE;
                },
                &timedOut);
        }
        g_main_context_iteration(nullptr, TRUE);
        if (timer != 0 && !timedOut) {
            g_source_remove(timer);
        }
    }
    // The bound keeps a flood of events from starving the layer's own work,
    // and input goes to the layer at once: idle work that follows (the web
    // views' long steps) would otherwise hold a click until all of it is done.
    for (int i = 0; i < kEventBound && queue_.empty() && g_main_context_iteration(nullptr, FALSE);
         ++i) {
    }
    Deliver();
}

void GtkHost::DispatchPending() {
    // The layer is busy inside a message: only the display's events are
    // taken, so GTK draws no half-finished frame now and the finished one
    // is not kept waiting for the frame clock's next slot.
    for (int i = 0; i < kEventBound; ++i) {
        GdkEvent* event = gdk_display_get_event(display_);
        if (event == nullptr) {
            break;
        }
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    Deliver();
}

void GtkHost::Deliver() {
    // The sink may run a nested loop that calls back in here; each event is
    // taken off the queue before it is handed on, so order is kept.
    while (!queue_.empty() && sink_ != nullptr) {
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        TopLevel* window = next.window;
        std::visit(Overloaded{
                       [&](const PointerEvent& e) { sink_->OnPointer(window, e); },
                       [&](const KeyEvent& e) { sink_->OnKey(window, e); },
                       [&](const Focus& e) { sink_->OnFocus(window, e.focused); },
                       [&](const Configure& e) { sink_->OnConfigure(window, e.bounds); },
                       [&](const WindowState& e) { sink_->OnStateChanged(window, e); },
                       [&](const Close&) { sink_->OnCloseRequest(window); },
                       [&](const GrabLost&) { sink_->OnGrabBroken(window); },
                       [&](const Drop& e) { sink_->OnDropFiles(window, e.screen, e.paths); },
                   },
                   next.what);
    }
}

bool GtkHost::DesktopFont(LOGFONT& font) {
    return ReadDesktopFont(font);
}

void GtkHost::Beep() {
    gdk_display_beep(display_);
}

void GtkHost::SetClipboardText(const std::string& utf8) {
    GtkClipboard* clipboard = gtk_clipboard_get_for_display(display_, GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, utf8.data(), static_cast<gint>(utf8.size()));
    // A clipboard manager may keep the text once the program has ended.
    gtk_clipboard_set_can_store(clipboard, nullptr, 0);
}

namespace {

// One read of the clipboard. Another program owns it and may answer late or never; the
// read gives up after a while, and an answer that comes later frees what it was for.
struct ClipboardRead {
    bool done = false;
    bool abandoned = false;
    bool timedOut = false;
    std::optional<std::string> text;
};

constexpr guint kClipboardWaitMs = 1000;

void OnClipboardText(GtkClipboard*, const gchar* text, gpointer data) {
    auto* read = static_cast<ClipboardRead*>(data);
    if (read->abandoned) {
        delete read;
        return;
    }
    if (text != nullptr) {
        read->text = std::string(text);
    }
    read->done = true;
}

gboolean OnClipboardTimeout(gpointer data) {
    static_cast<ClipboardRead*>(data)->timedOut = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

std::optional<std::string> GtkHost::ClipboardText() {
    GtkClipboard* clipboard = gtk_clipboard_get_for_display(display_, GDK_SELECTION_CLIPBOARD);
    auto* read = new ClipboardRead;
    gtk_clipboard_request_text(clipboard, &OnClipboardText, read);
    const guint timeout =
        read->done ? 0 : g_timeout_add(kClipboardWaitMs, &OnClipboardTimeout, read);
    while (!read->done && !read->timedOut) {
        g_main_context_iteration(nullptr, TRUE);
    }
    if (!read->done) {
        read->abandoned = true;  // the late answer frees it
        return std::nullopt;
    }
    if (timeout != 0 && !read->timedOut) {
        g_source_remove(timeout);
    }
    std::optional<std::string> text = std::move(read->text);
    delete read;
    return text;
}

std::optional<std::string> GtkHost::ChooseFileToOpen(const OpenFileRequest& request) {
    GtkWindow* parent =
        request.owner ? GTK_WINDOW(static_cast<GtkTopLevel*>(request.owner)->Window()) : nullptr;
    // The native chooser (the desktop portal where there is one, else GTK's own dialog), with
    // its buttons in the desktop's language.
    UseDesktopTheme();  // GTK's own dialog draws with it
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        request.title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser);
    gtk_file_chooser_set_local_only(files, TRUE);
    for (const FileFilter& wanted : request.filters) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, wanted.name.c_str());
        for (const std::string& pattern : wanted.patterns) {
            gtk_file_filter_add_pattern(filter, pattern.c_str());
        }
        gtk_file_chooser_add_filter(files, filter);  // the chooser owns it now
    }
    // A folder to start in, rather than the recent files: there GTK's dialog takes no path
    // typed in its location field. Files to open have most often just been downloaded.
    const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    const std::string folder = !request.folder.empty() ? request.folder
                               : downloads != nullptr  ? downloads
                                                       : g_get_home_dir();
    gtk_file_chooser_set_current_folder(files, folder.c_str());
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    std::optional<std::string> chosen;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* path = gtk_file_chooser_get_filename(files)) {
            chosen = path;
            g_free(path);
        }
    }
    g_object_unref(chooser);
    return chosen;
}

void GtkHost::QueuePointer(GtkTopLevel* window, const PointerEvent& event) {
    pointerSeen_ = event.screen;
    queue_.push_back({window, event});
}

void GtkHost::QueueKey(GtkTopLevel* window, const KeyEvent& event) {
    queue_.push_back({window, event});
}

void GtkHost::QueueFocus(GtkTopLevel* window, bool focused) {
    queue_.push_back({window, Focus{focused}});
}

void GtkHost::QueueConfigure(GtkTopLevel* window, const RECT& bounds) {
    queue_.push_back({window, Configure{bounds}});
}

void GtkHost::QueueState(GtkTopLevel* window, WindowState state) {
    queue_.push_back({window, state});
}

void GtkHost::QueueClose(GtkTopLevel* window) {
    queue_.push_back({window, Close{}});
}

void GtkHost::QueueDrop(GtkTopLevel* window, POINT screen, std::vector<std::string> paths) {
    queue_.push_back({window, Drop{screen, std::move(paths)}});
}

void GtkHost::GrabBroken(GtkTopLevel* window) {
    if (grabbed_ != window) {
        return;
    }
    grabbed_ = nullptr;
    queue_.push_back({window, GrabLost{}});
}

void GtkHost::Forget(GtkTopLevel* window) {
    std::erase_if(queue_, [window](const Queued& q) { return q.window == window; });
    if (grabbed_ == window) {
        UngrabPointer();
    }
}

}  // namespace kv::host::gtk
