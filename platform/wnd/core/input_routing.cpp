// Input routing: raw pointer and key events from the host become mouse and
// keyboard messages when they are taken from the queue, going to the window
// under the pointer, the one holding the capture, or the focus. Also the
// capture itself, the cursor, the key state and mouse-leave tracking.
#include <algorithm>
#include <cstdlib>

#include "platform/draw/gdi.h"
#include "platform/wnd/core/keyboard_move.h"
#include "platform/wnd/core/state.h"
#include "platform/wnd/menu/menu_window.h"

namespace kv::wnd {

namespace {

// Both limits are inclusive: a second press after exactly 500 ms and 2 pixels away on either axis
// still makes a double click.
constexpr DWORD kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 2;

// A window counts as disabled for input when it or any window up its parent chain is disabled.
bool IsDisabledPath(Window* w) {
    for (; w; w = w->parent) {
        if (w->style & WS_DISABLED) {
            return true;
        }
    }
    return false;
}

bool Excluded(Window* w, const std::vector<Window*>& excluded) {
    for (Window* e : excluded) {
        if (e == w) {
            return true;
        }
    }
    return false;
}

// Right and bottom edges are outside: a window at x 10 and 100 wide covers 10 to 109. A region
// narrows this further and is given relative to the window's corner, hence the subtraction.
bool InShape(Window* w, POINT screen) {
    POINT o = WindowOriginOnScreen(w);
    RECT r{o.x, o.y, o.x + Width(w->rect), o.y + Height(w->rect)};
    if (!PtInRect(&r, screen)) {
        return false;
    }
    return !w->region || PtInRegion(w->region, screen.x - o.x, screen.y - o.y);
}

// A hidden, missed or excluded window rules out its whole subtree. Disabled windows are still
// found, so callers must check for them.
Window* Deepest(Window* w, POINT screen, const std::vector<Window*>& excluded) {
    if (!(w->style & WS_VISIBLE) || !InShape(w, screen) || Excluded(w, excluded)) {
        return nullptr;
    }
    POINT c = ClientOriginOnScreen(w);
    RECT client{c.x, c.y, c.x + Width(w->client), c.y + Height(w->client)};
    if (PtInRect(&client, screen)) {
        // Children are tried just for points in the client area, so one reaching over the parent's
        // frame is not hit there. The first match wins, which makes the order of the list decide
        // between overlapping siblings.
        for (Window* child : w->children) {
            if (Window* hit = Deepest(child, screen, excluded)) {
                return hit;
            }
        }
    }
    return w;
}

// Buttons change on Down and Up events, but Shift and Control are taken from every pointer event,
// so a key release that never came as a key event is put right by the next mouse move.
void UpdateMouseKeys(const kv::host::PointerEvent& ev) {
    State& s = S();
    int vk = ev.button == kv::host::MouseButton::Left     ? VK_LBUTTON
             : ev.button == kv::host::MouseButton::Right  ? VK_RBUTTON
             : ev.button == kv::host::MouseButton::Middle ? VK_MBUTTON
                                                          : 0;
    if (vk && ev.type == kv::host::PointerEvent::Type::Down) {
        s.keys[static_cast<size_t>(vk)] |= 0x80;
    } else if (vk && ev.type == kv::host::PointerEvent::Type::Up) {
        // Just the held bit is cleared; the toggle bit 0x01 that GetKeyState reports must survive.
        s.keys[static_cast<size_t>(vk)] &= static_cast<BYTE>(~0x80);
    }
    auto setKey = [&](UINT key, bool down) {
        if (down) {
            s.keys[key] |= 0x80;
        } else {
            s.keys[key] &= static_cast<BYTE>(~0x80);
        }
    };
    setKey(VK_SHIFT, (ev.keys & MK_SHIFT) != 0);
    setKey(VK_CONTROL, (ev.keys & MK_CONTROL) != 0);
}

// Reads the key table, so UpdateMouseKeys must have run for the event first. A left press then
// carries MK_LBUTTON and its release does not.
WPARAM MouseKeys() {
    State& s = S();
    WPARAM k = 0;
    if (s.keys[VK_LBUTTON] & 0x80) {
        k |= MK_LBUTTON;
    }
    if (s.keys[VK_RBUTTON] & 0x80) {
        k |= MK_RBUTTON;
    }
    if (s.keys[VK_MBUTTON] & 0x80) {
        k |= MK_MBUTTON;
    }
    if (s.keys[VK_SHIFT] & 0x80) {
        k |= MK_SHIFT;
    }
    if (s.keys[VK_CONTROL] & 0x80) {
        k |= MK_CONTROL;
    }
    return k;
}

void EndLeaveTracking(HWND newTarget) {
    State& s = S();
    if (s.trackLeave && s.trackLeave != newTarget) {
        HWND h = s.trackLeave;
        // The request is cleared before the message is posted: it serves once, and the window must
        // call TrackMouseEvent again to hear of the next leave.
        s.trackLeave = nullptr;
        PostMessage(h, WM_MOUSELEAVE, 0, 0);
    }
}

UINT ButtonMessage(kv::host::MouseButton b, bool down, bool client) {
    using B = kv::host::MouseButton;
    if (client) {
        if (b == B::Left) {
            return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        }
        if (b == B::Right) {
            return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        }
        // In the client area any button that is neither left nor right counts as the middle one.
        return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
    if (b == B::Left) {
        return down ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP;
    }
    if (b == B::Right) {
        return down ? WM_NCRBUTTONDOWN : WM_NCRBUTTONUP;
    }
    // Zero means there is no message for this button outside the client area, and RoutePointer
    // then drops the event.
    return 0;
}

// With Control held a letter types its control character (Ctrl+A is 0x01,
// Ctrl+C 0x03, ...), which edit controls act on; other keys type nothing.
std::string ControlCharacter(const std::string& text) {
    if (text.size() == 1) {
        const char c = text[0];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            // The low five bits are the same for both cases: 'c' is 0x63 and 'C' is 0x43, and both
            // give 0x03. Text of more than one byte, such as an accented letter in UTF-8, types
            // nothing.
            return std::string(1, static_cast<char>(c & 0x1F));
        }
    }
    return {};
}

// The wheel turns for the window under the pointer, as on today's desktops;
// the default window procedure hands it on up the parents, and when none of
// them takes it the focus window gets it, as it would with the pointer
// elsewhere. While a window holds the capture, and over a disabled window,
// it goes to the focus.
void RouteWheel(const RawInput& raw) {
    State& s = S();
    const kv::host::PointerEvent& ev = raw.pointer;
    // An open menu or a keyboard move swallows the wheel, so nothing scrolls beneath it.
    if (TrackedMenuWindow() || KeyboardMoveWindow() || ev.wheelDelta == 0) {
        return;
    }
    // Without a focus window the active one stands in. If its path is disabled there is no
    // fallback at all.
    Window* focus = FromHandle(s.focus);
    if (!focus) {
        focus = FromHandle(s.active);
    }
    if (focus && IsDisabledPath(focus)) {
        focus = nullptr;
    }
    Window* under = nullptr;
    if (!s.capture) {
        if (Window* top = WindowForNative(raw.window)) {
            under = Deepest(top, ev.screen, {});
        }
        if (under && IsDisabledPath(under)) {
            under = nullptr;
        }
    }
    Window* target = under ? under : focus;
    if (!target) {
        return;
    }
    // The delta travels in 16 bits: 40000 would wrap to -25536 and turn the wheel the other way,
    // so it is held at 32767.
    const int delta = std::clamp(ev.wheelDelta, -32768, 32767);
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(delta));
    QueuedMessage& wheel =
        s.routedInput.Push(target->hwnd, WM_MOUSEWHEEL, wParam,
                           MAKEPOINTLPARAM(ev.screen.x, ev.screen.y), ev.screen, ev.time);
    // The focus as the taker of last resort, unless the wheel passes it on the way up.
    if (under && focus && !IsDescendant(focus, under)) {
        wheel.wheelFallback = focus->hwnd;
    }
}

// Turns one pointer event into at most one queued mouse message. Hit test, cursor and activation
// messages are sent on the way, and as their handlers may destroy the target, it is checked again
// after them.
void RoutePointer(const RawInput& raw) {
    State& s = S();
    const kv::host::PointerEvent& ev = raw.pointer;
    using T = kv::host::PointerEvent::Type;
    // Position and keys are stored first, so they stay right even when the event is dropped
    // further down.
    s.cursor = ev.screen;
    UpdateMouseKeys(ev);
    if (ev.type == T::Wheel) {
        RouteWheel(raw);
        return;
    }
    POINT pt = ev.screen;

    // A capturing window skips the hit test: hit stays HTCLIENT, so it gets client messages even
    // with the pointer over its frame or outside it.
    Window* target = FromHandle(s.capture);
    LRESULT hit = HTCLIENT;
    if (!target) {
        if (ev.type == T::Leave) {
            EndLeaveTracking(nullptr);
            s.lastPointerTarget = nullptr;
            return;
        }
        Window* top = WindowForNative(raw.window);
        std::vector<Window*> excluded;
        // A window that answers HTTRANSPARENT is excluded and the search runs again, which finds a
        // sibling below it or its parent. Each round excludes one more window, so the loop ends.
        for (;;) {
            target = top ? Deepest(top, pt, excluded) : FromHandle(WindowFromPoint(pt));
            if (!target) {
                break;
            }
            if (IsDisabledPath(target)) {
                // Disabled windows take no mouse input; the click is lost.
                EndLeaveTracking(nullptr);
                return;
            }
            hit = Send(target, WM_NCHITTEST, 0, MAKEPOINTLPARAM(pt.x, pt.y));
            if (!target->alive) {
                return;
            }
            if (hit != HTTRANSPARENT) {
                break;
            }
            excluded.push_back(target);
            // WindowFromPoint takes no list of exclusions and would find the same window again, so
            // without a known top-level window one try is all.
            if (!top) {
                target = nullptr;
                break;
            }
        }
        if (!target) {
            EndLeaveTracking(nullptr);
            return;
        }
    }
    // Leaving the native window means nothing while the pointer is captured.
    if (ev.type == T::Leave) {
        return;
    }
    // The old window's WM_MOUSELEAVE is posted before the new target's message is queued.
    // lastPointerTarget must be set before WM_SETCURSOR is sent, as SetCursorShape uses it to find
    // the native window to change.
    EndLeaveTracking(target->hwnd);
    s.lastPointerTarget = target->hwnd;

    bool down = ev.type == T::Down;
    bool client = hit == HTCLIENT;
    UINT msg = ev.type == T::Move ? (client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE)
                                  : ButtonMessage(ev.button, down, client);
    if (!msg) {
        return;
    }
    // During a capture the holder decides on the cursor itself.
    if (!s.capture) {
        Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target->hwnd),
             MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msg)));
        if (!target->alive) {
            return;
        }
    }
    if (down) {
        Window* tl = TopLevelOf(target);
        // Activation is settled before the press is queued, so the window is normally active by
        // the time it sees the click.
        if (tl->top && tl->top->kind == kv::host::WindowKind::Normal && s.active != tl->hwnd) {
            LRESULT ma = Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(tl->hwnd),
                              MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msg)));
            if (ma != MA_NOACTIVATE && ma != MA_NOACTIVATEANDEAT) {
                ActivateTopLevel(tl, WA_CLICKACTIVE, true);
            }
            // The two "eat" answers drop the press itself, whereas MA_NOACTIVATE still delivers it
            // to a window that stays inactive.
            if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT || !target->alive) {
                return;
            }
        }
        // A double click needs the class style, the same window, the same button, and a second
        // press close in time and place.
        if (client && (target->cls->style & CS_DBLCLKS) && s.lastDownWindow == target->hwnd &&
            s.lastDownMessage == msg && ev.time - s.lastDownTime <= kDoubleClickMs &&
            std::abs(pt.x - s.lastDownPoint.x) <= kDoubleClickSlop &&
            std::abs(pt.y - s.lastDownPoint.y) <= kDoubleClickSlop) {
            // Forgetting the first press makes a third quick click a plain press again and not
            // another double click.
            s.lastDownWindow = nullptr;
            // The step from press to double click is 2 for every button: WM_RBUTTONDOWN 0x0204
            // becomes 0x0206, and WM_MBUTTONDOWN 0x0207 becomes 0x0209.
            msg += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        } else {
            s.lastDownWindow = target->hwnd;
            s.lastDownMessage = msg;
            s.lastDownTime = ev.time;
            s.lastDownPoint = pt;
        }
    }
    WPARAM wParam;
    LPARAM lParam;
    if (client) {
        // Client messages carry client coordinates, which can be negative during a capture. Frame
        // messages carry the hit code and screen coordinates instead.
        POINT c = ClientOriginOnScreen(target);
        wParam = MouseKeys();
        lParam = MAKEPOINTLPARAM(pt.x - c.x, pt.y - c.y);
    } else {
        wParam = static_cast<WPARAM>(hit);
        lParam = MAKEPOINTLPARAM(pt.x, pt.y);
    }
    s.routedInput.Push(target->hwnd, msg, wParam, lParam, pt, ev.time);
}

