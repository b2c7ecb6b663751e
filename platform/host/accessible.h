// What assistive technology sees of the layer's windows, without any
// toolkit type: windowing describes each visible window (and the parts a
// window draws itself, such as a combo box's items) as a node with a role,
// a name, states, a place on the screen, actions, text and a value; a host
// backend maps the nodes to its accessibility toolkit and asks windowing to
// act on them.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/types.h"

namespace kv::host {

enum class AccessibleRole {
    Frame,   // an application's main window
    Dialog,  // a dialog box or message box
    Panel,   // a child window that holds others (a page)
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,
    List,  // a combo box's list of items
    ListItem,
    Label,  // static text
    Text,   // an edit control
    Image,  // a static picture
    Link,
    PageTabList,
    PageTab,
    Menu,
    MenuItem,
    Separator,
    ToolTip,
    Unknown,
};

// The states a node can be in, as bits.
enum AccessibleState : unsigned {
    kStateEnabled = 1u << 0,
    kStateFocusable = 1u << 1,
    kStateFocused = 1u << 2,
    kStateVisible = 1u << 3,
    kStateShowing = 1u << 4,
    kStateSelectable = 1u << 5,
    kStateSelected = 1u << 6,
    kStateCheckable = 1u << 7,
    kStateChecked = 1u << 8,
    kStateDefault = 1u << 9,
    kStateExpandable = 1u << 10,
    kStateExpanded = 1u << 11,
    kStateEditable = 1u << 12,
    kStateMultiLine = 1u << 13,
    kStateModal = 1u << 14,
    kStateActive = 1u << 15,
    kStatePressed = 1u << 16,
};

// A node: a window, or a part that a window draws itself.
struct AccessibleId {
    enum class Part : int {
        Window,    // the window itself
        DropList,  // a combo box's list
        ListItem,  // item `index` of a combo box's list
        Tool,      // tool `index` that a tooltip knows in the window (a drawn button)
        TabList,   // the row of page tabs that starts with the window
        MenuItem,  // item `index` of the menu an open menu window shows
        Drawn,     // part `index` that a control draws itself and describes
    };
    HWND window = nullptr;
    Part part = Part::Window;
    int index = -1;
    auto operator<=>(const AccessibleId&) const = default;
};

struct AccessibleInfo {
    AccessibleRole role = AccessibleRole::Unknown;
    std::string name;
    std::string description;  // a window's tooltip, where it says more than the name
    unsigned states = 0;
    RECT screen{};                     // screen pixels
    std::vector<std::string> actions;  // "click", "press", ...
    bool hasText = false;              // static and edit controls
    std::string text;
    int caret = 0;          // an edit control's caret, in characters
    bool chooses = false;   // picks one of its children: selection and value
    int chosen = -1;        // the chosen child's index, -1 for none
    std::string valueText;  // what the chosen child reads
};

enum class AccessibleEvent {
    Focus,  // the node now takes the keys
    NameChanged,
    TextChanged,
    StateChanged,
    SelectionChanged,  // a chooser's chosen child
    ChildrenChanged,   // a child appeared or went
    CaretMoved,        // an edit control's caret
    Destroyed,         // the window and its parts are gone
};

// Windowing's side, which a host calls when an assistive technology asks.
class AccessibleTree {
public:
    virtual ~AccessibleTree() = default;
    // The top-level window's node; its children are what the host shows
    // inside the native window.
    virtual std::vector<AccessibleId> Children(const AccessibleId& node) = 0;
    // Null for a top-level window and for a node that has gone.
    virtual std::optional<AccessibleId> Parent(const AccessibleId& node) = 0;
    // False for a node that has gone.
    virtual bool Describe(const AccessibleId& node, AccessibleInfo& info) = 0;
    // Runs action number `action` of the node, as the user's input would,
    // once the program's queue comes to it. False when there is none.
    virtual bool Perform(const AccessibleId& node, int action) = 0;
    // Makes child number `child` the chooser's chosen one, as the user's
    // choice would.
    virtual bool Choose(const AccessibleId& chooser, int child) = 0;
    virtual bool Focus(const AccessibleId& node) = 0;
};

}  // namespace kv::host
