// The in-memory host.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>

#include "platform/draw/surface.h"
#include "platform/host/headless/headless_host.h"
#include "platform/win/constants.h"

namespace kv::host::headless {

namespace {

using kv::host::EventSink;
using kv::host::MouseButton;
using kv::host::PointerEvent;

class HeadlessHost;
// Null until InstallBackend runs. Code in this namespace reaches it through TheHost, which
// installs the host first, so no helper depends on an earlier install call.
HeadlessHost* g_host = nullptr;

// A native window that exists only as a record. Calls from the layer change `state` at once, and
// what the layer must hear back goes through the host's queue. The host keeps raw pointers to it,
// which the constructor registers and the destructor withdraws.
class HeadlessWindow : public kv::host::TopLevel {
public:
    HeadlessWindow(HeadlessHost& host, const kv::host::TopLevelParams& params);
    ~HeadlessWindow() override;

    void SetTitle(const std::string& utf8) override { state.title = utf8; }
    void SetIcon(const kv::host::Image* image) override { state.hasIcon = image != nullptr; }
    void SetBounds(const RECT& bounds) override;
    void SetFunctions(const kv::host::WindowFunctions& functions) override {
        state.functions = functions;
    }
    void Show() override;
    void Hide() override { state.shown = false; }
    void Minimize() override;
    void Maximize() override;
    void Restore() override;
    void BeginMoveDrag(POINT screenPoint, MouseButton, DWORD) override {
        ++state.moveDrags;
        state.lastMoveDragPoint = screenPoint;
    }
    void SetShape(std::span<const RECT> rects) override {
        state.shaped = true;
        state.shape.assign(rects.begin(), rects.end());
    }
    void ClearShape() override {
        state.shaped = false;
        state.shape.clear();
    }
    void Present(const kv::draw::Surface& surface, const RECT& rect) override;
    void SetCursor(const kv::host::CursorShape& cursor) override { state.cursor = cursor; }
    void Activate() override;
    void* NativeContainer() override { return nullptr; }

    // Hit test in screen coordinates. Right and bottom edges are exclusive, so neighbouring
    // windows never both claim a pixel. A hidden window contains nothing.
    bool Contains(POINT screen) const {
        if (!state.shown || screen.x < state.bounds.left || screen.y < state.bounds.top ||
            screen.x >= state.bounds.right || screen.y >= state.bounds.bottom) {
            return false;
        }
        if (!state.shaped) {
            return true;
        }
        // Shape rectangles are relative to the window: with bounds.left at 100, screen x 110 is
        // tested as 10. A shaped window with an empty list is therefore hit nowhere.
        POINT p{screen.x - state.bounds.left, screen.y - state.bounds.top};
        for (const RECT& r : state.shape) {
            if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
                return true;
            }
        }
        return false;
    }

    // Takes window coordinates. The desktop colour stands in before the first Present, and also
    // where the bounds have outgrown the surface last presented, since changing the bounds does
    // not touch `pixels`.
    COLORREF PixelAt(int x, int y) const {
        if (!pixels || x < 0 || y < 0 || x >= pixels->Width() || y >= pixels->Height()) {
            return kDesktopColor;
        }
        return pixels->Pixel(x, y);
    }