// Stands in for text the host left out when Alt is held: Alt+F gives "f", which WM_SYSCHAR
// handling can match. Letter and digit key codes equal their ASCII capitals and digits.
std::string CharForSysKey(UINT vk) {
    if (vk == VK_SPACE) {
        return " ";
    }
    if (vk >= 'A' && vk <= 'Z') {
        return std::string(1, static_cast<char>(vk - 'A' + 'a'));
    }
    if (vk >= '0' && vk <= '9') {
        return std::string(1, static_cast<char>(vk));
    }
    return {};
}

void RouteKey(const RawInput& raw) {
    State& s = S();
    const kv::host::KeyEvent& ev = raw.key;
    auto setKey = [&](UINT key, bool isDown) {
        // The key table is used for codes below 256; larger ones are ignored.
        if (key >= 256) {
            return;
        }
        if (isDown) {
            s.keys[key] |= 0x80;
        } else {
            s.keys[key] &= static_cast<BYTE>(~0x80);
        }
    };
    // The modifiers come first and the key itself last, so for a press of Shift the event's own
    // direction outweighs its shift flag.
    setKey(VK_MENU, ev.alt);
    setKey(VK_SHIFT, ev.shift);
    setKey(VK_CONTROL, ev.control);
    // Must run before the key is marked as held: auto-repeat arrives with 0x80 already set, and
    // flipping on each repeat would leave Caps Lock in a random state.
    if (ev.down && ev.virtualKey < 256 && !(s.keys[ev.virtualKey] & 0x80)) {
        s.keys[ev.virtualKey] ^= 0x01;  // toggle state
    }
    setKey(ev.virtualKey, ev.down);

    // An open menu, and a window moved by keyboard, take every key, as their
    // loops read them whatever window they name: the focus may sit on a
    // window that takes no keys (one disabled, or none at all) and Escape
    // must still end the loop.
    Window* target = FromHandle(TrackedMenuWindow());
    if (!target) {
        target = FromHandle(KeyboardMoveWindow());
    }
    if (!target) {
        target = FromHandle(s.focus);
    }
    if (!target) {
        target = FromHandle(s.active);
    }
    if (!target || IsDisabledPath(target)) {
        return;
    }
    // Alt with Control is not a system key, as AltGr is reported that way on many keyboards and
    // types ordinary characters.
    bool sys = (ev.alt && !ev.control) || ev.virtualKey == VK_F10 || ev.virtualKey == VK_MENU;
    UINT msg = ev.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // The low bits are the repeat count, here 1.
    LPARAM lParam = 1;
    if (ev.alt) {
        lParam |= KF_ALTDOWN_LPARAM;
    }
    if (!ev.down) {
        // Bits 30 and 31 say that the key was down before and is now being released.
        lParam |= static_cast<LPARAM>(0xC0000000u);
    }
    std::string text;
    if (ev.down) {
        text = ev.text;
        if (sys && text.empty()) {
            text = CharForSysKey(ev.virtualKey);
        }
        // Text typed with Control and Alt together is kept as it is, for AltGr characters.
        if (ev.control && !ev.alt) {
            text = ControlCharacter(text);
        }
    }
    // The text travels with the key message, since a character cannot be worked out from the key
    // code alone. A release carries none.
    s.routedInput.Push(target->hwnd, msg, ev.virtualKey, lParam, s.cursor, ev.time,
                       std::move(text));
}

