/*
 * Answers ATK's questions about nodes of the accessible tree, through GObject types whose function
 * tables are filled in by hand. Most questions go through Ask, which has the owning
 * GtkAccessibility describe the node anew, while commands such as focusing or choosing go to the
 * owner's tree. Some answers are also noted with the owner, so that it can later tell what
 * changed. An object can outlive its node: DetachNodeObject clears the owner pointer, and from
 * then on the callbacks answer with null, zero or a defunct state.
 */
#include "platform/host/gtk/gtk_accessible_object.h"

#include <algorithm>
#include <string>

#include "platform/host/gtk/gtk_accessibility.h"

namespace kv::host::gtk {

namespace {

// The instance GObject allocates for a node. GObject hands out zeroed memory and runs no C++
// constructors, so the C++ members are held by pointer, made in InstanceInit and deleted in
// Finalize.
struct KvNode {
    // Must stay the first member: Self and the ATK macros cast between the two types at the same
    // address.
    AtkObject parent;
    // Not owned; null before NewNodeObject sets it and again after DetachNodeObject.
    GtkAccessibility* owner;
    AccessibleId* node;
    std::string* name;  // the last name handed out, kept alive for the caller
    std::string* description;
};

struct KvNodeClass {
    AtkObjectClass parent;
};

// The class above KvNode, that is AtkObject's. Finalize hands on to it.
gpointer g_parentClass = nullptr;

KvNode* Self(gpointer object) {
    return reinterpret_cast<KvNode*>(object);
}

// False when the object is detached or the owner can't describe the node. True also proves that
// owner is not null, which is why callers use it unchecked afterwards.
bool Ask(gpointer object, AccessibleInfo& info) {
    KvNode* self = Self(object);
    return self->owner && self->owner->Describe(*self->node, info);
}

// AtkObject.

const gchar* GetName(AtkObject* object) {
    AccessibleInfo info;
    if (!Ask(object, info)) {
        return nullptr;
    }
    KvNode* self = Self(object);
    *self->name = info.name;
    self->owner->NoteName(*self->node, info.name);
    return self->name->c_str();
}

const gchar* GetDescription(AtkObject* object) {
    AccessibleInfo info;
    if (!Ask(object, info)) {
        return nullptr;
    }
    *Self(object)->description = info.description;
    return Self(object)->description->c_str();
}

AtkObject* GetParent(AtkObject* object) {
    KvNode* self = Self(object);
    return self->owner ? self->owner->ParentObjectOf(*self->node) : nullptr;
}

gint GetChildCount(AtkObject* object) {
    KvNode* self = Self(object);
    return self->owner ? NodeChildCount(*self->owner, *self->node) : 0;
}

AtkObject* RefChild(AtkObject* object, gint index) {
    KvNode* self = Self(object);
    return self->owner ? RefNodeChild(*self->owner, *self->node, index) : nullptr;
}

// Asks the tree directly instead of ChildrenOf, so finding a position does not change the list of
// children remembered for the parent. For siblings A, B, C the node C gives 2; a node without a
// parent, or not found among its siblings, gives -1.
gint GetIndexInParent(AtkObject* object) {
    KvNode* self = Self(object);
    if (!self->owner || !self->owner->Tree()) {
        return -1;
    }
    std::optional<AccessibleId> parent = self->owner->Tree()->Parent(*self->node);
    if (!parent) {
        return -1;
    }
    std::vector<AccessibleId> siblings = self->owner->Tree()->Children(*parent);
    auto it = std::find(siblings.begin(), siblings.end(), *self->node);
    return it == siblings.end() ? -1 : static_cast<gint>(it - siblings.begin());
}

AtkRole GetRole(AtkObject* object) {
    AccessibleInfo info;
    return Ask(object, info) ? AtkRoleOf(info.role) : ATK_ROLE_UNKNOWN;
}

// The caller owns the set returned. When the node can't be described the answer is a set with the
// defunct state rather than null, so a client still holding the object learns that it is dead.
AtkStateSet* RefStateSet(AtkObject* object) {
    AccessibleInfo info;
    if (!Ask(object, info)) {
        AtkStateSet* gone = atk_state_set_new();
        atk_state_set_add_state(gone, ATK_STATE_DEFUNCT);
        return gone;
    }
    KvNode* self = Self(object);
    self->owner->NoteStates(*self->node, info.states);
    return AtkStatesOf(info.states, info.role);
}

// Frees what InstanceInit made, then lets AtkObject free its own part. The parent's finalize has
// to come last, because it ends the life of the instance itself.
void Finalize(GObject* object) {
    KvNode* self = Self(object);
    delete self->node;
    delete self->name;
    delete self->description;
    G_OBJECT_CLASS(g_parentClass)->finalize(object);
}

// Runs once, for KvNode alone. The text and chooser types register no class initializer and
// inherit a copy of this table, so g_parentClass keeps pointing at AtkObject's class. Were this
// run for a derived type too, g_parentClass would become KvNode's class and Finalize would call
// itself without end.
void ClassInit(gpointer klass, gpointer) {
    g_parentClass = g_type_class_peek_parent(klass);
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = GetName;
    atk->get_description = GetDescription;
    atk->get_parent = GetParent;
    atk->get_n_children = GetChildCount;
    atk->ref_child = RefChild;
    atk->get_index_in_parent = GetIndexInParent;
    atk->get_role = GetRole;
    atk->ref_state_set = RefStateSet;
    G_OBJECT_CLASS(klass)->finalize = Finalize;
}

// GObject runs this for derived types as well, before their own initializer, so they must not pass
// it again or the three allocations would be made twice.
void InstanceInit(GTypeInstance* instance, gpointer) {
    KvNode* self = Self(instance);
    self->owner = nullptr;
    self->node = new AccessibleId{};
    self->name = new std::string;
    self->description = new std::string;
}

// AtkComponent.

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
    AccessibleInfo info;
    RECT rc{};
    if (Ask(component, info)) {
        rc = info.screen;
    }
    // The tree gives screen coordinates. The origin stays at 0,0 for a screen request; otherwise
    // it is the corner to subtract. A node at screen x 130 in a window at 100 gives x 30 for
    // window coordinates.
    POINT origin{0, 0};
    KvNode* self = Self(component);
    if (self->owner && coords == ATK_XY_WINDOW) {
        const RECT window = self->owner->WindowRectOf(*self->node);
        origin = {window.left, window.top};
    } else if (self->owner && coords == ATK_XY_PARENT) {
        if (AtkObject* parent = GetParent(ATK_OBJECT(component));
            parent && ATK_IS_COMPONENT(parent)) {
            atk_component_get_extents(ATK_COMPONENT(parent), &origin.x, &origin.y, nullptr, nullptr,
                                      ATK_XY_SCREEN);
        }
    }
    // ATK lets a caller pass null for each value it doesn't want.
    if (x) {
        *x = rc.left - origin.x;
    }
    if (y) {
        *y = rc.top - origin.y;
    }
    if (width) {
        *width = rc.right - rc.left;
    }
    if (height) {
        *height = rc.bottom - rc.top;
    }
}

gboolean GrabFocus(AtkComponent* component) {
    KvNode* self = Self(component);
    return self->owner && self->owner->Tree() && self->owner->Tree()->Focus(*self->node);
}

void ComponentInit(gpointer iface, gpointer) {
    auto* component = static_cast<AtkComponentIface*>(iface);
    component->get_extents = GetExtents;
    component->grab_focus = GrabFocus;
}

// AtkAction.

gint GetActionCount(AtkAction* action) {
    AccessibleInfo info;
    return Ask(action, info) ? static_cast<gint>(info.actions.size()) : 0;
}

const gchar* GetActionName(AtkAction* action, gint index) {
    AccessibleInfo info;
    if (!Ask(action, info) || index < 0 || index >= static_cast<gint>(info.actions.size())) {
        return nullptr;
    }
    // The local info dies on return, so the name is handed out as an interned string, which GLib
    // keeps for the life of the process.
    return g_intern_string(info.actions[static_cast<std::size_t>(index)].c_str());
}

gboolean DoAction(AtkAction* action, gint index) {
    KvNode* self = Self(action);
    return self->owner && self->owner->Tree() && self->owner->Tree()->Perform(*self->node, index);
}

void ActionInit(gpointer iface, gpointer) {
    auto* action = static_cast<AtkActionIface*>(iface);
    action->get_n_actions = GetActionCount;
    action->get_name = GetActionName;
    action->do_action = DoAction;
}

// AtkText, for static and edit controls: the text is one line.

std::string TextNow(gpointer object) {
    AccessibleInfo info;
    if (!Ask(object, info)) {
        return {};
    }
    Self(object)->owner->NoteText(*Self(object)->node, info.text);
    return info.text;
}

// ATK offsets count characters, not bytes: "é" takes two bytes in UTF-8 but counts as 1.
gint CharacterCount(const std::string& text) {
    return static_cast<gint>(g_utf8_strlen(text.c_str(), -1));
}

gchar* GetText(AtkText* text, gint start, gint end) {
    const std::string all = TextNow(text);
    const gint count = CharacterCount(all);
    // A negative end means up to the end of the text. Fixing end first also gives the clamp below
    // a valid upper bound. For "hello", 2 and -1 become 2 and 5 and give "llo"; 7 and 3 become 3
    // and 3 and give an empty string.
    if (end < 0 || end > count) {
        end = count;
    }
    start = std::clamp(start, 0, end);
    return g_utf8_substring(all.c_str(), start, end);
}

gint GetCharacterCount(AtkText* text) {
    return CharacterCount(TextNow(text));
}

gint GetCaretOffset(AtkText* text) {
    AccessibleInfo info;
    return Ask(text, info) ? info.caret : 0;
}

gunichar GetCharacterAtOffset(AtkText* text, gint offset) {
    const std::string all = TextNow(text);
    // The check must come first: GLib's offset function walks the string without looking for its
    // end.
    if (offset < 0 || offset >= CharacterCount(all)) {
        return 0;
    }
    return g_utf8_get_char(g_utf8_offset_to_pointer(all.c_str(), offset));
}

// A character for the character granularity, the whole line for the others.
gchar* TextAround(AtkText* text, gint offset, bool oneCharacter, gint* start, gint* end) {
    const std::string all = TextNow(text);
    const gint count = CharacterCount(all);
    gint from = 0, to = count;
    if (oneCharacter) {
        // For "abc", offset 1 gives the range 1 to 2, "b"; offset 3 gives 3 to 3, an empty string.
        // Without the min the range would run past the end of the text.
        from = std::clamp(offset, 0, count);
        to = std::min(from + 1, count);
    }
    if (start) {
        *start = from;
    }
    if (end) {
        *end = to;
    }
    return g_utf8_substring(all.c_str(), from, to);
}

gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start,
                         gint* end) {
    return TextAround(text, offset, granularity == ATK_TEXT_GRANULARITY_CHAR, start, end);
}

gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start,
                       gint* end) {
    return TextAround(text, offset, boundary == ATK_TEXT_BOUNDARY_CHAR, start, end);
}

// No selected range of text is ever reported.
gint GetSelectionCountOfText(AtkText*) {
    return 0;
}

void TextInit(gpointer iface, gpointer) {
    auto* text = static_cast<AtkTextIface*>(iface);
    text->get_text = GetText;
    text->get_character_count = GetCharacterCount;
    text->get_caret_offset = GetCaretOffset;
    text->get_character_at_offset = GetCharacterAtOffset;
    text->get_string_at_offset = GetStringAtOffset;
    text->get_text_at_offset = GetTextAtOffset;
    text->get_n_selections = GetSelectionCountOfText;
}

// AtkSelection and AtkValue, for a node that chooses one of its children:
// a combo box chooses among its items, a row of tabs among its tabs.

std::optional<AccessibleId> ChoiceNode(KvNode* self, int index) {
    const AccessibleId& node = *self->node;
    if (node.part == AccessibleId::Part::TabList) {
        std::vector<AccessibleId> tabs = self->owner->Tree()->Children(node);
        if (index >= 0 && index < static_cast<int>(tabs.size())) {
            return tabs[static_cast<std::size_t>(index)];
        }
        return std::nullopt;
    }
    return AccessibleId{node.window, AccessibleId::Part::ListItem, index};
}

