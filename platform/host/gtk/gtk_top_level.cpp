#include "platform/host/gtk/gtk_top_level.h"

#include <cairo.h>

#include <algorithm>

#include "platform/draw/surface.h"
#include "platform/host/gtk/gtk_host.h"
#include "platform/host/gtk/gtk_images.h"
#include "platform/host/gtk/gtk_input.h"
#include "platform/host/gtk/gtk_surface_area.h"
#include "platform/win/constants.h"

namespace kv::host::gtk {
namespace {

GtkTopLevel* Self(gpointer data) {
    return static_cast<GtkTopLevel*>(data);
}

POINT ScreenPoint(double xRoot, double yRoot) {
    return POINT{static_cast<LONG>(xRoot), static_cast<LONG>(yRoot)};
}

constexpr WPARAM ButtonKey(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return MK_LBUTTON;
        case MouseButton::Right:
            return MK_RBUTTON;
        case MouseButton::Middle:
            return MK_MBUTTON;
        default:
            return 0;
    }
}

}  // namespace

GtkTopLevel::GtkTopLevel(GtkHost& host, const TopLevelParams& params)
    : host_(host),
      popup_(params.kind == WindowKind::Popup),
      ground_{GetRValue(params.ground) / 255.0, GetGValue(params.ground) / 255.0,
              GetBValue(params.ground) / 255.0, 1.0},
      functions_(params.functions) {
    window_ = gtk_window_new(popup_ ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    g_object_ref_sink(window_);
    gtk_window_set_title(GTK_WINDOW(window_), params.title.c_str());
    // A window manager maximises only windows it may resize, and a window GTK
    // may not resize grows by itself to what its children ask: GTK may, and
    // size hints tell the window manager what the layer allows.
    gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);
    if (!popup_) {
        gtk_window_set_decorated(GTK_WINDOW(window_), params.decorated);
        // Positions name the window's own area, not the frame round it.
        gtk_window_set_gravity(GTK_WINDOW(window_), GDK_GRAVITY_STATIC);
    } else {
        gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_POPUP_MENU);
    }
    if (auto* owner = static_cast<GtkTopLevel*>(params.owner)) {
        gtk_window_set_transient_for(GTK_WINDOW(window_), GTK_WINDOW(owner->Window()));
    }
    gtk_widget_set_app_paintable(window_, TRUE);

    fixed_ = gtk_fixed_new();
    area_ = NewSurfaceArea(host.Accessibility(), params.window);
    accessibleWindow_ = params.window;
    host.Accessibility().AddWindow(params.window, window_, area_);
    gtk_fixed_put(GTK_FIXED(fixed_), area_, 0, 0);
    gtk_container_add(GTK_CONTAINER(window_), fixed_);
    gtk_widget_show(area_);
    gtk_widget_show(fixed_);

    gtk_widget_add_events(window_, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                       GDK_BUTTON_RELEASE_MASK | GDK_LEAVE_NOTIFY_MASK |
                                       GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                       GDK_FOCUS_CHANGE_MASK | GDK_STRUCTURE_MASK |
                                       GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
    g_signal_connect(area_, "draw", G_CALLBACK(OnDraw), this);
    g_signal_connect(fixed_, "size-allocate", G_CALLBACK(OnFixedAllocate), this);
    g_signal_connect(window_, "button-press-event", G_CALLBACK(OnButton), this);
    g_signal_connect(window_, "button-release-event", G_CALLBACK(OnButton), this);
    g_signal_connect(window_, "motion-notify-event", G_CALLBACK(OnMotion), this);
    g_signal_connect(window_, "leave-notify-event", G_CALLBACK(OnLeave), this);
    g_signal_connect(window_, "scroll-event", G_CALLBACK(OnScroll), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKey), this);
    g_signal_connect(window_, "key-release-event", G_CALLBACK(OnKey), this);
    g_signal_connect(window_, "focus-in-event", G_CALLBACK(OnFocusChange), this);
    g_signal_connect(window_, "focus-out-event", G_CALLBACK(OnFocusChange), this);
    g_signal_connect(window_, "configure-event", G_CALLBACK(OnConfigure), this);
    g_signal_connect(window_, "map-event", G_CALLBACK(OnMap), this);
    g_signal_connect(window_, "unmap-event", G_CALLBACK(OnUnmap), this);
    g_signal_connect(window_, "window-state-event", G_CALLBACK(OnWindowState), this);
    g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
    g_signal_connect(window_, "grab-broken-event", G_CALLBACK(OnGrabBroken), this);
    // Files dragged from the desktop: the layer decides which window takes them.
    gtk_drag_dest_set(window_, GTK_DEST_DEFAULT_ALL, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_dest_add_uri_targets(window_);
    g_signal_connect(window_, "drag-data-received", G_CALLBACK(OnDragDataReceived), this);
    g_signal_connect(window_, "realize", G_CALLBACK(OnRealize), this);

    SetBounds(params.bounds);
}