// A null cursor gives the default shape. A cursor with pixels of its own is used as an image; the
// rest map by system id, with the arrow for unknown ids.
kv::host::CursorShape ShapeFor(HCURSOR cursor) {
    using C = kv::host::StandardCursor;
    kv::host::CursorShape shape;
    // Windows live on the main thread only. Not thread_local: registering a
    // thread-local destructor takes the loader's lock, and the first cursor
    // change would then wait for a library that another thread is loading.
    static kv::host::Image image;
    if (!cursor) {
        return shape;
    }
    if (const kv::draw::IconPixels* px = kv::draw::IconImage(cursor)) {
        image.width = px->width;
        image.height = px->height;
        image.pixels = px->argb;
        // The shape points at the one static image, so it holds good until the next call with an
        // image cursor and must be used before then.
        shape.image = &image;
        shape.hotSpot = kv::draw::CursorHotSpot(cursor);
        return shape;
    }
    switch (kv::draw::SystemImageId(cursor)) {
        case OCR_IBEAM:
            shape.standard = C::IBeam;
            break;
        case OCR_WAIT:
            shape.standard = C::Wait;
            break;
        case OCR_CROSS:
            shape.standard = C::Cross;
            break;
        case OCR_SIZENWSE:
            shape.standard = C::SizeNWSE;
            break;
        case OCR_SIZENESW:
            shape.standard = C::SizeNESW;
            break;
        case OCR_SIZEWE:
            shape.standard = C::SizeWE;
            break;
        case OCR_SIZENS:
            shape.standard = C::SizeNS;
            break;
        case OCR_SIZEALL:
            shape.standard = C::SizeAll;
            break;
        case OCR_NO:
            shape.standard = C::No;
            break;
        case OCR_HAND:
            shape.standard = C::Hand;
            break;
        default:
            shape.standard = C::Arrow;
            break;
    }
    return shape;
}

}  // namespace

