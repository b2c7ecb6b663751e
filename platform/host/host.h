// The host: the only part of the layer that speaks to a display. Windowing
// asks it for top-level windows, presents their backing surfaces, and takes
// pointer, key and window-manager events from it. There are two backends: GTK
// 3 for the program and an in-memory one for tests; nothing above this
// interface knows which one runs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/host/accessible.h"
#include "platform/win/types.h"

namespace kv::draw {
class Surface;
}

namespace kv::host {

constexpr DWORD kInfinite = 0xFFFFFFFF;

enum class WindowKind {
    Normal,  // an application window the window manager frames or not
    Popup,   // a drop-down list, menu or tooltip: no frame, no taskbar entry, no focus
};

enum class WindowState { Normal, Minimized, Maximized };

enum class MouseButton { None = 0, Left = 1, Middle = 2, Right = 3 };

enum class StandardCursor {
    Arrow,
    IBeam,
    Wait,
    Cross,
    Hand,
    SizeAll,
    SizeWE,
    SizeNS,
    SizeNWSE,
    SizeNESW,
    No
};

// Pixels of an icon or cursor image: 0xAARRGGBB, not premultiplied, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// A cursor is either a standard shape or an image with its hot spot.
struct CursorShape {
    StandardCursor standard = StandardCursor::Arrow;
    const Image* image = nullptr;  // when set, overrides standard
    POINT hotSpot;
};

// What the desktop may do to a normal window besides moving and closing it.
// Full screen is never among them: the host turns it down when a window
// manager does it anyway.
struct WindowFunctions {
    bool resize = true;  // by its edges and the window manager's commands
    bool maximize = true;
    bool minimize = true;
};

class TopLevel;

struct TopLevelParams {
    WindowKind kind = WindowKind::Normal;
    // True: the host draws its native frame and caption around the window;
    // false: the window draws its own frame and the host adds nothing.
    bool decorated = true;
    std::string title;  // UTF-8
    // Position and size of the window's own area (inside any native frame), screen pixels.
    RECT bounds;
    // The window this one belongs to (a dialog's owner, a popup's window):
    // the window manager keeps it above its owner. Null for none.
    TopLevel* owner = nullptr;
    WindowFunctions functions;  // normal windows only
    // What the window shows until its first frame is presented, so that no
    // black flashes up before it.
    COLORREF ground = RGB(255, 255, 255);
    // The layer's window it shows: its node in the accessible tree.
    HWND window = nullptr;
};

// One native top-level window. Destroying the object destroys the window.
class TopLevel {
public:
    virtual ~TopLevel() = default;
    virtual void SetTitle(const std::string& utf8) = 0;
    // Null clears the icon.
    virtual void SetIcon(const Image* image) = 0;
    // Moves and sizes the window's own area (screen pixels). A window that
    // may not be resized takes the new size as its only one.
    virtual void SetBounds(const RECT& bounds) = 0;
    virtual void SetFunctions(const WindowFunctions& functions) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Minimize() = 0;
    virtual void Maximize() = 0;
    virtual void Restore() = 0;
    // Starts the window manager's interactive move from the pointer's position.
    virtual void BeginMoveDrag(POINT screenPoint, MouseButton button, DWORD time) = 0;
    // Cuts the window to a union of rectangles in window pixels. It shows and
    // takes input only inside them. An empty span shows nothing.
    virtual void SetShape(std::span<const RECT> rects) = 0;
    // Back to the whole rectangle.
    virtual void ClearShape() = 0;
    // Copies one rectangle (window pixels) of the window's backing surface to
    // the screen. The surface is as large as the window; the host keeps its
    // own copy, so the surface may change or go away afterwards.
    virtual void Present(const kv::draw::Surface& surface, const RECT& rect) = 0;
    virtual void SetCursor(const CursorShape& cursor) = 0;
    // Raises the window and asks for the keyboard focus.
    virtual void Activate() = 0;
    // The backend's container for native child widgets (web views); null when
    // the backend has none.
    virtual void* NativeContainer() = 0;
};

struct PointerEvent {
    enum class Type { Move, Down, Up, Leave, Wheel } type = Type::Move;
    POINT screen;                            // pointer position, screen pixels
    MouseButton button = MouseButton::None;  // for Down and Up
    WPARAM keys = 0;                         // MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL, ...
    DWORD time = 0;
    // For Wheel: WHEEL_DELTA (120) for each notch, positive away from the user.
    int wheelDelta = 0;
};

struct KeyEvent {
    bool down = true;
    UINT virtualKey = 0;  // VK_* or 'A'..'Z', '0'..'9'
    std::string text;     // UTF-8 character the key types, empty for none
    bool alt = false;
    bool shift = false;
    bool control = false;
    DWORD time = 0;
};

// Receives what happens on the display. The host calls it only from inside
// Host::WaitForEvents or Host::DispatchPending.
class EventSink {
public:
    virtual ~EventSink() = default;
    // window: the top-level the event arrived at (the grabbing one while a grab holds).
    virtual void OnPointer(TopLevel* window, const PointerEvent& event) = 0;
    virtual void OnKey(TopLevel* window, const KeyEvent& event) = 0;
    virtual void OnFocus(TopLevel* window, bool focused) = 0;
    // The window manager moved or sized the window (bounds of the window's own area).
    virtual void OnConfigure(TopLevel* window, const RECT& bounds) = 0;
    virtual void OnStateChanged(TopLevel* window, WindowState state) = 0;
    // The native frame's close button.
    virtual void OnCloseRequest(TopLevel* window) = 0;
    // A pointer grab ended without UngrabPointer (another program took it).
    virtual void OnGrabBroken(TopLevel* window) = 0;
    // Files of the desktop dropped on the window at a point of the screen.
    virtual void OnDropFiles(TopLevel*, POINT, const std::vector<std::string>&) {}
};

// What the desktop's file chooser is asked for when a file is to be opened.
struct FileFilter {
    std::string name;                   // "开奖数据 (*.csv;*.json)"
    std::vector<std::string> patterns;  // "*.csv", "*.json"
};
struct OpenFileRequest {
    TopLevel* owner = nullptr;  // the chooser stays above it; none for a chooser on its own
    std::string title;
    std::vector<FileFilter> filters;  // the first is chosen at the start
    std::string folder;               // where it starts; empty: the downloads folder
};

class Host {
public:
    virtual ~Host() = default;
    virtual void SetEventSink(EventSink* sink) = 0;
    virtual std::unique_ptr<TopLevel> CreateTopLevel(const TopLevelParams& params) = 0;