int ChoiceCount(KvNode* self) {
    const AccessibleId& node = *self->node;
    if (node.part == AccessibleId::Part::TabList) {
        return static_cast<int>(self->owner->Tree()->Children(node).size());
    }
    // A combo box's items are counted as children of its drop list, not of the combo box node
    // itself.
    return static_cast<int>(
        self->owner->Tree()->Children({node.window, AccessibleId::Part::DropList, -1}).size());
}

// Adding to the selection means choosing, since a chooser reports at most one chosen child.
gboolean AddSelection(AtkSelection* selection, gint index) {
    KvNode* self = Self(selection);
    return self->owner && self->owner->Tree() && self->owner->Tree()->Choose(*self->node, index);
}

// Serves both clearing and selecting all: a choice can be replaced through AddSelection, but not
// emptied or widened.
gboolean RefuseSelection(AtkSelection*) {
    return FALSE;
}

gboolean RefuseRemoval(AtkSelection*, gint) {
    return FALSE;
}

// A negative chosen index means that nothing is chosen.
gint GetSelectionCount(AtkSelection* selection) {
    AccessibleInfo info;
    return Ask(selection, info) && info.chosen >= 0 ? 1 : 0;
}

AtkObject* RefSelection(AtkSelection* selection, gint index) {
    AccessibleInfo info;
    // The index counts selected children, not all children, so 0 is the only one that can exist.
    if (index != 0 || !Ask(selection, info) || info.chosen < 0) {
        return nullptr;
    }
    KvNode* self = Self(selection);
    std::optional<AccessibleId> chosen = ChoiceNode(self, info.chosen);
    AtkObject* object = chosen ? self->owner->ObjectFor(*chosen) : nullptr;
    // The owner keeps its own reference; the caller gets a new one to release.
    return object ? ATK_OBJECT(g_object_ref(object)) : nullptr;
}

