/*
 * Classifies windows for assistive technology: class name and style bits give a role, and the role
 * then decides which states are worth asking for and which action is offered. Callers usually take
 * the role from RoleOf and pass it to StatesOf, but may pass another, such as Unknown, to get only
 * the states common to all windows. Some states are read from style bits and the shared focus
 * state, others by sending the control a message, so the window must be able to answer.
 */
#include "platform/wnd/access/window_kinds.h"

#include <strings.h>

#include "platform/wnd/core/state.h"

namespace kv::wnd::access {

namespace {

using kv::host::AccessibleRole;

// Button and static styles that only this mapping reads.
constexpr DWORD kRadioButton = 0x4;
constexpr DWORD kThreeState = 0x5;
constexpr DWORD kAutoThreeState = 0x6;
constexpr DWORD kAutoRadioButton = 0x9;
constexpr DWORD kStaticBitmap = 0xE;

// These roles count as focusable even without WS_TABSTOP, which a radio button inside a group, for
// example, commonly lacks.
bool TakesFocus(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::PushButton:
        case AccessibleRole::CheckBox:
        case AccessibleRole::RadioButton:
        case AccessibleRole::ComboBox:
        case AccessibleRole::Text:
        case AccessibleRole::Link:
        case AccessibleRole::PageTab:
            return true;
        default:
            return false;
    }
}

// A disabled ancestor blocks input to everything inside it while the child's own style stays
// unchanged, so the whole chain has to be walked.
bool EnabledWithParents(const Window* w) {
    for (; w; w = w->parent) {
        if (w->style & WS_DISABLED) {
            return false;
        }
    }
    return true;
}

// Stricter than WS_VISIBLE: the window must be really visible, and its top-level window must have
// a native window that is shown and not minimized.
bool Showing(const Window* w) {
    if (!IsReallyVisible(const_cast<Window*>(w))) {
        return false;
    }
    const Window* top = TopLevelOf(const_cast<Window*>(w));
    return top->top && top->top->nativeShown && !(top->style & WS_MINIMIZE);
}

}  // namespace

bool ClassIs(const Window* w, const char* name) {
    // Window class names are compared without regard to case, as Windows does. A null window or
    // one without a class matches no name.
    return w && w->cls && strcasecmp(w->cls->name.c_str(), name) == 0;
}

// The parent is what tells an embedded page from a dialog box, as both have the same class.
bool IsChildDialog(const Window* w) {
    return w && w->parent && ClassIs(w, "#32770");
}

AccessibleRole RoleOf(const Window* w) {
    // A role set through SetAccessibleRole overrides everything the class says. A negative value
    // means none was set, so 0 is a real role here.
    if (w->accessibleRole >= 0) {
        return static_cast<AccessibleRole>(w->accessibleRole);
    }
    // Top-level windows are settled completely in this block. The class checks below therefore see
    // only children, and "#32770" can mean a panel there.
    if (!w->parent) {
        if (ClassIs(w, "#32768")) {
            return AccessibleRole::Menu;
        }
        if (ClassIs(w, "ComboLBox")) {
            return AccessibleRole::List;
        }
        if (ClassIs(w, "tooltips_class32")) {
            return AccessibleRole::ToolTip;
        }
        // A dialog that belongs to another window is a dialog box; a window
        // of its own on the taskbar is an application's frame.
        const bool dialogBox = ClassIs(w, "#32770") && w->owner && !(w->exStyle & WS_EX_APPWINDOW);
        return dialogBox ? AccessibleRole::Dialog : AccessibleRole::Frame;
    }
    if (ClassIs(w, "Button")) {
        // The mask drops the other style flags, leaving the button's type. Types not listed, such
        // as owner-drawn buttons, count as push buttons.
        switch (w->style & BS_TYPEMASK) {
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case kThreeState:
            case kAutoThreeState:
                return AccessibleRole::CheckBox;
            case kRadioButton:
            case kAutoRadioButton:
                return AccessibleRole::RadioButton;
            case BS_GROUPBOX:
                return AccessibleRole::GroupBox;
            default:
                return AccessibleRole::PushButton;
        }
    }
    if (ClassIs(w, "Static")) {
        // An owner-drawn static without text is a picture its parent draws.
        const DWORD type = w->style & SS_TYPEMASK;
        const bool picture =
            type == SS_ICON || type == kStaticBitmap || (type == SS_OWNERDRAW && w->text.empty());
        return picture ? AccessibleRole::Image : AccessibleRole::Label;
    }
    if (ClassIs(w, "ComboBox")) {
        return AccessibleRole::ComboBox;
    }
    if (ClassIs(w, "Edit")) {
        return AccessibleRole::Text;
    }
    if (ClassIs(w, "#32770")) {
        return AccessibleRole::Panel;
    }
    // InTree relies on this answer to leave out child windows that have no meaning and no
    // children.
    return AccessibleRole::Unknown;
}

