#include "platform/wnd/controls/tooltip_filter.h"

#include <cstdlib>

#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/framework_base.h"

namespace kv::wnd::controls {
namespace {

struct CurrentTool {
    HWND asker = nullptr;  // the window whose OnToolHitTest answered
    INT_PTR hit = -1;
    HWND window = nullptr;
    UINT_PTR id = 0;
    UINT flags = 0;
};

struct ThreadToolTips {
    HWND tip = nullptr;
    CurrentTool tool;
    bool haveLast = false;
    MSG last{};
};

ThreadToolTips& State() {
    thread_local ThreadToolTips state;
    return state;
}

bool SameMessage(const MSG& a, const MSG& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam &&
           a.lParam == b.lParam && a.time == b.time && a.pt.x == b.pt.x && a.pt.y == b.pt.y;
}

bool IsClientMouse(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP;
}

bool IsNonClientMouse(UINT message) {
    return message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONDBLCLK;
}

bool PutsTipAway(UINT message) {
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_MOUSEWHEEL;
}

TOOLINFO ToolInfoOf(const CurrentTool& tool) {
    TOOLINFO ti;
    ti.hwnd = tool.window;
    ti.uId = tool.id;
    ti.uFlags = tool.flags;
    return ti;
}

// Unregisters the tool if the control still exists and clears the record in either case, so a
// second call sends nothing.
void DropTool(ThreadToolTips& s) {
    if (s.tool.hit != -1 && s.tip != nullptr && IsWindow(s.tip)) {
        TOOLINFO ti = ToolInfoOf(s.tool);
        SendMessage(s.tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
    }
    s.tool = CurrentTool{};
}

// A tip is reused only while its owner is the top-level window of forWindow. For another top-level
// window the old control is destroyed and a new one made, and the tool record is cleared because
// the new control knows no tools.
HWND EnsureTip(ThreadToolTips& s, HWND forWindow) {
    HWND owner = TopLevelOf(forWindow);
    if (s.tip != nullptr && IsWindow(s.tip) && GetWindow(s.tip, GW_OWNER) == owner) {
        return s.tip;
    }
    if (s.tip != nullptr && IsWindow(s.tip)) {
        DestroyWindow(s.tip);
    }
    s.tool = CurrentTool{};
    s.tip = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
    return s.tip;
}

// The text filled in by OnToolHitTest is released here with free; the callback marker and string
// resource ids are not heap pointers and must not reach it.
void FreeText(TOOLINFO& ti) {
    if (ti.lpszText != nullptr && ti.lpszText != LPSTR_TEXTCALLBACK &&
        !IS_INTRESOURCE(ti.lpszText)) {
        std::free(ti.lpszText);
    }
    ti.lpszText = nullptr;
}

// The relayed copy is addressed to the tool's window, with the point in its
// client coordinates, which is how the tooltip control matches tools.
MSG RelayedCopy(const MSG& msg, HWND target) {
    MSG copy = msg;
    if (target == nullptr || target == msg.hwnd) {
        return copy;
    }
    copy.hwnd = target;
    // Only client messages carry client coordinates; non-client ones hold a screen point, which
    // needs no mapping.
    if (IsClientMouse(msg.message)) {
        POINT pt = MousePoint(msg.lParam);
        MapWindowPoints(msg.hwnd, target, &pt, 1);
        copy.lParam = MAKEPOINTLPARAM(pt.x, pt.y);
    }
    return copy;
}

}  // namespace

void InstallFrameworkToolTips() {
    kv::wnd::ToolTipHooks hooks;
    hooks.enable = &EnableToolTipsFor;
    hooks.filter = &FilterToolTipMessage;
    hooks.windowDestroyed = &ToolTipWindowDestroyed;
    kv::wnd::SetToolTipHooks(hooks);
}

BOOL EnableToolTipsFor(CWnd* wnd, BOOL enable) {
    HWND hwnd = wnd != nullptr ? wnd->GetSafeHwnd() : nullptr;
    if (hwnd == nullptr) {
        return FALSE;
    }
    ThreadToolTips& s = State();
    if (!enable && s.tool.asker == hwnd) {
        DropTool(s);
    }
    return TRUE;
}

void ToolTipWindowDestroyed(CWnd* wnd) {
    HWND hwnd = wnd != nullptr ? wnd->GetSafeHwnd() : nullptr;
    ThreadToolTips& s = State();
    if (hwnd == nullptr) {
        return;
    }
    // The id is compared too, since a tool with TTF_IDISHWND stores a window handle there.
    if (s.tool.asker == hwnd || s.tool.window == hwnd ||
        reinterpret_cast<HWND>(s.tool.id) == hwnd) {
        DropTool(s);
    }
    if (s.tip == hwnd) {
        s.tip = nullptr;
        s.tool = CurrentTool{};
    }
}

HWND FrameworkToolTipWindow() {
    ThreadToolTips& s = State();
    return s.tip != nullptr && IsWindow(s.tip) ? s.tip : nullptr;
}

void FilterToolTipMessage(CWnd* wnd, MSG* msg) {
    if (msg == nullptr || wnd == nullptr) {
        return;
    }
    ThreadToolTips& s = State();
    // The walk can offer one message to several windows; the repeat is dropped so that a later
    // window does not replace the first one's tool.
    if (s.haveLast && SameMessage(s.last, *msg)) {
        return;
    }
    s.haveLast = true;
    s.last = *msg;

    if (PutsTipAway(msg->message)) {
        if (HWND tip = FrameworkToolTipWindow()) {
            SendMessage(tip, TTM_POP, 0, 0);
        }
        return;
    }
    if (!IsClientMouse(msg->message) && !IsNonClientMouse(msg->message)) {
        return;
    }
    HWND asker = wnd->GetSafeHwnd();
    if (asker == nullptr) {
        return;
    }
    POINT pt = msg->pt;
    ScreenToClient(asker, &pt);
    TOOLINFO ti;
    const INT_PTR hit = wnd->OnToolHitTest(CPoint(pt), &ti);
    if (hit == -1) {
        FreeText(ti);
        DropTool(s);
        return;
    }
    const bool changed = s.tool.asker != asker || s.tool.hit != hit || s.tool.window != ti.hwnd ||
                         s.tool.id != ti.uId;
    if (changed || FrameworkToolTipWindow() == nullptr) {
        // The old tool is removed before EnsureTip, which may destroy the control that holds it.
        DropTool(s);
        HWND tip = EnsureTip(s, asker);
        if (tip == nullptr) {
            FreeText(ti);
            return;
        }
        SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti));
        s.tool = CurrentTool{asker, hit, ti.hwnd, ti.uId, ti.uFlags};
    }
    // Freed only now, so the text was still valid while TTM_ADDTOOL ran; the fresh text of an
    // unchanged tool is freed here as well.
    FreeText(ti);
    HWND target = (s.tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(s.tool.id) : s.tool.window;
    MSG relayed = RelayedCopy(*msg, target);
    SendMessage(s.tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

}  // namespace kv::wnd::controls
