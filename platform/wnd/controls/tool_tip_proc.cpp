// "tooltips_class32": the tooltip control. Its owner relays mouse messages to
// it; after the pointer rests on a tool for the initial delay it shows the
// tool's text in a small popup near the pointer, until the pointer leaves the
// tool, a button is pressed or the auto-pop delay runs out.
#include <optional>
#include <string>
#include <vector>

#include "platform/wnd/controls/control_procs.h"
#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/per_window.h"
#include "platform/wnd/controls/tool_tip_delays.h"
#include "platform/wnd/controls/tool_tip_tools.h"

namespace kv::wnd::controls {
namespace {

// The show timer runs while a tool is pending; the other two run while a tip is shown. Pop stops
// all three.
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kAutoPopTimer = 2;
constexpr UINT_PTR kLeaveTimer = 3;
// Leaving is polled, because the pointer can move to a window whose messages are not relayed here.
constexpr UINT kLeaveCheckMs = 100;
// WM_NCCALCSIZE takes this border from the client area and TipSize adds it to the window, so both
// must use the same value.
constexpr int kFrame = 1;
constexpr int kPaddingX = 3;
constexpr int kPaddingY = 2;
constexpr int kBelowPointer = 20;  // about a cursor's height

// Identifies a tool by both values together: the same id under another window is another tool.
struct ToolKey {
    HWND window = nullptr;
    UINT_PTR id = 0;
    bool operator==(const ToolKey&) const = default;
};

// The text is a copy. With TTF_IDISHWND in flags, rect is not used for hit testing.
struct Tool {
    ToolKey key;
    UINT flags = 0;
    RECT rect{};
    std::string text;
    bool textCallback = false;
};

// A tool under the pointer goes from pending to shown, and to resting once its tip times out. The
// three states hold keys rather than pointers into tools, because adding or deleting a tool can
// move the elements.
struct ToolTip {
    std::vector<Tool> tools;
    ToolTipDelays delays;
    bool active = true;
    std::optional<ToolKey> pending;  // waiting for its delay
    std::optional<ToolKey> shown;
    std::optional<ToolKey> resting;  // popped or clicked: quiet until the pointer leaves it
    HFONT font = nullptr;
};

PerWindow<ToolTip> g_tips;

// The pointer is good only until the tools vector is next changed.
Tool* FindTool(ToolTip& tt, const ToolKey& key) {
    for (Tool& tool : tt.tools) {
        if (tool.key == key) {
            return &tool;
        }
    }
    return nullptr;
}

HWND TargetOf(const Tool& tool) {
    return (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.key.id) : tool.key.window;
}

// A window tool's client area is read afresh on each call, so the tool follows a resized window.
RECT HitRectOf(const Tool& tool) {
    RECT rc = tool.rect;
    if (tool.flags & TTF_IDISHWND) {
        GetClientRect(TargetOf(tool), &rc);
    }
    return rc;
}

// Relies on the message numbers being contiguous: moves and buttons in the client area, then the
// same for the non-client area. The wheel lies outside both ranges.
bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONDBLCLK);
}

bool IsNonClient(UINT message) {
    return message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONDBLCLK;
}

bool IsMove(UINT message) {
    return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
}

// Finds the tool a relayed message belongs to. Only tools whose target received the message count,
// and where rectangles overlap the one added first wins.
std::optional<ToolKey> ToolUnder(const ToolTip& tt, const MSG& msg) {
    for (const Tool& tool : tt.tools) {
        HWND target = TargetOf(tool);
        if (target == nullptr || target != msg.hwnd) {
            continue;
        }
        POINT pt = MousePoint(msg.lParam);
        if (IsNonClient(msg.message)) {
            // Non-client messages carry screen coordinates, while the tool's rectangle is in
            // client coordinates.
            ScreenToClient(target, &pt);
        }
        RECT rc = HitRectOf(tool);
        if (PtInRect(&rc, pt)) {
            return tool.key;
        }
    }
    return std::nullopt;
}

// Asks for the real cursor position, since a timer has no mouse message to go by. A tool that was
// deleted or whose window is gone counts as left.
bool PointerOver(ToolTip& tt, const ToolKey& key) {
    Tool* tool = FindTool(tt, key);
    if (tool == nullptr || !IsWindow(TargetOf(*tool))) {
        return false;
    }
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(TargetOf(*tool), &pt);
    RECT rc = HitRectOf(*tool);
    return PtInRect(&rc, pt) != FALSE;
}