GtkTopLevel::~GtkTopLevel() {
    host_.Forget(this);
    host_.Accessibility().RemoveWindow(accessibleWindow_);
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(fixed_, this);
    g_signal_handlers_disconnect_by_data(area_, this);
    gtk_widget_destroy(window_);
    g_object_unref(window_);
    if (shown_ != nullptr) {
        cairo_surface_destroy(shown_);
    }
    if (cursor_ != nullptr) {
        g_object_unref(cursor_);
    }
    for (GdkPixbuf* icon : icons_) {
        g_object_unref(icon);
    }
}

void GtkTopLevel::SetTitle(const std::string& utf8) {
    gtk_window_set_title(GTK_WINDOW(window_), utf8.c_str());
}

void GtkTopLevel::SetIcon(const Image* image) {
    GdkPixbuf* pixbuf = image != nullptr ? PixbufFromImage(*image) : nullptr;
    if (pixbuf == nullptr) {
        for (GdkPixbuf* icon : icons_) {
            g_object_unref(icon);
        }
        icons_.clear();
    } else {
        // The big and the small icon both stay; the desktop picks its size.
        auto same = std::find_if(icons_.begin(), icons_.end(), [&](GdkPixbuf* icon) {
            return gdk_pixbuf_get_width(icon) == image->width &&
                   gdk_pixbuf_get_height(icon) == image->height;
        });
        if (same != icons_.end()) {
            g_object_unref(*same);
            *same = pixbuf;
        } else {
            icons_.push_back(pixbuf);
        }
    }
    GList* list = nullptr;
    for (GdkPixbuf* icon : icons_) {
        list = g_list_append(list, icon);
    }
    gtk_window_set_icon_list(GTK_WINDOW(window_), list);
    g_list_free(list);
}

void GtkTopLevel::SetBounds(const RECT& bounds) {
    const int width = std::max<int>(1, bounds.right - bounds.left);
    const int height = std::max<int>(1, bounds.bottom - bounds.top);
    ApplySizeHints(width, height);
    gtk_window_move(GTK_WINDOW(window_), bounds.left, bounds.top);
    gtk_window_resize(GTK_WINDOW(window_), width, height);
    GdkWindow* native = NativeWindow();
    if (native == nullptr) {
        return;
    }
    if (popup_) {
        // A popup has no window manager in between: place it at once.
        gdk_window_move_resize(native, bounds.left, bounds.top, width, height);
    } else if (mapped_ &&
               (gdk_window_get_width(native) != width || gdk_window_get_height(native) != height)) {
        // GTK asks again only for a size it has not asked for before, so a
        // size the window manager changed behind its back needs asking here.
        gdk_window_resize(native, width, height);
    }
}

void GtkTopLevel::SetFunctions(const WindowFunctions& functions) {
    functions_ = functions;
    ApplyFunctions();
    int width = 0;
    int height = 0;
    gtk_window_get_size(GTK_WINDOW(window_), &width, &height);
    ApplySizeHints(width, height);
}