// Nothing is routed here; the target is chosen when RouteNextInput takes the event, by the focus
// and capture of that moment.
void EnqueueRawInput(RawInput input) {
    S().rawInput.push_back(std::move(input));
}

bool RouteNextInput() {
    State& s = S();
    if (s.rawInput.empty()) {
        return false;
    }
    RawInput raw = std::move(s.rawInput.front());
    // The entry leaves the queue before it is routed, as a handler may run a message loop of its
    // own and come back here; the same event would then be routed twice.
    s.rawInput.pop_front();
    if (raw.kind == RawInput::Kind::Pointer) {
        RoutePointer(raw);
    } else if (raw.kind == RawInput::Kind::Key) {
        RouteKey(raw);
    } else if (raw.action) {
        // An action waits in the same queue, so it runs in order with the input around it.
        raw.action();
    }
    // True means an entry was used up, not that a message was queued.
    return true;
}

Window* WindowAtScreenPoint(Window* top, POINT screen) {
    return top ? Deepest(top, screen, {}) : nullptr;
}

void ReleaseCaptureTo(HWND gainer) {
    State& s = S();
    HWND old = s.capture;
    if (!old || old == gainer) {
        return;
    }
    // Cleared before the window is told, so a handler that calls ReleaseCapture again finds
    // nothing to release and does not recurse.
    s.capture = nullptr;
    if (kv::host::Host* h = Host()) {
        h->UngrabPointer();
    }
    if (Window* o = FromHandle(old)) {
        Send(o, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(gainer));
    }
}