// Ends both waiting and showing, and is harmless when neither is under way. It leaves resting
// alone; callers set that according to why the tip went away.
void Pop(HWND hwnd, ToolTip& tt) {
    KillTimer(hwnd, kShowTimer);
    KillTimer(hwnd, kAutoPopTimer);
    KillTimer(hwnd, kLeaveTimer);
    tt.pending.reset();
    if (tt.shown) {
        // Cleared before hiding, so that messages caused by the hiding find no tip shown.
        tt.shown.reset();
        ShowWindow(hwnd, SW_HIDE);
    }
}

void Wait(HWND hwnd, ToolTip& tt, const ToolKey& key, UINT delay) {
    tt.pending = key;
    // Setting a timer under the same id restarts it, so a new tool simply takes over the wait.
    SetTimer(hwnd, kShowTimer, delay, nullptr);
}

// Adds padding and frame on both sides: a text of 50 by 12 gives a window of 58 by 18.
SIZE TipSize(HWND hwnd, const ToolTip& tt, const std::string& text) {
    SIZE extent{0, 0};
    HDC dc = GetDC(hwnd);
    if (dc != nullptr) {
        HGDIOBJ old = SelectObject(dc, FontOrDefault(tt.font));
        GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(dc, old);
        ReleaseDC(hwnd, dc);
    }
    return SIZE{extent.cx + 2 * (kPaddingX + kFrame), extent.cy + 2 * (kPaddingY + kFrame)};
}

// Chooses a screen position below the pointer, or centred under the tool with TTF_CENTERTIP, and
// then brings it into the work area.
POINT TipPlace(const Tool& tool, SIZE size) {
    POINT pointer;
    GetCursorPos(&pointer);
    POINT at{pointer.x, pointer.y + kBelowPointer};
    if (tool.flags & TTF_CENTERTIP) {
        RECT rc = HitRectOf(tool);
        POINT corners[2] = {{rc.left, rc.top}, {rc.right, rc.bottom}};
        MapWindowPoints(TargetOf(tool), nullptr, corners, 2);
        at = POINT{(corners[0].x + corners[1].x - size.cx) / 2, corners[1].y};
    }
    const RECT area = WorkArea();
    if (at.x + size.cx > area.right) {
        at.x = area.right - size.cx;
    }
    if (at.y + size.cy > area.bottom) {
        // Moves the tip above the pointer rather than merely up, so it does not end up under the
        // cursor. With the area ending at 600, the pointer at 590 and a height of 18, the tip goes
        // to 570.
        at.y = pointer.y - size.cy - 2;
    }
    // The left and top limits come last, so a tip too large for the area still shows its
    // beginning.
    at.x = at.x < area.left ? area.left : at.x;
    at.y = at.y < area.top ? area.top : at.y;
    return at;
}

