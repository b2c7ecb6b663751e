/*
 * Presents the nodes of an AccessibleTree to ATK as objects, and turns the tree's events into ATK
 * signals. Objects are made when first asked for and kept in records_, next to the states, name,
 * text and children last reported for the node. Notify describes a node afresh, compares it with
 * that record and signals the difference, so a value that was never reported is mostly kept quiet
 * about. Until something asks through Describe or ChildrenOf, inUse_ is false and events are
 * dropped at once. A top-level window must be added before its object is asked for, as that object
 * belongs to its GTK widget, while those of other nodes are owned and released here.
 */
#include "platform/host/gtk/gtk_accessibility.h"

#include <algorithm>
#include <utility>

#include "platform/host/gtk/gtk_accessible_object.h"

namespace kv::host::gtk {

namespace {

// Pairs one of the layer's state bits with an ATK state. A bit may stand in several rows, and each
// row then yields its own ATK state or notice.
struct StateBit {
    unsigned bit;
    AtkStateType state;
};

// Enabled is also sensitive: it takes input.
constexpr StateBit kStates[] = {
    {kStateEnabled, ATK_STATE_ENABLED},       {kStateEnabled, ATK_STATE_SENSITIVE},
    {kStateFocusable, ATK_STATE_FOCUSABLE},   {kStateFocused, ATK_STATE_FOCUSED},
    {kStateVisible, ATK_STATE_VISIBLE},       {kStateShowing, ATK_STATE_SHOWING},
    {kStateSelectable, ATK_STATE_SELECTABLE}, {kStateSelected, ATK_STATE_SELECTED},
    {kStateCheckable, ATK_STATE_CHECKABLE},   {kStateChecked, ATK_STATE_CHECKED},
    {kStateDefault, ATK_STATE_DEFAULT},       {kStateExpandable, ATK_STATE_EXPANDABLE},
    {kStateExpanded, ATK_STATE_EXPANDED},     {kStateEditable, ATK_STATE_EDITABLE},
    {kStateMultiLine, ATK_STATE_MULTI_LINE},  {kStateModal, ATK_STATE_MODAL},
    {kStateActive, ATK_STATE_ACTIVE},         {kStatePressed, ATK_STATE_PRESSED},
};

// ATK counts text in characters, not bytes, so text is compared as code points: "é" is two bytes
// but one entry. The input must be valid UTF-8, and reading stops at a zero byte.
std::vector<gunichar> CodePoints(const std::string& utf8) {
    std::vector<gunichar> points;
    for (const gchar* p = utf8.c_str(); *p; p = g_utf8_next_char(p)) {
        points.push_back(g_utf8_get_char(p));
    }
    return points;
}

bool Contains(const std::vector<AccessibleId>& list, const AccessibleId& node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

// There is no default case, so a compiler that checks enum switches can point out a role added
// later. Panels and group boxes share one ATK role.
AtkRole AtkRoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Frame:
            return ATK_ROLE_FRAME;
        case AccessibleRole::Dialog:
            return ATK_ROLE_DIALOG;
        case AccessibleRole::Panel:
        case AccessibleRole::GroupBox:
            return ATK_ROLE_PANEL;
        case AccessibleRole::PushButton:
            return ATK_ROLE_PUSH_BUTTON;
        case AccessibleRole::CheckBox:
            return ATK_ROLE_CHECK_BOX;
        case AccessibleRole::RadioButton:
            return ATK_ROLE_RADIO_BUTTON;
        case AccessibleRole::ComboBox:
            return ATK_ROLE_COMBO_BOX;
        case AccessibleRole::List:
            return ATK_ROLE_LIST;
        case AccessibleRole::ListItem:
            return ATK_ROLE_LIST_ITEM;
        case AccessibleRole::Label:
            return ATK_ROLE_LABEL;
        case AccessibleRole::Text:
            return ATK_ROLE_TEXT;
        case AccessibleRole::Image:
            return ATK_ROLE_IMAGE;
        case AccessibleRole::Link:
            return ATK_ROLE_LINK;
        case AccessibleRole::PageTabList:
            return ATK_ROLE_PAGE_TAB_LIST;
        case AccessibleRole::PageTab:
            return ATK_ROLE_PAGE_TAB;
        case AccessibleRole::Menu:
            return ATK_ROLE_MENU;
        case AccessibleRole::MenuItem:
            return ATK_ROLE_MENU_ITEM;
        case AccessibleRole::Separator:
            return ATK_ROLE_SEPARATOR;
        case AccessibleRole::ToolTip:
            return ATK_ROLE_TOOL_TIP;
        case AccessibleRole::Unknown:
            break;
    }
    return ATK_ROLE_UNKNOWN;
}

// The caller gets a new reference and must release it.
AtkStateSet* AtkStatesOf(unsigned states, AccessibleRole role) {
    AtkStateSet* set = atk_state_set_new();
    for (const StateBit& s : kStates) {
        if (states & s.bit) {
            atk_state_set_add_state(set, s.state);
        }
    }
    // Single-line has no bit of its own; it is worked out from an edit control lacking the
    // multi-line bit. TellStates goes by bits alone, so it does not announce this state.
    if (role == AccessibleRole::Text && !(states & kStateMultiLine)) {
        atk_state_set_add_state(set, ATK_STATE_SINGLE_LINE);
    }
    return set;
}

GtkAccessibility::~GtkAccessibility() {
    // ATK clients may still hold references to these objects, so each is detached from this class
    // before its reference is dropped. Objects that belong to widgets are left alone.
    for (auto& [node, record] : records_) {
        if (record.owned && record.object) {
            DetachNodeObject(record.object);
            g_object_unref(record.object);
        }
    }
}

// The two widgets play different parts: ObjectFor answers with the accessible of area, while the
// role and the focus of the window are set on that of toplevel.
void GtkAccessibility::AddWindow(HWND window, GtkWidget* toplevel, GtkWidget* area) {
    windows_[window] = {toplevel, area};
}

void GtkAccessibility::RemoveWindow(HWND window) {
    windows_.erase(window);
    // Only the window's own record goes here; its object belongs to the widget, so nothing is
    // released. Records of owned parts go through Forget.
    records_.erase({window, AccessibleId::Part::Window, -1});
}

void GtkAccessibility::WindowShown(HWND window) {
    // Without the accessibility bridge no one would ever ask.
    const gchar* noBridge = g_getenv("NO_AT_BRIDGE");
    auto it = windows_.find(window);
    if (!tree_ || it == windows_.end() || (noBridge && g_strcmp0(noBridge, "1") == 0)) {
        return;
    }
    AccessibleInfo info;
    // The tree is asked directly rather than through Describe, which would set inUse_ and start
    // the event traffic although no one has asked yet. Windows of other roles keep the role GTK
    // gave them.
    if (tree_->Describe({window, AccessibleId::Part::Window, -1}, info) &&
        (info.role == AccessibleRole::Dialog || info.role == AccessibleRole::Frame)) {
        atk_object_set_role(gtk_widget_get_accessible(it->second.toplevel), AtkRoleOf(info.role));
    }
}

// The toolkit's questions pass through here, and setting inUse_ is what lets Notify send events
// from now on.
bool GtkAccessibility::Describe(const AccessibleId& node, AccessibleInfo& info) {
    inUse_ = true;
    return tree_ && tree_->Describe(node, info);
}

GtkAccessibility::Record* GtkAccessibility::Find(const AccessibleId& node) {
    auto it = records_.find(node);
    return it == records_.end() ? nullptr : &it->second;
}

// The result is borrowed: the caller must not release it. It is null when the node has gone.
// Repeated calls give the same object for as long as its record lives.
AtkObject* GtkAccessibility::ObjectFor(const AccessibleId& node) {
    if (Record* record = Find(node); record && record->object) {
        return record->object;
    }
    // A registered top-level window answers with its drawing area's own accessible, so that its
    // children hang inside the native window.
    if (auto it = windows_.find(node.window);
        it != windows_.end() && node.part == AccessibleId::Part::Window) {
        Record& record = records_[node];
        record.object = gtk_widget_get_accessible(it->second.area);
        record.owned = false;
        return record.object;
    }
    AccessibleInfo info;
    // Asking first means that a node that has gone leaves no record behind.
    if (!Describe(node, info)) {
        return nullptr;
    }
    // The record may already exist without an object, made by ChildrenOf or one of the Note
    // methods; what it has noted is kept.
    Record& record = records_[node];
    record.object = NewNodeObject(*this, node, info);
    record.owned = true;
    return record.object;
}

// May create the parent's object on the way. Null for a top-level window, which has no parent in
// the tree.
AtkObject* GtkAccessibility::ParentObjectOf(const AccessibleId& node) {
    std::optional<AccessibleId> parent = tree_ ? tree_->Parent(node) : std::nullopt;
    return parent ? ObjectFor(*parent) : nullptr;
}

std::vector<AccessibleId> GtkAccessibility::ChildrenOf(const AccessibleId& node) {
    inUse_ = true;
    std::vector<AccessibleId> children =
        tree_ ? tree_->Children(node) : std::vector<AccessibleId>{};
    // The list handed out is remembered, since TellChildren works out later what appeared or went
    // by comparing with it.
    records_[node].children = children;
    return children;
}

// Climbs to the topmost ancestor and gives its place on the screen. A node that has gone has no
// parent and cannot be described, so it gives an empty rectangle.
RECT GtkAccessibility::WindowRectOf(const AccessibleId& node) {
    AccessibleId top = node;
    while (tree_) {
        std::optional<AccessibleId> parent = tree_->Parent(top);
        if (!parent) {
            break;
        }
        top = *parent;
    }
    AccessibleInfo info;
    return Describe(top, info) ? info.screen : RECT{};
}

// Sets what TellStates compares with. Until it has been called for a node, TellStates has no
// starting point and stays silent.
void GtkAccessibility::NoteStates(const AccessibleId& node, unsigned states) {
    records_[node].states = states;
}

// The same for TellName: only a name noted here can later be found to have changed.
void GtkAccessibility::NoteName(const AccessibleId& node, const std::string& name) {
    records_[node].name = name;
}

// The starting point for TellText, which works out insertions and deletions from it.
void GtkAccessibility::NoteText(const AccessibleId& node, const std::string& text) {
    records_[node].text = text;
}

void GtkAccessibility::Notify(const AccessibleId& node, AccessibleEvent event) {
    if (!inUse_ || !tree_) {
        return;
    }
    // Focus comes before the record lookup because the focused node may have no object yet, and
    // TellFocus makes one. Destroyed comes before it too, as it concerns all parts of the window
    // and not just this node.
    if (event == AccessibleEvent::Focus) {
        TellFocus(node);
        return;
    }
    if (event == AccessibleEvent::Destroyed) {
        Forget(node.window);
        return;
    }
    Record* record = Find(node);
    if (!record || !record->object) {
        return;  // never asked for: nothing to tell
    }
    switch (event) {
        case AccessibleEvent::NameChanged:
            TellName(node, *record);
            break;
        case AccessibleEvent::TextChanged:
            TellText(node, *record);
            break;
        case AccessibleEvent::StateChanged:
            TellStates(node, *record);
            break;
        case AccessibleEvent::SelectionChanged:
            TellChoice(node, *record);
            break;
        case AccessibleEvent::ChildrenChanged:
            TellChildren(node, *record);
            break;
        case AccessibleEvent::CaretMoved:
            TellCaret(node, *record);
            break;
        default:
            break;
    }
}

void GtkAccessibility::TellStates(const AccessibleId& node, Record& record) {
    AccessibleInfo info;
    if (!record.states || !Describe(node, info)) {
        return;
    }
    // The exclusive-or leaves the bits that differ. Going from enabled and focused (5) to enabled
    // (1) gives 4, so only the focused state is announced, as off.
    const unsigned changed = *record.states ^ info.states;
    // Stored before the signals go out, so an event that arrives meanwhile is compared with the
    // new states and not announced twice.
    record.states = info.states;
    for (const StateBit& s : kStates) {
        if (changed & s.bit) {
            atk_object_notify_state_change(record.object, s.state, (info.states & s.bit) != 0);
        }
    }
}

void GtkAccessibility::TellName(const AccessibleId& node, Record& record) {
    AccessibleInfo info;
    if (!record.name || !Describe(node, info) || info.name == *record.name) {
        return;
    }
    record.name = info.name;
    g_object_notify(G_OBJECT(record.object), "accessible-name");
}

void GtkAccessibility::TellText(const AccessibleId& node, Record& record) {
    AccessibleInfo info;
    if (!record.text || !Describe(node, info) || info.text == *record.text) {
        return;
    }
    // Takes the old text out and leaves the new one as the next starting point, before any signal
    // is sent.
    const std::string old = std::exchange(*record.text, info.text);
    // Only the part that changed, so a screen reader reads what was typed
    // or deleted rather than the whole field again.
    const std::vector<gunichar> before = CodePoints(old);
    const std::vector<gunichar> after = CodePoints(info.text);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        ++head;
    }
    std::size_t tail = 0;
    // The tail may not reach back into the head, or repeated letters would count twice. From "aa"
    // to "aaa" the head is 2 and the tail 0, so one character was inserted at 2. From "abcd" to
    // "abXd" they are 2 and 1: one removed and one inserted, both at 2.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const auto at = static_cast<gint>(head);
    const auto removed = static_cast<gint>(before.size() - head - tail);
    const auto inserted = static_cast<gint>(after.size() - head - tail);
    // The removal goes first and takes its characters from the old text; the insertion then
    // applies at the same offset with characters from the new one.
    if (removed > 0) {
        gchar* text = g_utf8_substring(old.c_str(), at, at + removed);
        g_signal_emit_by_name(record.object, "text-remove", at, removed, text);
        g_free(text);
    }
    if (inserted > 0) {
        gchar* text = g_utf8_substring(info.text.c_str(), at, at + inserted);
        g_signal_emit_by_name(record.object, "text-insert", at, inserted, text);
        g_free(text);
    }
    // An edit often moves the caret as well; TellCaret sends nothing if it stayed.
    TellCaret(node, record);
}