    NativeWindow state;
    std::unique_ptr<kv::draw::Surface> pixels;
    HeadlessHost& host;
    // Names the window in queued events. Numbers start at 1 and are not reused, whereas a new
    // window may get the address of a destroyed one.
    int id = 0;
};

// Input helpers and window calls put closures into `pending`, and DispatchPending hands them to
// the sink in the order they were queued. When a loop waits on an empty queue, WaitForEvents runs
// the next entry of `steps`, which usually queues more input. Nothing here blocks or reads real
// time.
class HeadlessHost : public kv::host::Host {
public:
    void SetEventSink(EventSink* sink) override { sink_ = sink; }
    std::unique_ptr<kv::host::TopLevel> CreateTopLevel(
        const kv::host::TopLevelParams& params) override {
        return std::make_unique<HeadlessWindow>(*this, params);
    }
    SIZE ScreenSize() override { return SIZE{kScreenWidth, kScreenHeight}; }
    RECT WorkArea() override { return RECT{0, 0, kScreenWidth, kScreenHeight}; }
    bool DesktopFont(LOGFONT& font) override {
        if (!fontAvailable) {
            return false;
        }
        font = TheDesktopFont();
        return true;
    }
    // Always succeeds, and a second grab simply replaces the first. While it is set, SendPointer
    // delivers to this window even for points outside it.
    bool GrabPointer(kv::host::TopLevel& window) override {
        grab = static_cast<HeadlessWindow*>(&window);
        return true;
    }
    void UngrabPointer() override { grab = nullptr; }
    POINT PointerPosition() override { return pointer; }
    DWORD Now() override { return clock; }
    // The timeout is ignored: the call delivers what is queued, runs one step, or ends the
    // program. Events already queued go first, so a step sees their effects.
    void WaitForEvents(DWORD) override {
        if (!pending.empty()) {
            DispatchPending();
            return;
        }
        if (steps.empty()) {
            std::fprintf(stderr,
                         "headless host: a message loop waits for input, but the test queued "
                         "no step for it (kv::host::headless::WhenIdle)\n");
            std::abort();
        }
        // The step leaves the queue before it runs, because it may open a nested loop that waits
        // again; that inner wait must get the following step and not this one.
        auto step = std::move(steps.front());
        steps.pop_front();
        // A counter rather than a flag, since steps nest when one of them runs a loop that waits.
        ++insideStep;
        step();
        --insideStep;
        // Delivers what the step queued before returning, so the waiting loop finds its input
        // handled.
        DispatchPending();
    }
    void DispatchPending() override {
        while (!pending.empty()) {
            // Moved out and popped before the call, since a handler may queue events or dispatch
            // again from a nested loop. Events queued meanwhile are delivered by this same loop.
            // With no sink set, events are discarded.
            auto e = std::move(pending.front());
            pending.pop_front();
            if (sink_) {
                e(*sink_);
            }
        }
    }
    void Beep() override { ++beeps; }
    void SetAccessibleTree(kv::host::AccessibleTree* t) override { tree = t; }
    // Reports assistive technology as present only while a test records, so the same flag governs
    // both this answer and what NotifyAccessible keeps.
    bool AccessibleInUse() override { return recordAccessible; }
    void NotifyAccessible(const kv::host::AccessibleId& node,
                          kv::host::AccessibleEvent event) override {
        if (recordAccessible) {
            accessibleEvents.push_back({node, event});
        }
    }
    void SetClipboardText(const std::string& utf8) override { clipboard = utf8; }
    std::optional<std::string> ClipboardText() override { return clipboard; }
    // Answers synchronously through the test's callback. With no callback set it returns no file.
    std::optional<std::string> ChooseFileToOpen(const kv::host::OpenFileRequest& request) override {
        return fileChooser ? fileChooser(request) : std::nullopt;
    }

    static LOGFONT TheDesktopFont() {
        LOGFONT lf;
        lf.lfHeight = -13;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        std::strcpy(lf.lfFaceName, "Sans");
        return lf;
    }

    void Queue(std::function<void(EventSink&)> e) { pending.push_back(std::move(e)); }
    // An event for one window; dropped if the window is gone when it is delivered.
    void QueueFor(HeadlessWindow* w, std::function<void(EventSink&, HeadlessWindow*)> e) {
        // Captures the id and not the pointer, which may dangle by delivery time. Hidden windows
        // stay in `stack`, so they still receive their events.
        int id = w->id;
        pending.push_back([this, id, e = std::move(e)](EventSink& s) {
            for (HeadlessWindow* live : stack) {
                if (live->id == id) {
                    e(s, live);
                    // Must return straight after the call: the handler may create, raise or
                    // destroy windows, which changes `stack` and invalidates the loop's iterators.
                    return;
                }
            }
        });
    }

    // Moves the window to the back of `stack`, the topmost place. Erasing first keeps each window
    // in the list once.
    void Raise(HeadlessWindow* w) {
        std::erase(stack, w);
        stack.push_back(w);
    }

    // Topmost first: popups above ordinary windows, later above earlier.
    HeadlessWindow* WindowAt(POINT p) const {
        // The first pass looks at popups only, the second at the other kinds. An ordinary window
        // raised last therefore still lies under every visible popup that covers the point.
        for (int pass = 0; pass < 2; ++pass) {
            bool popups = pass == 0;
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                bool isPopup = (*it)->state.params.kind == kv::host::WindowKind::Popup;
                if (isPopup == popups && (*it)->Contains(p)) {
                    return *it;
                }
            }
        }
        return nullptr;
    }