// Sizes, places and shows the tip for a tool. It also serves to refresh a tip already on screen,
// which starts the auto-pop time again.
void Show(HWND hwnd, ToolTip& tt, const ToolKey& key) {
    Tool* tool = FindTool(tt, key);
    if (tool == nullptr || tool->textCallback || tool->text.empty()) {
        return;
    }
    // The text goes into the window itself, because Paint reads it from there.
    SetWindowText(hwnd, tool->text.c_str());
    SIZE size = TipSize(hwnd, tt, tool->text);
    POINT at = TipPlace(*tool, size);
    tt.shown = key;
    // SWP_NOACTIVATE leaves the focus with the window the user is working in.
    SetWindowPos(hwnd, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(hwnd, nullptr, FALSE);
    SetTimer(hwnd, kAutoPopTimer, tt.delays.autoPop, nullptr);
    SetTimer(hwnd, kLeaveTimer, kLeaveCheckMs, nullptr);
}

// Drives the tip from relayed mouse messages. A button message silences the tool under it, a move
// off the tools clears everything, and a move onto a tool starts a wait unless that tool is
// already resting, shown or pending.
void Relay(HWND hwnd, ToolTip& tt, const MSG& msg) {
    if (!tt.active || !IsMouseMessage(msg.message)) {
        return;
    }
    std::optional<ToolKey> under = ToolUnder(tt, msg);
    if (!IsMove(msg.message)) {
        // A click puts the tip away; the tool stays quiet until the pointer leaves it.
        Pop(hwnd, tt);
        // A click outside the tools leaves this empty, so no tool is held quiet.
        tt.resting = under;
        return;
    }
    if (!under) {
        Pop(hwnd, tt);
        tt.resting.reset();
        return;
    }
    // Both are optionals, but under is known to hold a key here, so two empty values cannot match.
    if (tt.resting == under) {
        return;
    }
    tt.resting.reset();
    if (tt.shown) {
        if (tt.shown == under) {
            return;
        }
        Pop(hwnd, tt);
        // Going straight from a shown tip to another tool uses the reshow delay, by default 100 ms
        // instead of 500.
        Wait(hwnd, tt, *under, tt.delays.reshow);
        return;
    }
    // Moves within the pending tool do not restart the timer, so the delay counts from the first
    // move onto it.
    if (tt.pending != under) {
        Wait(hwnd, tt, *under, tt.delays.initial);
    }
}

void OnTimer(HWND hwnd, ToolTip& tt, UINT_PTR id) {
    switch (id) {
        case kShowTimer: {
            // Timers repeat until they are killed, and this one is meant to fire once.
            KillTimer(hwnd, kShowTimer);
            std::optional<ToolKey> key = tt.pending;
            tt.pending.reset();
            // The pointer may have left during the wait without a relayed message, so its position
            // is checked again.
            if (key && tt.active && PointerOver(tt, *key)) {
                Show(hwnd, tt, *key);
            }
            break;
        }
        case kAutoPopTimer: {
            // Pop clears shown, so the key is saved first. Making it the resting tool keeps the
            // next small move from bringing the tip straight back.
            std::optional<ToolKey> key = tt.shown;
            Pop(hwnd, tt);
            tt.resting = key;
            break;
        }
        case kLeaveTimer:
            if (tt.shown && !PointerOver(tt, *tt.shown)) {
                Pop(hwnd, tt);
                // The pointer has left, so coming back to a tool may show its tip again.
                tt.resting.reset();
            }
            break;
        default:
            break;
    }
}

Tool ToolFrom(const TOOLINFO& ti) {
    Tool tool;
    tool.key = ToolKey{ti.hwnd, ti.uId};
    tool.flags = ti.uFlags;
    tool.rect = ti.rect;
    // The callback marker is a special value and not a string, so it must be recognised before the
    // pointer is read as text.
    if (ti.lpszText == LPSTR_TEXTCALLBACK) {
        tool.textCallback = true;
    } else if (ti.lpszText != nullptr && IS_INTRESOURCE(ti.lpszText)) {
        char buffer[512] = {};
        auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(ti.lpszText));
        // At most 511 bytes of the string are kept. If it cannot be loaded the text stays empty,
        // and Show does nothing for such a tool.
        if (LoadString(ti.hinst, id, buffer, static_cast<int>(sizeof buffer)) > 0) {
            tool.text = buffer;
        }
    } else if (ti.lpszText != nullptr) {
        tool.text = ti.lpszText;
    }
    return tool;
}

// A tool with a known key is replaced in place, so keys stay unique and the search order is kept.
// Its visible tip is put away, since it may no longer match the new data.
void AddTool(HWND hwnd, ToolTip& tt, const TOOLINFO& ti) {
    Tool tool = ToolFrom(ti);
    if (Tool* existing = FindTool(tt, tool.key)) {
        if (tt.shown == tool.key) {
            Pop(hwnd, tt);
        }
        *existing = std::move(tool);
        return;
    }
    tt.tools.push_back(std::move(tool));
}

void DeleteTool(HWND hwnd, ToolTip& tt, const ToolKey& key) {
    // The states must not go on naming a tool that is about to be erased.
    if (tt.shown == key || tt.pending == key) {
        Pop(hwnd, tt);
    }
    if (tt.resting == key) {
        tt.resting.reset();
    }
    std::erase_if(tt.tools, [&](const Tool& tool) { return tool.key == key; });
}

void UpdateText(HWND hwnd, ToolTip& tt, const TOOLINFO& ti) {
    Tool* tool = FindTool(tt, ToolKey{ti.hwnd, ti.uId});
    if (tool == nullptr) {
        return;
    }
    Tool changed = ToolFrom(ti);
    // Only the text is taken over; the tool's flags and rectangle stay as they were.
    tool->text = std::move(changed.text);
    tool->textCallback = changed.textCallback;
    if (tt.shown == tool->key) {
        Show(hwnd, tt, tool->key);  // again, at the new text's size
    }
}

UINT DelayOf(const ToolTipDelays& delays, UINT which) {
    switch (which) {
        case TTDT_AUTOPOP:
            return delays.autoPop;
        case TTDT_RESHOW:
            return delays.reshow;
        // Any other selector, TTDT_INITIAL and TTDT_AUTOMATIC included, answers the initial delay.
        default:
            return delays.initial;
    }
}

void Paint(HWND hwnd, HDC dc, const ToolTip& tt) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    std::string text = WindowTextOf(hwnd);
    HGDIOBJ oldFont = SelectObject(dc, FontOrDefault(tt.font));
    // Keeps the text from painting its own background over the fill.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    if (StyleOf(hwnd) & TTS_NOPREFIX) {
        format |= DT_NOPREFIX;
    }
    DrawText(dc, text.c_str(), -1, &client, format);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