void GtkTopLevel::ApplyFunctions() {
    GdkWindow* native = NativeWindow();
    if (native == nullptr || popup_) {
        return;
    }
    // Window managers offer maximising only to windows they may resize
    // (openbox drops it otherwise); the layer keeps such a window's size
    // while it is not maximised.
    int functions = GDK_FUNC_MOVE | GDK_FUNC_CLOSE;
    if (functions_.resize || functions_.maximize) {
        functions |= GDK_FUNC_RESIZE;
    }
    if (functions_.maximize) {
        functions |= GDK_FUNC_MAXIMIZE;
    }
    if (functions_.minimize) {
        functions |= GDK_FUNC_MINIMIZE;
    }
    gdk_window_set_functions(native, static_cast<GdkWMFunction>(functions));
}

void GtkTopLevel::ApplySizeHints(int width, int height) {
    if (popup_) {
        return;
    }
    if (functions_.resize || functions_.maximize) {
        gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, nullptr, GdkWindowHints{});
        return;
    }
    // One size only: the window manager offers no resizing, and nor
    // maximising and, on some, full screen.
    GdkGeometry geometry{};
    geometry.min_width = geometry.max_width = width;
    geometry.min_height = geometry.max_height = height;
    gtk_window_set_geometry_hints(
        GTK_WINDOW(window_), nullptr, &geometry,
        static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
}

void GtkTopLevel::Show() {
    const bool layerHadKeys = FocusedChild() == nullptr;
    host_.Accessibility().WindowShown(accessibleWindow_);
    gtk_widget_show(window_);
    // GTK focuses the first focusable child of a window it shows; a web view
    // gets the keys only once the user clicks into it.
    if (layerHadKeys) {
        gtk_window_set_focus(GTK_WINDOW(window_), nullptr);
    }
    if (popup_) {
        // Popups are override-redirect: no window manager raises them.
        gdk_window_raise(NativeWindow());
    }
}

void GtkTopLevel::Hide() {
    gtk_widget_hide(window_);
}

void GtkTopLevel::Minimize() {
    gtk_window_iconify(GTK_WINDOW(window_));
}

void GtkTopLevel::Maximize() {
    gtk_window_maximize(GTK_WINDOW(window_));
}

void GtkTopLevel::Restore() {
    GdkWindow* native = NativeWindow();
    const GdkWindowState state =
        native != nullptr ? gdk_window_get_state(native) : GdkWindowState{};
    // From minimised, back to what the window was before (maximised or not).
    if (state & GDK_WINDOW_STATE_ICONIFIED) {
        gtk_window_deiconify(GTK_WINDOW(window_));
        gtk_window_present_with_time(GTK_WINDOW(window_), host_.LastInputTime());
    } else {
        gtk_window_unmaximize(GTK_WINDOW(window_));
    }
}

void GtkTopLevel::BeginMoveDrag(POINT screenPoint, MouseButton button, DWORD) {
    if (popup_) {
        return;
    }
    const int gdkButton = button == MouseButton::Right    ? GDK_BUTTON_SECONDARY
                          : button == MouseButton::Middle ? GDK_BUTTON_MIDDLE
                                                          : GDK_BUTTON_PRIMARY;
    gtk_window_begin_move_drag(GTK_WINDOW(window_), gdkButton, screenPoint.x, screenPoint.y,
                               host_.LastInputTime());
}

void GtkTopLevel::SetShape(std::span<const RECT> rects) {
    shape_.emplace(rects.begin(), rects.end());
    ApplyShape();
}

void GtkTopLevel::ClearShape() {
    shape_.reset();
    ApplyShape();
}

void GtkTopLevel::ApplyShape() {
    if (!shape_) {
        gtk_widget_shape_combine_region(window_, nullptr);
        return;
    }
    cairo_region_t* region = cairo_region_create();
    for (const RECT& r : *shape_) {
        if (r.right > r.left && r.bottom > r.top) {
            const cairo_rectangle_int_t box{r.left, r.top, r.right - r.left, r.bottom - r.top};
            cairo_region_union_rectangle(region, &box);
        }
    }
    // Cuts both what shows and where the pointer reaches the window.
    gtk_widget_shape_combine_region(window_, region);
    cairo_region_destroy(region);
}