// The first part holds for any window; the switch adds what the given role calls for. The role
// must suit the window, because it decides which control messages are sent to it.
unsigned StatesOf(const Window* w, AccessibleRole role) {
    unsigned states = 0;
    const bool enabled = EnabledWithParents(w);
    if (enabled) {
        states |= kv::host::kStateEnabled;
    }
    if (w->style & WS_VISIBLE) {
        states |= kv::host::kStateVisible;
    }
    // Visible is the window's own style bit, showing means it can be on the screen: a button in a
    // minimized frame is visible but not showing.
    if (Showing(w)) {
        states |= kv::host::kStateShowing;
    }
    // A disabled control is not focusable, whatever its role or tab stop says.
    if ((TakesFocus(role) || (w->style & WS_TABSTOP)) && enabled) {
        states |= kv::host::kStateFocusable;
    }
    // With no window focused the active window takes the keys.
    const bool keys = S().focus == w->hwnd || (!w->parent && !S().focus && S().active == w->hwnd);
    if (keys) {
        states |= kv::host::kStateFocused;
    }
    HWND hwnd = w->hwnd;
    switch (role) {
        case AccessibleRole::PushButton:
            if ((w->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                states |= kv::host::kStateDefault;
            }
            // BM_GETSTATE returns several flags at once, so the pushed bit is masked out.
            if (SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) {
                states |= kv::host::kStatePressed;
            }
            break;
        case AccessibleRole::CheckBox:
        case AccessibleRole::RadioButton:
            states |= kv::host::kStateCheckable;
            // BM_GETCHECK returns a single value, so it is compared whole; the indeterminate state
            // of a three-state box is not reported as checked.
            if (SendMessage(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                states |= kv::host::kStateChecked;
            }
            break;
        case AccessibleRole::ComboBox:
            states |= kv::host::kStateExpandable;
            if (SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0)) {
                states |= kv::host::kStateExpanded;
            }
            break;
        case AccessibleRole::Text:
            if (!(w->style & ES_READONLY)) {
                states |= kv::host::kStateEditable;
            }
            if (w->style & ES_MULTILINE) {
                states |= kv::host::kStateMultiLine;
            }
            break;
        case AccessibleRole::Frame:
        case AccessibleRole::Dialog:
            if (S().active == hwnd) {
                states |= kv::host::kStateActive;
            }
            // A modal dialog keeps its owner disabled while it is open, and that is how it is
            // recognized here.
            if (role == AccessibleRole::Dialog && w->owner && (w->owner->style & WS_DISABLED)) {
                states |= kv::host::kStateModal;
            }
            break;
        default:
            break;
    }
    return states;
}

// A role has one action at most. For the roles that return an empty list the reader is offered
// nothing to perform.
std::vector<std::string> ActionsOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::PushButton:
        case AccessibleRole::CheckBox:
        case AccessibleRole::RadioButton:
        case AccessibleRole::Link:
        case AccessibleRole::PageTab:
        case AccessibleRole::ListItem:
        case AccessibleRole::MenuItem:
            return {"click"};
        case AccessibleRole::ComboBox:
            return {"press"};
        default:
            return {};
    }
}

RECT ScreenRectOf(const Window* w) {
    const POINT o = WindowOriginOnScreen(w);
    // Only the size comes from rect; its corner is replaced. With the origin at (300, 200), {10,
    // 20, 110, 45} becomes {300, 200, 400, 225}.
    return {o.x, o.y, o.x + Width(w->rect), o.y + Height(w->rect)};
}

}  // namespace kv::wnd::access