// Here the index counts the node's choices, unlike in RefSelection.
gboolean IsChildSelected(AtkSelection* selection, gint index) {
    AccessibleInfo info;
    return Ask(selection, info) && info.chosen == index;
}

void SelectionInit(gpointer iface, gpointer) {
    auto* selection = static_cast<AtkSelectionIface*>(iface);
    selection->add_selection = AddSelection;
    selection->clear_selection = RefuseSelection;
    selection->ref_selection = RefSelection;
    selection->get_selection_count = GetSelectionCount;
    selection->is_child_selected = IsChildSelected;
    selection->remove_selection = RefuseRemoval;
    selection->select_all_selection = RefuseSelection;
}

// The value of a chooser is the index of its choice, or -1 when the node can't be described. The
// text is a copy that the caller frees.
void GetValueAndText(AtkValue* value, gdouble* current, gchar** text) {
    AccessibleInfo info;
    const bool known = Ask(value, info);
    if (current) {
        *current = known ? info.chosen : -1;
    }
    if (text) {
        *text = g_strdup(known ? info.valueText.c_str() : "");
    }
}

AtkRange* GetRange(AtkValue* value) {
    KvNode* self = Self(value);
    const int count = self->owner && self->owner->Tree() ? ChoiceCount(self) : 0;
    // Five choices give the range 0 to 4. The max keeps the upper limit at 0, not -1, when there
    // are none. The caller frees the range.
    return atk_range_new(0, std::max(0, count - 1), nullptr);
}

void SetValue(AtkValue* value, gdouble wanted) {
    KvNode* self = Self(value);
    if (self->owner && self->owner->Tree()) {
        // Adding a half rounds to the nearest index where the cast alone would cut off: 2.6
        // becomes 3, and 2.4 stays 2.
        self->owner->Tree()->Choose(*self->node, static_cast<int>(wanted + 0.5));
    }
}

G_GNUC_BEGIN_IGNORE_DEPRECATIONS
// The older calls, which the accessibility bridge still makes.
void GetCurrentValue(AtkValue* value, GValue* out) {
    gdouble current = 0;
    // Passing null for the text spares a string that would have to be freed.
    GetValueAndText(value, &current, nullptr);
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, current);
}

void GetMinimumValue(AtkValue*, GValue* out) {
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, 0);
}