void GtkTopLevel::Present(const kv::draw::Surface& surface, const RECT& rect) {
    cairo_surface_t* pixels = surface.CairoSurface();
    if (pixels == nullptr) {
        return;
    }
    if (pixels != shown_) {
        cairo_surface_reference(pixels);
        if (shown_ != nullptr) {
            cairo_surface_destroy(shown_);
        }
        shown_ = pixels;
        QueueFrame();
        gtk_widget_queue_draw(area_);
        return;
    }
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width > 0 && height > 0) {
        cairo_surface_mark_dirty_rectangle(pixels, rect.left, rect.top, width, height);
        QueueFrame();
        gtk_widget_queue_draw_area(area_, rect.left, rect.top, width, height);
    }
}

void GtkTopLevel::QueueFrame() {
    // Long steps of late native children (web views) wait while a frame is
    // queued, so that they never hold it back.
    g_object_set_data(G_OBJECT(fixed_), "kv-frame-queued", GINT_TO_POINTER(1));
}

gboolean GtkTopLevel::OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    GtkTopLevel* self = Self(data);
    g_object_set_data(G_OBJECT(self->fixed_), "kv-frame-queued", nullptr);
    if (self->shown_ == nullptr) {
        gdk_cairo_set_source_rgba(cr, &self->ground_);
    } else {
        cairo_set_source_surface(cr, self->shown_, 0, 0);
        // Native children made late (web views) wait for this mark, so that
        // making them never holds back the first real frame.
        g_object_set_data(G_OBJECT(self->fixed_), "kv-frame-presented", GINT_TO_POINTER(1));
    }
    // GTK has already clipped to the damaged part: one copy of it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    return TRUE;
}

// The drawing area always covers the whole window without asking for that
// size, so that it never stops the window manager from making the window
// smaller again (after a maximise, say).
void GtkTopLevel::OnFixedAllocate(GtkWidget*, GdkRectangle* allocation, gpointer data) {
    GtkTopLevel* self = Self(data);
    GtkAllocation full = *allocation;
    gtk_widget_size_allocate(self->area_, &full);
}

void GtkTopLevel::SetCursor(const CursorShape& shape) {
    const bool same = cursorKey_ && cursorKey_->standard == shape.standard &&
                      (cursorKey_->image == nullptr) == (shape.image == nullptr) &&
                      (shape.image == nullptr || (cursorKey_->hotSpot.x == shape.hotSpot.x &&
                                                  cursorKey_->hotSpot.y == shape.hotSpot.y &&
                                                  cursorPixels_ == shape.image->pixels));
    if (same) {
        return;  // asked on every pointer move: keep the X cursor
    }
    cursorKey_ = shape;
    cursorPixels_ = shape.image != nullptr ? shape.image->pixels : std::vector<std::uint32_t>{};
    if (cursor_ != nullptr) {
        g_object_unref(cursor_);
    }
    cursor_ = CursorFromShape(host_.Display(), shape);
    ApplyCursor();
}

void GtkTopLevel::ApplyCursor() {
    if (GdkWindow* native = NativeWindow()) {
        gdk_window_set_cursor(native, cursor_);
    }
    if (GdkWindow* area = gtk_widget_get_window(area_)) {
        gdk_window_set_cursor(area, nullptr);  // the top level's cursor shows through
    }
}

void GtkTopLevel::Activate() {
    gtk_window_present_with_time(GTK_WINDOW(window_), host_.LastInputTime());
}

GtkWidget* GtkTopLevel::FocusedChild() const {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window_));
    return focus == area_ || focus == fixed_ ? nullptr : focus;
}

void GtkTopLevel::ReclaimKeys(GdkEvent* press) {
    GtkWidget* child = FocusedChild();
    if (child == nullptr) {
        return;
    }
    GtkWidget* target = gtk_get_event_widget(press);
    if (target == child || (target != nullptr && gtk_widget_is_ancestor(target, child))) {
        return;  // a press the child itself let through
    }
    gtk_window_set_focus(GTK_WINDOW(window_), nullptr);
}

void GtkTopLevel::OnRealize(GtkWidget*, gpointer data) {
    GtkTopLevel* self = Self(data);
    // The X server fills the window with this when it maps, before GTK's
    // first draw.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_set_background_rgba(gtk_widget_get_window(self->window_), &self->ground_);
    G_GNUC_END_IGNORE_DEPRECATIONS
    self->ApplyShape();
    self->ApplyCursor();
    self->ApplyFunctions();
}