void GtkAccessibility::TellCaret(const AccessibleId& node, Record& record) {
    AccessibleInfo info;
    // The role test keeps out static text, which has text but no caret. With no caret recorded
    // yet, the first one is announced.
    if (!ATK_IS_TEXT(record.object) || !Describe(node, info) || info.role != AccessibleRole::Text ||
        (record.caret && *record.caret == info.caret)) {
        return;
    }
    record.caret = info.caret;
    g_signal_emit_by_name(record.object, "text-caret-moved", info.caret);
}

void GtkAccessibility::TellChoice(const AccessibleId& node, Record& record) {
    AccessibleInfo info;
    // Unlike names and states, a choice needs no earlier value: with none recorded, it is
    // announced.
    if (!Describe(node, info) || (record.chosen && *record.chosen == info.chosen)) {
        return;
    }
    record.chosen = info.chosen;
    // The items' selected states follow the choice.
    std::vector<AccessibleId> items;
    // The ids are gathered first because TellStates sends signals, and a listener that asks for
    // more objects could change records_ during the walk.
    for (const auto& [id, r] : records_) {
        if (id.window == node.window && id.part == AccessibleId::Part::ListItem && r.object) {
            items.push_back(id);
        }
    }
    for (const AccessibleId& item : items) {
        TellStates(item, records_[item]);
    }
    g_signal_emit_by_name(record.object, "selection-changed");
    // The value is the chosen index, -1 for none, sent along with the text it reads as.
    if (ATK_IS_VALUE(record.object)) {
        g_signal_emit_by_name(record.object, "value-changed", static_cast<gdouble>(info.chosen),
                              info.valueText.c_str());
    }
}

