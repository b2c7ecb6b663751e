/*
 * Turns handled window messages into accessibility events for the host, and stays silent while the
 * host reports that accessibility is not in use. AfterMessage maps each message it knows to events
 * on nodes, where a node is a window handle, a part and an index, with -1 for a part that needs no
 * index. Many cases test alive first, because the procedure that just ran may have destroyed its
 * window. TellHotItem, NotifyPartsChanged and NotifyPartFocus take their changes straight from
 * callers instead of from a message.
 */
#include "platform/wnd/access/access_events.h"

#include "platform/wnd/access/window_kinds.h"
#include "platform/wnd/access/window_names.h"
#include "platform/wnd/access/window_tree.h"
#include "platform/wnd/core/state.h"

namespace kv::wnd::access {

namespace {

using kv::host::AccessibleEvent;
using Part = AccessibleId::Part;

void Tell(kv::host::Host* host, const AccessibleId& node, AccessibleEvent event) {
    host->NotifyAccessible(node, event);
}

AccessibleId NodeOf(const Window* w) {
    return {w->hwnd, Part::Window, -1};
}

// ParentNodeOf may find no parent node, and then nothing is sent.
void TellParent(kv::host::Host* host, Window* w) {
    if (std::optional<AccessibleId> parent = ParentNodeOf(w)) {
        Tell(host, *parent, AccessibleEvent::ChildrenChanged);
    }
}

// A page shown or hidden changes which of its tabs is chosen.
void TellTabsOf(kv::host::Host* host, Window* page) {
    // Null for a window that is not a tab's page, which ends the matter for ordinary windows being
    // shown or hidden.
    Window* tab = TabOfPage(page);
    if (!tab) {
        return;
    }
    Tell(host, NodeOf(tab), AccessibleEvent::StateChanged);
    // The tab list is identified by the handle of its first tab, so a change to whichever page
    // reaches the same list node.
    Tell(host, {FirstTabOf(tab)->hwnd, Part::TabList, -1}, AccessibleEvent::SelectionChanged);
}

// One text can serve as a window's name, its content and a neighbour's name, so a change is
// reported on the window itself, on the siblings that read it and on the control that follows.
void TellTextChanged(kv::host::Host* host, Window* w) {
    Tell(host, NodeOf(w), AccessibleEvent::NameChanged);
    Tell(host, NodeOf(w), AccessibleEvent::TextChanged);
    for (Window* reader : SiblingsReading(w)) {
        Tell(host, NodeOf(reader), AccessibleEvent::NameChanged);
    }
    // A label names the control after it.
    if (w->parent) {
        const auto& list = w->parent->children;
        // Writing i + 1 < size keeps an empty list from underflowing and skips the last child,
        // which has no follower. With a label at 0 and an edit box at 1, a change to the label
        // reports a new name for the box.
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            if (list[i] == w) {
                Tell(host, NodeOf(list[i + 1]), AccessibleEvent::NameChanged);
            }
        }
    }
}

// Reports the window first, then its whole subtree, depth first.
void TellStatesBelow(kv::host::Host* host, Window* w) {
    Tell(host, NodeOf(w), AccessibleEvent::StateChanged);
    for (Window* child : w->children) {
        TellStatesBelow(host, child);
    }
}

// The box and its drop list are separate nodes showing one choice, so both report it.
void TellChoice(kv::host::Host* host, HWND combo) {
    Tell(host, {combo, Part::Window, -1}, AccessibleEvent::SelectionChanged);
    Tell(host, {combo, Part::DropList, -1}, AccessibleEvent::SelectionChanged);
}

}  // namespace

