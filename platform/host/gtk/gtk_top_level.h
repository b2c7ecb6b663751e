// One top-level window of the layer as a GTK window: a GtkFixed that holds a
// drawing area presenting the backing surface and native child widgets such
// as web views, with the window's input taken at the top level. Keys go to
// the layer, except while the user has clicked into a native child; a press
// on the layer's surface takes them back.
#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <vector>

#include "platform/host/host.h"

namespace kv::host::gtk {

class GtkHost;

class GtkTopLevel final : public TopLevel {
public:
    GtkTopLevel(GtkHost& host, const TopLevelParams& params);
    ~GtkTopLevel() override;
    GtkTopLevel(const GtkTopLevel&) = delete;
    GtkTopLevel& operator=(const GtkTopLevel&) = delete;

    void SetTitle(const std::string& utf8) override;
    void SetIcon(const Image* image) override;
    void SetBounds(const RECT& bounds) override;
    void SetFunctions(const WindowFunctions& functions) override;
    void Show() override;
    void Hide() override;
    void Minimize() override;
    void Maximize() override;
    void Restore() override;
    void BeginMoveDrag(POINT screenPoint, MouseButton button, DWORD time) override;
    void SetShape(std::span<const RECT> rects) override;
    void ClearShape() override;
    void Present(const kv::draw::Surface& surface, const RECT& rect) override;
    void SetCursor(const CursorShape& cursor) override;
    void Activate() override;
    void* NativeContainer() override { return fixed_; }

    GtkWidget* Window() const { return window_; }
    GdkWindow* NativeWindow() const { return gtk_widget_get_window(window_); }
    // The cursor the window shows, for grabs that must keep it.
    GdkCursor* Cursor() const { return cursor_; }

private:
    static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer self);
    static void OnFixedAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self);
    static gboolean OnButton(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
    static gboolean OnLeave(GtkWidget*, GdkEventCrossing* event, gpointer self);
    static gboolean OnScroll(GtkWidget*, GdkEventScroll* event, gpointer self);
    static gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean OnFocusChange(GtkWidget*, GdkEventFocus* event, gpointer self);
    static gboolean OnConfigure(GtkWidget*, GdkEventConfigure* event, gpointer self);
    static gboolean OnMap(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean OnUnmap(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean OnGrabBroken(GtkWidget*, GdkEventGrabBroken* event, gpointer self);
    static void OnDragDataReceived(GtkWidget* widget, GdkDragContext* context, gint x, gint y,
                                   GtkSelectionData* data, guint info, guint time, gpointer self);
    static void OnRealize(GtkWidget*, gpointer self);

    // The native child (a web view) that holds GTK's focus in this window,
    // or null while the keys belong to the layer.
    GtkWidget* FocusedChild() const;
    // Takes the keys back from a focused child unless the press is inside it.
    void ReclaimKeys(GdkEvent* press);
    void ReportBounds(int width, int height);
    // Marks the container while a presented frame waits to be drawn.
    void QueueFrame();
    void ApplyShape();
    void ApplyCursor();
    void ApplyFunctions();
    void ApplySizeHints(int width, int height);

    GtkHost& host_;
    const bool popup_;
    GdkRGBA ground_;
    GtkWidget* window_ = nullptr;
    GtkWidget* fixed_ = nullptr;
    GtkWidget* area_ = nullptr;
    HWND accessibleWindow_ = nullptr;   // the layer's window, for assistive technology
    cairo_surface_t* shown_ = nullptr;  // the surface last presented, referenced
    std::optional<std::vector<RECT>> shape_;
    GdkCursor* cursor_ = nullptr;
    std::optional<CursorShape> cursorKey_;
    std::vector<std::uint32_t> cursorPixels_;
    std::vector<GdkPixbuf*> icons_;  // one per size
    bool mapped_ = false;
    std::optional<RECT> reported_;
    std::optional<WindowState> reportedState_;
    WindowFunctions functions_;
    double scrollRest_ = 0;  // smooth scrolling not yet a whole notch
};

}  // namespace kv::host::gtk