void GtkAccessibility::TellChildren(const AccessibleId& node, Record& record) {
    // No one has asked for this node's children, so there is no list to correct.
    if (!record.children) {
        return;
    }
    const std::vector<AccessibleId> old = *record.children;
    const std::vector<AccessibleId> now = tree_->Children(node);
    record.children = now;
    AtkObject* parent = record.object;
    // Removals carry indexes in the old list and additions indexes in the new one. From A, B, C to
    // A, C, D, B is removed at 1 and D added at 2. A mere change of order sends nothing.
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (Contains(now, old[i])) {
            continue;
        }
        // A child that never had an object was never handed out, so its going is not announced.
        if (Record* gone = Find(old[i]); gone && gone->object) {
            g_signal_emit_by_name(parent, "children-changed::remove", static_cast<guint>(i),
                                  gone->object);
        }
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (Contains(old, now[i])) {
            continue;
        }
        // Makes the object if need be, since the signal has to carry it. A child that has gone
        // again by now gives null and is skipped.
        if (AtkObject* child = ObjectFor(now[i])) {
            g_signal_emit_by_name(parent, "children-changed::add", static_cast<guint>(i), child);
        }
    }
}

void GtkAccessibility::TellFocus(const AccessibleId& node) {
    // A top-level window with the keys is its native window's accessible.
    if (auto it = windows_.find(node.window);
        it != windows_.end() && node.part == AccessibleId::Part::Window) {
        // This is the accessible of the native window, not the one of its drawing area that
        // ObjectFor would return.
        AtkObject* window = gtk_widget_get_accessible(it->second.toplevel);
        focus_ = node;
        atk_object_notify_state_change(window, ATK_STATE_FOCUSED, TRUE);
        return;
    }
    AtkObject* object = ObjectFor(node);
    if (!object) {
        return;
    }
    Record& record = records_[node];
    // Marks the noted states as focused, so that a later StateChanged does not announce the same
    // focus again.
    if (record.states) {
        *record.states |= kStateFocused;
    }
    focus_ = node;
    atk_object_notify_state_change(object, ATK_STATE_FOCUSED, TRUE);
    // ATK has deprecated the focus tracker, so the macros silence the compiler's warning for this
    // one call.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    atk_focus_tracker_notify(object);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

// Drops the owned parts of a window that has gone. Records that are not owned are passed over; a
// top-level window's own goes in RemoveWindow.
void GtkAccessibility::Forget(HWND window) {
    for (auto it = records_.begin(); it != records_.end();) {
        if (it->first.window != window || !it->second.owned) {
            ++it;
            continue;
        }
        if (it->second.object) {
            // Detaching comes before the release, because a client's reference can keep the object
            // alive after its node has gone.
            DetachNodeObject(it->second.object);
            g_object_unref(it->second.object);
        }
        it = records_.erase(it);
    }
    // Keeps focus_ from naming a window that no longer exists.
    if (focus_ && focus_->window == window) {
        focus_.reset();
    }
}

}  // namespace kv::host::gtk