    // Builds the event from the host's current pointer, buttons, modifiers and clock, so callers
    // update those first. Position and time are fixed here, not at delivery.
    void SendPointer(PointerEvent::Type type, MouseButton button, int wheelDelta = 0) {
        PointerEvent ev;
        ev.type = type;
        ev.wheelDelta = wheelDelta;
        ev.screen = pointer;
        ev.button = button;
        ev.keys = buttons | modifiers;
        ev.time = clock;
        // The target is also chosen now; windows that move or rise before delivery do not redirect
        // the event.
        HeadlessWindow* target = grab ? grab : WindowAt(pointer);
        // The window left behind hears of it before the new one gets the move. The leave event
        // carries the new position, which may lie outside the window receiving it.
        if (!grab && under && under != target && type == PointerEvent::Type::Move) {
            PointerEvent leave = ev;
            leave.type = PointerEvent::Type::Leave;
            QueueFor(under, [leave](EventSink& s, HeadlessWindow* w) { s.OnPointer(w, leave); });
        }
        // A grab leaves `under` alone. If the pointer was over A, B grabs and releases, and the
        // next move lands on C, then A still gets its leave event.
        under = grab ? under : target;
        if (!target) {
            return;
        }
        QueueFor(target, [ev](EventSink& s, HeadlessWindow* w) { s.OnPointer(w, ev); });
    }

    // The key goes to the window that has the focus now, wherever the pointer is; without one it
    // is dropped.
    void SendKey(UINT vk, bool down, std::string text, bool alt, bool shift, bool control = false) {
        kv::host::KeyEvent ev;
        ev.down = down;
        ev.virtualKey = vk;
        ev.text = std::move(text);
        ev.alt = alt;
        ev.shift = shift;
        ev.control = control;
        // Shift and Control held down show in the pointer's events too.
        const WPARAM modifier = vk == VK_SHIFT ? MK_SHIFT : vk == VK_CONTROL ? MK_CONTROL : 0;
        // Follows presses of the Shift and Control keys themselves, not the `shift` and `control`
        // arguments, and does so even when no window has the focus. For any other key `modifier`
        // is 0 and nothing changes.
        modifiers = down ? (modifiers | modifier) : (modifiers & ~modifier);
        ev.time = clock;
        HeadlessWindow* target = focus;
        if (!target) {
            return;
        }
        QueueFor(target, [ev](EventSink& s, HeadlessWindow* w) { s.OnKey(w, ev); });
    }

    // Clears every raw pointer the host holds to a dying window. Its queued events need no
    // removal, since QueueFor no longer finds the id.
    void Forget(HeadlessWindow* w) {
        std::erase(stack, w);
        if (grab == w) {
            grab = nullptr;
        }
        if (under == w) {
            under = nullptr;
        }
        if (focus == w) {
            focus = nullptr;
        }
    }

    EventSink* sink_ = nullptr;
    std::deque<std::function<void(EventSink&)>> pending;
    std::deque<std::function<void()>> steps;
    // Bottom to top, without ownership: windows add themselves when constructed and leave through
    // Forget.
    std::vector<HeadlessWindow*> stack;
    int nextId = 0;
    HeadlessWindow* grab = nullptr;
    // The window the pointer was last over, kept so that a later move can send it a leave event.
    HeadlessWindow* under = nullptr;
    HeadlessWindow* focus = nullptr;
    POINT pointer{0, 0};
    WPARAM buttons = 0;
    DWORD clock = 1000;
    int beeps = 0;
    kv::host::AccessibleTree* tree = nullptr;
    bool recordAccessible = false;
    std::vector<AccessibleNote> accessibleEvents;
    WPARAM modifiers = 0;  // MK_SHIFT, MK_CONTROL
    std::optional<std::string> clipboard;
    FileChooserAnswer fileChooser;
    int insideStep = 0;
    bool fontAvailable = true;
};

HeadlessWindow::HeadlessWindow(HeadlessHost& h, const kv::host::TopLevelParams& params) : host(h) {
    state.params = params;
    state.bounds = params.bounds;
    state.title = params.title;
    state.functions = params.functions;
    id = ++host.nextId;
    // New windows go on top of the stack but are not shown, so Contains keeps them out of hit
    // tests until Show.
    host.stack.push_back(this);
}

HeadlessWindow::~HeadlessWindow() {
    host.Forget(this);
}

