// The layer's windows for assistive technology on GTK: one ATK object per
// node of windowing's accessible tree, made when an assistive technology
// first asks for it, under the drawing area of the node's native window.
// Until then nothing is made and windowing tells nothing, so a desktop
// without assistive technology sees no difference.
#pragma once

#include <gtk/gtk.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/accessible.h"

namespace kv::host::gtk {

class GtkAccessibility {
public:
    GtkAccessibility() = default;
    ~GtkAccessibility();
    GtkAccessibility(const GtkAccessibility&) = delete;
    GtkAccessibility& operator=(const GtkAccessibility&) = delete;

    void SetTree(AccessibleTree* tree) { tree_ = tree; }
    bool InUse() const { return inUse_; }

    // The drawing area that shows a top-level window: its accessible holds
    // the window's nodes.
    void AddWindow(HWND window, GtkWidget* toplevel, GtkWidget* area);
    void RemoveWindow(HWND window);
    // A native window is shown: its accessible takes the window's role.
    void WindowShown(HWND window);

    void Notify(const AccessibleId& node, AccessibleEvent event);

    // What the ATK objects ask.
    bool Describe(const AccessibleId& node, AccessibleInfo& info);
    // The node's object, made on the first question; owned here.
    AtkObject* ObjectFor(const AccessibleId& node);
    AtkObject* ParentObjectOf(const AccessibleId& node);
    // The node's children, remembered so that a later change can be told
    // child by child.
    std::vector<AccessibleId> ChildrenOf(const AccessibleId& node);
    // The screen rectangle of the top-level window the node is in.
    RECT WindowRectOf(const AccessibleId& node);
    AccessibleTree* Tree() const { return tree_; }

    // Kept for telling what changed: the last answers given.
    void NoteStates(const AccessibleId& node, unsigned states);
    void NoteName(const AccessibleId& node, const std::string& name);
    void NoteText(const AccessibleId& node, const std::string& text);

private:
    struct Record {
        AtkObject* object = nullptr;
        bool owned = true;  // false for a drawing area's accessible, which GTK owns
        std::optional<std::vector<AccessibleId>> children;
        std::optional<unsigned> states;
        std::optional<std::string> name;
        std::optional<std::string> text;
        std::optional<int> chosen;
        std::optional<int> caret;
    };
    struct NativeWindow {
        GtkWidget* toplevel = nullptr;
        GtkWidget* area = nullptr;
    };

    Record* Find(const AccessibleId& node);
    void TellStates(const AccessibleId& node, Record& record);
    void TellName(const AccessibleId& node, Record& record);
    void TellText(const AccessibleId& node, Record& record);
    void TellCaret(const AccessibleId& node, Record& record);
    void TellChoice(const AccessibleId& node, Record& record);
    void TellChildren(const AccessibleId& node, Record& record);
    void TellFocus(const AccessibleId& node);
    void Forget(HWND window);

    AccessibleTree* tree_ = nullptr;
    bool inUse_ = false;
    std::map<AccessibleId, Record> records_;
    std::map<HWND, NativeWindow> windows_;
    std::optional<AccessibleId> focus_;
};

AtkRole AtkRoleOf(AccessibleRole role);
AtkStateSet* AtkStatesOf(unsigned states, AccessibleRole role);

}  // namespace kv::host::gtk