void PaintFrame(HWND hwnd) {
    HDC dc = GetWindowDC(hwnd);
    if (dc == nullptr) {
        return;
    }
    RECT frame;
    GetWindowRect(hwnd, &frame);
    // A window device context has its origin at the window's corner, so the screen rectangle is
    // shifted to start at 0, 0.
    OffsetRect(&frame, -frame.left, -frame.top);
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_INFOTEXT));
    ReleaseDC(hwnd, dc);
}

const TOOLINFO* ToolInfoArgument(LPARAM lParam) {
    return reinterpret_cast<const TOOLINFO*>(lParam);
}

}  // namespace

// Receives both the window messages and the TTM_ commands that change one tooltip's state.
// WM_NCDESTROY is handled before FindOrCreate, which would otherwise create the state anew after
// the erase.
LRESULT ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        g_tips.Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    std::shared_ptr<ToolTip> tt = g_tips.FindOrCreate(hwnd);
    switch (message) {
        case WM_NCCALCSIZE: {
            // With wParam set, lParam points to a structure whose first rectangle is the proposed
            // window; otherwise it points to a plain rectangle. Shrinking it leaves the border
            // that PaintFrame draws.
            RECT* rc = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                              : reinterpret_cast<RECT*>(lParam);
            if (rc != nullptr) {
                InflateRect(rc, -kFrame, -kFrame);
            }
            return 0;
        }
        case WM_NCPAINT:
            PaintFrame(hwnd);
            return 0;
        case WM_NCHITTEST:
            // Mouse input passes to the window of the same thread beneath, so the tip does not get
            // in the way of clicks.
            return HTTRANSPARENT;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_MOUSEMOVE:
            Pop(hwnd, *tt);  // the pointer reached the tip itself
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc != nullptr) {
                Paint(hwnd, dc, *tt);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_TIMER:
            OnTimer(hwnd, *tt, static_cast<UINT_PTR>(wParam));
            return 0;
        case WM_DESTROY:
            // The timers are stopped here, while the window still exists.
            Pop(hwnd, *tt);
            return 0;
        case WM_SETFONT:
            tt->font = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(tt->font);
        case TTM_ACTIVATE:
            tt->active = wParam != 0;
            if (!tt->active) {
                Pop(hwnd, *tt);
            }
            return 0;
        case TTM_SETDELAYTIME:
            // Reading the word as signed turns 0xFFFF into -1, which asks for the defaults. A
            // timer already running keeps its old time.
            tt->delays.Set(static_cast<UINT>(wParam),
                           static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))));
            return 0;
        case TTM_ADDTOOL:
            if (const TOOLINFO* ti = ToolInfoArgument(lParam)) {
                AddTool(hwnd, *tt, *ti);
                return TRUE;
            }
            return FALSE;
        case TTM_DELTOOL:
            if (const TOOLINFO* ti = ToolInfoArgument(lParam)) {
                DeleteTool(hwnd, *tt, ToolKey{ti->hwnd, ti->uId});
            }
            return 0;
        case TTM_NEWTOOLRECT:
            if (const TOOLINFO* ti = ToolInfoArgument(lParam)) {
                if (Tool* tool = FindTool(*tt, ToolKey{ti->hwnd, ti->uId})) {
                    // A visible tip is not moved; the new rectangle counts from the next hit test.
                    tool->rect = ti->rect;
                }
            }
            return 0;
        case TTM_UPDATETIPTEXT:
            if (const TOOLINFO* ti = ToolInfoArgument(lParam)) {
                UpdateText(hwnd, *tt, *ti);
            }
            return 0;
        case TTM_GETDELAYTIME:
            return static_cast<LRESULT>(DelayOf(tt->delays, static_cast<UINT>(wParam)));
        case TTM_GETTOOLCOUNT:
            return static_cast<LRESULT>(tt->tools.size());
        case TTM_RELAYEVENT:
            if (auto* msg = reinterpret_cast<const MSG*>(lParam)) {
                Relay(hwnd, *tt, *msg);
            }
            return 0;
        case TTM_POP:
            Pop(hwnd, *tt);
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::vector<ToolView> ToolsOf(HWND tooltip) {
    std::vector<ToolView> views;
    if (std::shared_ptr<ToolTip> tt = g_tips.Find(tooltip)) {
        for (const Tool& tool : tt->tools) {
            const bool whole = (tool.flags & TTF_IDISHWND) != 0;
            views.push_back({tool.key.window, tool.key.id, whole, tool.rect, tool.text});
        }
    }
    return views;
}

}  // namespace kv::wnd::controls