void HeadlessWindow::SetBounds(const RECT& bounds) {
    state.bounds = bounds;
}

void HeadlessWindow::Show() {
    state.shown = true;
    host.Raise(this);
}

void HeadlessWindow::Minimize() {
    state.state = kv::host::WindowState::Minimized;
    host.QueueFor(this, [](EventSink& s, HeadlessWindow* w) {
        s.OnStateChanged(w, kv::host::WindowState::Minimized);
    });
}

void HeadlessWindow::Maximize() {
    state.state = kv::host::WindowState::Maximized;
    state.bounds = host.WorkArea();
    // Copied so that the event reports the bounds of this moment even if they change before
    // delivery. The sink hears the new bounds first, then the new state.
    RECT b = state.bounds;
    host.QueueFor(this, [b](EventSink& s, HeadlessWindow* w) {
        s.OnConfigure(w, b);
        s.OnStateChanged(w, kv::host::WindowState::Maximized);
    });
}

void HeadlessWindow::Restore() {
    state.state = kv::host::WindowState::Normal;
    host.QueueFor(this, [](EventSink& s, HeadlessWindow* w) {
        s.OnStateChanged(w, kv::host::WindowState::Normal);
    });
}

// Copies only the given rectangle, so pixels from earlier presents remain around it while the
// surface keeps its size. A size change replaces the copy, and the old contents are gone.
void HeadlessWindow::Present(const kv::draw::Surface& surface, const RECT& rect) {
    if (!pixels || pixels->Width() != surface.Width() || pixels->Height() != surface.Height()) {
        pixels = std::make_unique<kv::draw::Surface>(surface.Width(), surface.Height());
    }
    // Clips to the surface: a rectangle from -5 to 20 on a surface 16 wide copies columns 0 to 15.
    // `lastPresent` below keeps the rectangle as it was passed.
    RECT r{std::max<LONG>(rect.left, 0), std::max<LONG>(rect.top, 0),
           std::min<LONG>(rect.right, surface.Width()),
           std::min<LONG>(rect.bottom, surface.Height())};
    for (int y = r.top; y < r.bottom; ++y) {
        // Rows are found through each surface's own stride, as the two may differ; a pixel takes 4
        // bytes.
        const auto* src = reinterpret_cast<const unsigned char*>(surface.Data()) +
                          static_cast<size_t>(y) * static_cast<size_t>(surface.Stride());
        auto* dst = reinterpret_cast<unsigned char*>(pixels->Data()) +
                    static_cast<size_t>(y) * static_cast<size_t>(pixels->Stride());
        std::memcpy(dst + r.left * 4, src + r.left * 4, static_cast<size_t>(r.right - r.left) * 4);
    }
    ++state.presents;
    state.lastPresent = rect;
}

void HeadlessWindow::Activate() {
    // A window that already has the focus is only raised, so the sink gets no repeated focus
    // event.
    if (host.focus == this) {
        host.Raise(this);
        return;
    }
    HeadlessWindow* old = host.focus;
    host.focus = this;
    host.Raise(this);
    // Focus has already moved when these events are delivered. The loss is queued before the gain,
    // so the sink never sees two focused windows from one change.
    if (old) {
        host.QueueFor(old, [](EventSink& s, HeadlessWindow* w) { s.OnFocus(w, false); });
    }
    host.QueueFor(this, [](EventSink& s, HeadlessWindow* w) { s.OnFocus(w, true); });
}

HeadlessHost& TheHost() {
    InstallBackend();
    return *g_host;
}

// The cast is unchecked: the window must have been made by this host's CreateTopLevel.
HeadlessWindow& Native(kv::host::TopLevel& window) {
    TheHost();
    return static_cast<HeadlessWindow&>(window);
}

const HeadlessWindow& Native(const kv::host::TopLevel& window) {
    TheHost();
    return static_cast<const HeadlessWindow&>(window);
}

// Letter key codes equal the capital's ASCII code, so 'A' without shift gives 65 - 65 + 97, which
// is 'a'. Shift does not affect digits, and keys not listed carry no text.
std::string TextForKey(UINT vk, bool shift) {
    if (vk >= 'A' && vk <= 'Z') {
        return std::string(1, static_cast<char>(shift ? vk : vk - 'A' + 'a'));
    }
    if (vk >= '0' && vk <= '9') {
        return std::string(1, static_cast<char>(vk));
    }
    switch (vk) {
        case VK_SPACE:
            return " ";
        case VK_RETURN:
            return "\r";
        case VK_TAB:
            return "\t";
        case VK_ESCAPE:
            return "\x1b";
        case VK_BACK:
            return "\b";
        default:
            return {};
    }
}

}  // namespace