// The shape is remembered even when no window is under the pointer; the host is told just when
// there is a native window to set it on.
void SetCursorShape(HCURSOR cursor) {
    State& s = S();
    s.cursorShape = cursor;
    Window* over = FromHandle(s.capture);
    if (!over) {
        over = FromHandle(s.lastPointerTarget);
    }
    Window* top = over ? TopLevelOf(over) : nullptr;
    if (top && top->top && top->top->native) {
        top->top->native->SetCursor(ShapeFor(cursor));
    }
}

}  // namespace kv::wnd

using namespace kv::wnd;

HWND SetCapture(HWND hwnd) {
    State& s = S();
    Window* w = FromHandle(hwnd);
    HWND old = s.capture;
    // Null or an unknown handle does not release the capture; the present holder is returned and
    // kept.
    if (!w || old == hwnd) {
        return old;
    }
    s.capture = hwnd;
    Window* top = TopLevelOf(w);
    if (kv::host::Host* h = Host(); h && top->top && top->top->native) {
        // The host's grab is on the top-level native window, as a child has none of its own to
        // name here.
        h->GrabPointer(*top->top->native);
    }
    if (Window* o = FromHandle(old)) {
        Send(o, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    }
    return old;
}

BOOL ReleaseCapture() {
    ReleaseCaptureTo(nullptr);
    return TRUE;
}

HWND GetCapture() {
    return S().capture;
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point) {
        return FALSE;
    }
    // Asks the host for a fresh position; without a host the place of the last routed pointer
    // event is given.
    if (kv::host::Host* h = Host()) {
        S().cursor = h->PointerPosition();
    }
    *point = S().cursor;
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = S().cursorShape;
    // WM_SETCURSOR comes with each routed mouse move, so an unchanged cursor is not sent to the
    // host again.
    if (old != cursor) {
        SetCursorShape(cursor);
    }
    return old;
}