    virtual SIZE ScreenSize() = 0;
    // The screen without panels and docks.
    virtual RECT WorkArea() = 0;
    // The desktop's user-interface font; false when it cannot be read.
    virtual bool DesktopFont(LOGFONT& font) = 0;

    // All pointer events go to window until UngrabPointer.
    virtual bool GrabPointer(TopLevel& window) = 0;
    virtual void UngrabPointer() = 0;
    virtual POINT PointerPosition() = 0;

    // Milliseconds on the host's clock.
    virtual DWORD Now() = 0;
    // Delivers pending events to the sink; when there are none, waits until
    // one arrives or timeoutMs passes (kInfinite: no limit).
    virtual void WaitForEvents(DWORD timeoutMs) = 0;
    // Delivers the display's events already pending, without waiting and
    // without drawing: what the layer presents shows once it waits again.
    virtual void DispatchPending() = 0;

    virtual void Beep() = 0;

    // Where an assistive technology finds the windows' nodes; null before
    // windowing starts. Backends without assistive technology ignore it.
    virtual void SetAccessibleTree(AccessibleTree*) {}
    // True once an assistive technology has asked for a node: until then
    // windowing tells nothing.
    virtual bool AccessibleInUse() { return false; }
    // Something assistive technology follows happened to a node.
    virtual void NotifyAccessible(const AccessibleId&, AccessibleEvent) {}

    // The desktop's clipboard, as UTF-8 text. Reading it is empty when it
    // holds no text.
    virtual void SetClipboardText(const std::string& utf8) = 0;
    virtual std::optional<std::string> ClipboardText() = 0;

    // Lets the user pick an existing file in the desktop's own file chooser, and waits for
    // the answer: the file's path, or none when they cancel. Backends without one cancel.
    virtual std::optional<std::string> ChooseFileToOpen(const OpenFileRequest&) {
        return std::nullopt;
    }
};

// The host the layer runs on; set once at start.
void SetHost(Host* host);
Host* GetHost();

// The backend for a real desktop (GTK 3); null when no display can be opened.
std::unique_ptr<Host> CreateDefaultHost();

}  // namespace kv::host