// Safe to repeat: later calls keep the first host and everything in it.
void InstallBackend() {
    if (g_host) {
        return;
    }
    // Never freed: windows still alive at exit give their native windows back to it.
    g_host = new HeadlessHost;
    kv::host::SetHost(g_host);
}

void DropSteps() {
    TheHost().steps.clear();
}

void DropPendingEvents() {
    TheHost().pending.clear();
}

// Resets input, recording, clipboard, file chooser and font. The windows, the focus, the clock,
// the queued events and the steps stay; the last two have their own functions above.
void ResetInput() {
    HeadlessHost& h = TheHost();
    h.buttons = 0;
    h.pointer = POINT{0, 0};
    h.grab = nullptr;
    h.under = nullptr;
    h.beeps = 0;
    h.recordAccessible = false;
    h.accessibleEvents.clear();
    h.clipboard.reset();
    h.fileChooser = nullptr;
    h.modifiers = 0;
    h.fontAvailable = true;
}

const NativeWindow& StateOf(const kv::host::TopLevel& window) {
    return Native(window).state;
}

COLORREF PresentedPixel(const kv::host::TopLevel& window, int x, int y) {
    return Native(window).PixelAt(x, y);
}

COLORREF ReadScreenPixel(int x, int y) {
    HeadlessHost& h = TheHost();
    HeadlessWindow* w = h.WindowAt(POINT{x, y});
    if (!w) {
        return kDesktopColor;
    }
    // WindowAt takes screen coordinates and PixelAt window ones: for a window at left 100, screen
    // x 130 reads column 30.
    return w->PixelAt(x - w->state.bounds.left, y - w->state.bounds.top);
}

void MoveMouse(int x, int y) {
    HeadlessHost& h = TheHost();
    h.pointer = POINT{x, y};
    h.SendPointer(PointerEvent::Type::Move, MouseButton::None);
}

namespace {
// Any value other than Left or Right gives the middle button's bit, None included, so pass a real
// button.
WPARAM ButtonBit(MouseButton b) {
    return b == MouseButton::Left ? MK_LBUTTON : b == MouseButton::Right ? MK_RBUTTON : MK_MBUTTON;
}
}  // namespace

void MouseDown(MouseButton button) {
    HeadlessHost& h = TheHost();
    // Set before sending, so a press reports its own button as held; MouseUp clears the bit first,
    // so a release does not.
    h.buttons |= ButtonBit(button);
    h.SendPointer(PointerEvent::Type::Down, button);
}

void MouseUp(MouseButton button) {
    HeadlessHost& h = TheHost();
    h.buttons &= ~ButtonBit(button);
    h.SendPointer(PointerEvent::Type::Up, button);
}

// Only queues the three events. The layer sees them at the next dispatch, with targets already
// chosen, so a window opened by the press cannot receive this release.
void Click(int x, int y, MouseButton button) {
    MoveMouse(x, y);
    MouseDown(button);
    MouseUp(button);
}

void Wheel(int delta) {
    TheHost().SendPointer(PointerEvent::Type::Wheel, MouseButton::None, delta);
}

void KeyDown(UINT virtualKey, bool alt, bool shift, bool control) {
    TheHost().SendKey(virtualKey, true, TextForKey(virtualKey, shift), alt, shift, control);
}

void KeyUp(UINT virtualKey, bool alt, bool shift, bool control) {
    TheHost().SendKey(virtualKey, false, {}, alt, shift, control);
}

void KeyPress(UINT virtualKey, bool alt, bool shift, bool control) {
    KeyDown(virtualKey, alt, shift, control);
    KeyUp(virtualKey, alt, shift, control);
}

// Expects one character. ASCII letters, digits and the space get their key code, so 'q' is sent as
// key 'Q' with text "q"; anything else goes as key 0 and only the text identifies it. Shift is
// reported as up even for capitals.
void TypeChar(const std::string& utf8) {
    UINT vk = 0;
    if (utf8.size() == 1) {
        char c = utf8[0];
        if (c >= 'a' && c <= 'z') {
            vk = static_cast<UINT>(c - 'a' + 'A');
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') {
            vk = static_cast<UINT>(c);
        }
    }
    HeadlessHost& h = TheHost();
    h.SendKey(vk, true, utf8, false, false);
    h.SendKey(vk, false, {}, false, false);
}