HCURSOR GetCursor() {
    return S().cursorShape;
}

SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) {
        return 0;
    }
    BYTE k = S().keys[static_cast<size_t>(virtualKey)];
    // Held puts 0x8000 in a SHORT and so makes it negative; toggled is bit 0. Caps Lock on but not
    // held gives 1. The state is that of the events routed so far.
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme) {
    if (!tme) {
        return FALSE;
    }
    State& s = S();
    if (tme->dwFlags & TME_CANCEL) {
        // A window can cancel its own request but not one that another window has made since.
        if ((tme->dwFlags & TME_LEAVE) && s.trackLeave == tme->hwndTrack) {
            s.trackLeave = nullptr;
        }
        return TRUE;
    }
    if (tme->dwFlags & TME_LEAVE) {
        if (!FromHandle(tme->hwndTrack)) {
            return FALSE;
        }
        // The pointer is already elsewhere, so no later move could trigger the message; it is
        // posted at once and nothing is tracked.
        if (s.lastPointerTarget != tme->hwndTrack) {
            PostMessage(tme->hwndTrack, WM_MOUSELEAVE, 0, 0);
            return TRUE;
        }
        // There is one request at a time, and a new one replaces the last.
        s.trackLeave = tme->hwndTrack;
    }
    return TRUE;
}