gboolean GtkTopLevel::OnButton(GtkWidget*, GdkEventButton* event, gpointer data) {
    GtkTopLevel* self = Self(data);
    // GDK adds double and triple press events after the plain ones; the layer
    // makes its own double clicks.
    if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) {
        return TRUE;
    }
    if (event->type == GDK_BUTTON_PRESS) {
        // A press on the layer's own surface turns the keyboard back to it.
        self->ReclaimKeys(reinterpret_cast<GdkEvent*>(event));
    }
    const MouseButton button = ButtonFromGdk(event->button);
    if (button == MouseButton::None) {
        return TRUE;
    }
    self->host_.NoteInputTime(event->time);
    PointerEvent pointer;
    const bool down = event->type == GDK_BUTTON_PRESS;
    pointer.type = down ? PointerEvent::Type::Down : PointerEvent::Type::Up;
    pointer.screen = ScreenPoint(event->x_root, event->y_root);
    pointer.button = button;
    // GDK gives the state before the event; the layer wants it after.
    pointer.keys = MouseKeysFromState(event->state);
    pointer.keys = down ? (pointer.keys | ButtonKey(button)) : (pointer.keys & ~ButtonKey(button));
    pointer.time = self->host_.Now();
    self->host_.QueuePointer(self, pointer);
    return TRUE;
}

gboolean GtkTopLevel::OnMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
    GtkTopLevel* self = Self(data);
    PointerEvent pointer;
    pointer.type = PointerEvent::Type::Move;
    pointer.screen = ScreenPoint(event->x_root, event->y_root);
    pointer.keys = MouseKeysFromState(event->state);
    pointer.time = self->host_.Now();
    self->host_.QueuePointer(self, pointer);
    return TRUE;
}

gboolean GtkTopLevel::OnLeave(GtkWidget*, GdkEventCrossing* event, gpointer data) {
    // Moving onto the drawing area inside is not leaving; nor are the
    // crossings a grab makes.
    if (event->detail == GDK_NOTIFY_INFERIOR || event->mode != GDK_CROSSING_NORMAL) {
        return FALSE;
    }
    GtkTopLevel* self = Self(data);
    PointerEvent pointer;
    pointer.type = PointerEvent::Type::Leave;
    pointer.screen = ScreenPoint(event->x_root, event->y_root);
    pointer.keys = MouseKeysFromState(event->state);
    pointer.time = self->host_.Now();
    self->host_.QueuePointer(self, pointer);
    return FALSE;
}

gboolean GtkTopLevel::OnScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
    GtkTopLevel* self = Self(data);
    if (self->FocusedChild() != nullptr) {
        return FALSE;  // the web view the user clicked into scrolls itself
    }
    int notches = 0;
    if (event->direction == GDK_SCROLL_UP) {
        notches = 1;
    } else if (event->direction == GDK_SCROLL_DOWN) {
        notches = -1;
    } else if (event->direction == GDK_SCROLL_SMOOTH) {
        // A touchpad scrolls in fractions; the layer hears whole notches.
        self->scrollRest_ -= event->delta_y;
        notches = static_cast<int>(self->scrollRest_);
        self->scrollRest_ -= notches;
    }
    if (notches == 0) {
        return TRUE;
    }
    PointerEvent pointer;
    pointer.type = PointerEvent::Type::Wheel;
    pointer.screen = ScreenPoint(event->x_root, event->y_root);
    pointer.keys = MouseKeysFromState(event->state);
    pointer.time = self->host_.Now();
    pointer.wheelDelta = notches * WHEEL_DELTA;
    self->host_.QueuePointer(self, pointer);
    return TRUE;
}

gboolean GtkTopLevel::OnKey(GtkWidget*, GdkEventKey* event, gpointer data) {
    GtkTopLevel* self = Self(data);
    if (self->FocusedChild() != nullptr) {
        return FALSE;  // GTK hands it to the web view (or other child) the user clicked into
    }
    self->host_.QueueKey(self, TranslateKey(*event, self->host_.Now()));
    return TRUE;  // no GTK mnemonics, accelerators or focus moves
}