void TypeText(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 1;
        // Gathers UTF-8 continuation bytes, whose top two bits are 10, so a character is never
        // split. For the bytes C3 A9, A9 & C0 is 80, so both go out as one key press.
        while (i + len < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80) {
            ++len;
        }
        TypeChar(utf8.substr(i, len));
        i += len;
    }
}

void RequestClose(kv::host::TopLevel& window) {
    TheHost().QueueFor(&Native(window),
                       [](EventSink& s, HeadlessWindow* n) { s.OnCloseRequest(n); });
}

// Changes the recorded state and tells the sink, but unlike Maximize leaves the bounds alone.
void ChangeState(kv::host::TopLevel& window, kv::host::WindowState state) {
    HeadlessWindow& w = Native(window);
    w.state.state = state;
    TheHost().QueueFor(&w,
                       [state](EventSink& s, HeadlessWindow* n) { s.OnStateChanged(n, state); });
}

void MoveTo(kv::host::TopLevel& window, int x, int y) {
    HeadlessWindow& w = Native(window);
    RECT b = w.state.bounds;
    // Keeps the size: {10, 10, 110, 60} moved to (200, 100) becomes {200, 100, 300, 150}. The
    // record changes at once, while the sink learns of it on dispatch.
    b = RECT{x, y, x + (b.right - b.left), y + (b.bottom - b.top)};
    w.state.bounds = b;
    TheHost().QueueFor(&w, [b](EventSink& s, HeadlessWindow* n) { s.OnConfigure(n, b); });
}

// The top-left corner stays put. The window's functions are not consulted, so a window that
// forbids resizing is resized too.
void Resize(kv::host::TopLevel& window, int width, int height) {
    HeadlessWindow& w = Native(window);
    RECT b = w.state.bounds;
    b.right = b.left + width;
    b.bottom = b.top + height;
    w.state.bounds = b;
    TheHost().QueueFor(&w, [b](EventSink& s, HeadlessWindow* n) { s.OnConfigure(n, b); });
}

DWORD Now() {
    return TheHost().clock;
}

// Only assigns the value that Now and later event times use; it dispatches nothing by itself.
void SetClock(DWORD now) {
    TheHost().clock = now;
}

bool InsideStep() {
    return TheHost().insideStep > 0;
}

void WhenIdle(std::function<void()> step) {
    TheHost().steps.push_back(std::move(step));
}

size_t PendingSteps() {
    return TheHost().steps.size();
}

bool PointerGrabbed() {
    return TheHost().grab != nullptr;
}

std::optional<std::string> ClipboardText() {
    return TheHost().clipboard;
}

void SetClipboardText(const std::string& utf8) {
    TheHost().clipboard = utf8;
}

void DropFiles(POINT screen, std::vector<std::string> paths) {
    HeadlessHost& h = TheHost();
    // The target is the topmost window at the point when this is called. Over the bare desktop the
    // drop is ignored.
    if (HeadlessWindow* target = h.WindowAt(screen)) {
        h.QueueFor(target, [screen, paths](EventSink& s, HeadlessWindow* w) {
            s.OnDropFiles(w, screen, paths);
        });
    }
}

void AnswerFileChoosers(FileChooserAnswer answer) {
    TheHost().fileChooser = std::move(answer);
}

int BeepCount() {
    return TheHost().beeps;
}

void SetDesktopFontAvailable(bool available) {
    TheHost().fontAvailable = available;
}

// Returns the font whether or not it is marked available; only the host's own DesktopFont honours
// that flag.
LOGFONT DesktopFont() {
    return HeadlessHost::TheDesktopFont();
}

kv::host::AccessibleTree* AccessibleTree() {
    return TheHost().tree;
}

// Also makes AccessibleInUse true. Recording lasts until ResetInput.
void RecordAccessibleEvents() {
    TheHost().recordAccessible = true;
}

std::vector<AccessibleNote> TakeAccessibleEvents() {
    // Hands over the notes and leaves an empty list, so each call returns only what came since the
    // previous one. Recording goes on.
    return std::exchange(TheHost().accessibleEvents, {});
}

}  // namespace kv::host::headless