// The caller must keep w readable until this returns, even when the message destroyed the window:
// alive and hwnd are read here afterwards.
void AfterMessage(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    kv::host::Host* host = Host();
    if (!host || !host->AccessibleInUse()) {
        return;
    }
    switch (msg) {
        case WM_SETTEXT:
            if (w->alive) {
                TellTextChanged(host, w);
            }
            break;
        case WM_SETFOCUS:
            // The procedure may have passed the focus on while handling the message. Comparing
            // with the current focus avoids announcing a window that has already lost it.
            if (w->alive && S().focus == w->hwnd) {
                // A control that draws its parts gives the keys to one of them.
                std::optional<int> part = FocusedPart(w);
                Tell(host, part ? AccessibleId{w->hwnd, Part::Drawn, *part} : NodeOf(w),
                     AccessibleEvent::Focus);
            }
            break;
        case WM_KILLFOCUS:
            if (w->alive) {
                Tell(host, NodeOf(w), AccessibleEvent::StateChanged);
            }
            // No window has the focus now: the active window takes the keys.
            if (!wParam && !S().focus && S().active && TopLevelOf(w)->hwnd == S().active) {
                // A wParam of zero means no window is gaining the focus. The top-level comparison
                // limits this to a loss inside the active window.
                Tell(host, {S().active, Part::Window, -1}, AccessibleEvent::Focus);
            }
            break;
        case WM_ENABLE:
            // Controls take input only while every window above them does.
            if (w->alive) {
                TellStatesBelow(host, w);
            }
            break;
        case WM_ACTIVATE:
        case BM_SETCHECK:
        case BM_SETSTATE:
        case BM_SETSTYLE:
            if (w->alive) {
                Tell(host, NodeOf(w), AccessibleEvent::StateChanged);
            }
            break;
        case WM_WINDOWPOSCHANGED: {
            const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            // A plain move or resize carries neither flag and sends nothing.
            if (w->alive && pos && (pos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
                Tell(host, NodeOf(w), AccessibleEvent::StateChanged);
                TellParent(host, w);
                TellTabsOf(host, w);
            }
            break;
        }
        case WM_CREATE:
            // A window created hidden is not announced here; showing it later is reported through
            // WM_WINDOWPOSCHANGED.
            if (w->alive && w->parent && (w->style & WS_VISIBLE)) {
                TellParent(host, w);
            }
            break;
        case WM_NCDESTROY:
            // The parent tells of the child going while its node still answers.
            if (w->parent && (w->style & WS_VISIBLE)) {
                TellParent(host, w);
            }
            // Sent after the parent's event and without testing alive, since this message marks
            // the window's end.
            Tell(host, NodeOf(w), AccessibleEvent::Destroyed);
            break;
        case CB_SETCURSEL:
            // Setting the selection by message does not produce CBN_SELCHANGE, so it needs its own
            // report besides the WM_COMMAND case.
            TellChoice(host, w->hwnd);
            break;
        case CB_ADDSTRING:
        case CB_INSERTSTRING:
        case CB_DELETESTRING:
        case CB_RESETCONTENT:
            Tell(host, {w->hwnd, Part::DropList, -1}, AccessibleEvent::ChildrenChanged);
            break;
        case WM_KEYDOWN:
        case WM_LBUTTONUP:
            // Arrows and clicks move an edit control's caret without a message of its own.
            if (w->alive && ClassIs(w, "Edit")) {
                // Sent for each such key or click, without checking that the caret really moved.
                Tell(host, NodeOf(w), AccessibleEvent::CaretMoved);
            }
            break;
        case WM_COMMAND: {
            HWND from = reinterpret_cast<HWND>(lParam);
            Window* control = FromHandle(from);
            // The high word is the notification code and the low word the control's id: 0x00010064
            // is code 1 from control 100.
            const WORD code = HIWORD(static_cast<DWORD>(wParam));
            // Drops menu commands, which carry no control, and copies of a notification forwarded
            // to a window other than the control's direct parent, which would otherwise be
            // reported twice.
            if (!control || control->parent != w) {
                break;
            }
            if (code == EN_CHANGE && ClassIs(control, "Edit")) {
                // Typing changes the text without WM_SETTEXT.
                Tell(host, {from, Part::Window, -1}, AccessibleEvent::TextChanged);
            } else if (code == CBN_SELCHANGE && ClassIs(control, "ComboBox")) {
                // The class is tested because codes repeat between control classes: 1 is also a
                // list box's selection change.
                TellChoice(host, from);
            } else if (code == CBN_DROPDOWN || code == CBN_CLOSEUP) {
                Tell(host, {from, Part::Window, -1}, AccessibleEvent::StateChanged);
                Tell(host, {from, Part::DropList, -1}, AccessibleEvent::StateChanged);
                // Back from the list's items to the box that kept the keys.
                if (code == CBN_CLOSEUP && S().focus == from) {
                    Tell(host, {from, Part::Window, -1}, AccessibleEvent::Focus);
                }
            }
            break;
        }
        default:
            break;
    }
}

// A negative item means nothing is highlighted, and no event is sent.
void TellHotItem(HWND combo, int item) {
    kv::host::Host* host = Host();
    if (host && combo && item >= 0 && host->AccessibleInUse()) {
        Tell(host, {combo, Part::ListItem, item}, AccessibleEvent::Focus);
    }
}

}  // namespace kv::wnd::access

namespace kv::wnd {

// Makes no comparison with the earlier parts: three parts give one ChildrenChanged and then a
// state and a name event each, seven in all.
void NotifyPartsChanged(HWND control) {
    kv::host::Host* host = Host();
    Window* w = FromHandle(control);
    if (!host || !w || !host->AccessibleInUse()) {
        return;
    }
    using kv::host::AccessibleEvent;
    using Part = kv::host::AccessibleId::Part;
    host->NotifyAccessible({control, Part::Window, -1}, AccessibleEvent::ChildrenChanged);
    for (int i = 0, n = access::PartCount(w); i < n; ++i) {
        host->NotifyAccessible({control, Part::Drawn, i}, AccessibleEvent::StateChanged);
        host->NotifyAccessible({control, Part::Drawn, i}, AccessibleEvent::NameChanged);
    }
}

void NotifyPartFocus(HWND control, int part) {
    kv::host::Host* host = Host();
    Window* w = FromHandle(control);
    if (!host || !w || !host->AccessibleInUse() || S().focus != control) {
        return;
    }
    using Part = kv::host::AccessibleId::Part;
    // The part that lost the focus is not known here, so each part reports a state change before
    // the new one reports the focus.
    for (int i = 0, n = access::PartCount(w); i < n; ++i) {
        host->NotifyAccessible({control, Part::Drawn, i}, kv::host::AccessibleEvent::StateChanged);
    }
    host->NotifyAccessible({control, Part::Drawn, part}, kv::host::AccessibleEvent::Focus);
}

}  // namespace kv::wnd