gboolean GtkTopLevel::OnFocusChange(GtkWidget*, GdkEventFocus* event, gpointer data) {
    GtkTopLevel* self = Self(data);
    self->host_.QueueFocus(self, event->in != 0);
    return FALSE;
}

gboolean GtkTopLevel::OnConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
    Self(data)->ReportBounds(event->width, event->height);
    return FALSE;
}

gboolean GtkTopLevel::OnUnmap(GtkWidget*, GdkEvent*, gpointer data) {
    Self(data)->mapped_ = false;
    return FALSE;
}

gboolean GtkTopLevel::OnMap(GtkWidget*, GdkEvent*, gpointer data) {
    GtkTopLevel* self = Self(data);
    self->mapped_ = true;
    GdkWindow* native = self->NativeWindow();
    self->ReportBounds(gdk_window_get_width(native), gdk_window_get_height(native));
    return FALSE;
}

void GtkTopLevel::ReportBounds(int width, int height) {
    // Ask the server where the window's own area lies: the coordinates in a
    // configure event are relative to whatever frame the window manager put
    // round the window, and a frame move sends none at all.
    // Before the window manager has placed the window, and while it is
    // iconic, its position means nothing.
    GdkWindow* native = NativeWindow();
    if (native == nullptr || !mapped_) {
        return;
    }
    int x = 0;
    int y = 0;
    gdk_window_get_origin(native, &x, &y);
    const RECT bounds{x, y, x + width, y + height};
    const bool changed = !reported_ || reported_->left != bounds.left ||
                         reported_->top != bounds.top || reported_->right != bounds.right ||
                         reported_->bottom != bounds.bottom;
    if (changed) {
        reported_ = bounds;
        host_.QueueConfigure(this, bounds);
    }
}

gboolean GtkTopLevel::OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    GtkTopLevel* self = Self(data);
    const GdkWindowState s = event->new_window_state;
    if (s & GDK_WINDOW_STATE_FULLSCREEN) {
        // Never full screen, whatever the window manager offers.
        gtk_window_unfullscreen(GTK_WINDOW(self->window_));
    }
    const WindowState state = (s & GDK_WINDOW_STATE_ICONIFIED)   ? WindowState::Minimized
                              : (s & GDK_WINDOW_STATE_MAXIMIZED) ? WindowState::Maximized
                                                                 : WindowState::Normal;
    if (!self->reportedState_ || *self->reportedState_ != state) {
        // The first report of a plain new window says nothing new.
        const bool first = !self->reportedState_;
        self->reportedState_ = state;
        if (!first || state != WindowState::Normal) {
            self->host_.QueueState(self, state);
        }
    }
    return FALSE;
}

gboolean GtkTopLevel::OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    GtkTopLevel* self = Self(data);
    self->host_.QueueClose(self);
    return TRUE;  // the layer decides whether the window goes
}

void GtkTopLevel::OnDragDataReceived(GtkWidget* widget, GdkDragContext* context, gint x, gint y,
                                     GtkSelectionData* data, guint, guint time, gpointer self) {
    std::vector<std::string> paths;
    if (gchar** uris = gtk_selection_data_get_uris(data)) {
        for (gchar** uri = uris; *uri != nullptr; ++uri) {
            // Only local files: a dropped address has no path to read.
            if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr)) {
                paths.emplace_back(path);
                g_free(path);
            }
        }
        g_strfreev(uris);
    }
    gtk_drag_finish(context, !paths.empty(), FALSE, time);
    if (paths.empty()) {
        return;
    }
    gint originX = 0;
    gint originY = 0;
    if (GdkWindow* window = gtk_widget_get_window(widget)) {
        gdk_window_get_origin(window, &originX, &originY);
    }
    Self(self)->host_.QueueDrop(Self(self), POINT{originX + x, originY + y}, std::move(paths));
}

gboolean GtkTopLevel::OnGrabBroken(GtkWidget*, GdkEventGrabBroken* event, gpointer data) {
    if (event->implicit) {
        return FALSE;
    }
    Self(data)->host_.GrabBroken(Self(data));
    return FALSE;
}

}  // namespace kv::host::gtk