void GetMaximumValue(AtkValue* value, GValue* out) {
    AtkRange* range = GetRange(value);
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, atk_range_get_upper_limit(range));
    atk_range_free(range);
}

gboolean SetCurrentValue(AtkValue* value, const GValue* wanted) {
    // Only a double is taken, the type the getters hand out; reading any other type as a double
    // would be an error in GObject.
    if (!G_VALUE_HOLDS_DOUBLE(wanted)) {
        return FALSE;
    }
    SetValue(value, g_value_get_double(wanted));
    return TRUE;
}

void ValueInit(gpointer iface, gpointer) {
    auto* value = static_cast<AtkValueIface*>(iface);
    value->get_value_and_text = GetValueAndText;
    value->get_range = GetRange;
    value->set_value = SetValue;
    value->get_current_value = GetCurrentValue;
    value->get_minimum_value = GetMinimumValue;
    value->get_maximum_value = GetMaximumValue;
    value->set_current_value = SetCurrentValue;
}
G_GNUC_END_IGNORE_DEPRECATIONS

void AddInterface(GType type, GType iface, GInterfaceInitFunc init) {
    // GLib copies this structure, so a local one will do.
    const GInterfaceInfo info{init, nullptr, nullptr};
    g_type_add_interface_static(type, iface, &info);
}

GType NodeType() {
    // Registered on first use and only once, as a type name can't be registered twice in GObject.
    static const GType type = [] {
        GType t =
            g_type_register_static_simple(ATK_TYPE_OBJECT, "KvNode", sizeof(KvNodeClass), ClassInit,
                                          sizeof(KvNode), InstanceInit, static_cast<GTypeFlags>(0));
        AddInterface(t, ATK_TYPE_COMPONENT, ComponentInit);
        AddInterface(t, ATK_TYPE_ACTION, ActionInit);
        return t;
    }();
    return type;
}

GType TextNodeType() {
    static const GType type = [] {
        GType t =
            g_type_register_static_simple(NodeType(), "KvTextNode", sizeof(KvNodeClass), nullptr,
                                          sizeof(KvNode), nullptr, static_cast<GTypeFlags>(0));
        AddInterface(t, ATK_TYPE_TEXT, TextInit);
        return t;
    }();
    return type;
}

GType ChooserNodeType() {
    static const GType type = [] {
        GType t =
            g_type_register_static_simple(NodeType(), "KvChooserNode", sizeof(KvNodeClass), nullptr,
                                          sizeof(KvNode), nullptr, static_cast<GTypeFlags>(0));
        AddInterface(t, ATK_TYPE_SELECTION, SelectionInit);
        AddInterface(t, ATK_TYPE_VALUE, ValueInit);
        return t;
    }();
    return type;
}

}  // namespace

AtkObject* NewNodeObject(GtkAccessibility& owner, const AccessibleId& node,
                         const AccessibleInfo& info) {
    // The type, and with it the set of interfaces, is fixed for the object's life. Text wins: a
    // node that has text and also chooses gets no selection or value interface.
    const GType type = info.hasText   ? TextNodeType()
                       : info.chooses ? ChooserNodeType()
                                      : NodeType();
    AtkObject* object = ATK_OBJECT(g_object_new(type, nullptr));
    KvNode* self = Self(object);
    self->owner = &owner;
    *self->node = node;
    atk_object_initialize(object, nullptr);
    return object;
}

void DetachNodeObject(AtkObject* object) {
    // Cleared before the notification, so a listener that asks back during it already finds the
    // object defunct.
    Self(object)->owner = nullptr;
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

gint NodeChildCount(GtkAccessibility& owner, const AccessibleId& node) {
    return static_cast<gint>(owner.ChildrenOf(node).size());
}

// Makes the child's object if it doesn't exist yet. The index is checked against a fresh list,
// since children may have gone since the caller counted them.
AtkObject* RefNodeChild(GtkAccessibility& owner, const AccessibleId& node, gint index) {
    std::vector<AccessibleId> children = owner.ChildrenOf(node);
    if (index < 0 || index >= static_cast<gint>(children.size())) {
        return nullptr;
    }
    AtkObject* child = owner.ObjectFor(children[static_cast<std::size_t>(index)]);
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

}  // namespace kv::host::gtk
