// The tree of nodes that assistive technology walks, built afresh from the
// window tree on every question: visible windows in tab order, with a
// combo box's list and items, a row of page tabs holding their pages, and
// the buttons a window draws itself where a tooltip names them.
#pragma once

#include <optional>
#include <vector>

#include "platform/host/accessible.h"
#include "platform/wnd/accessible.h"
#include "platform/wnd/core/window.h"

namespace kv::wnd::access {

using kv::host::AccessibleId;

// What a control that draws parts of its own says of them; false for others.
bool QueryParts(const Window* w, kv::wnd::AccessibleParts& parts);
std::optional<int> FocusedPart(Window* w);
int PartCount(Window* w);

// A button named like a child dialog of the same parent is that page's tab.
Window* PageOfTab(const Window* tab);
Window* TabOfPage(const Window* page);
// The first tab of the row of page tabs that holds the tab.
Window* FirstTabOf(Window* tab);

// Where the window stands in the tree: under its parent, its tab, or its
// row of tabs; null for a top-level window.
std::optional<AccessibleId> ParentNodeOf(Window* w);
// False for a window the tree leaves out (hidden, read with a sibling, of a
// class that tells nothing).
bool InTree(Window* w);

}  // namespace kv::wnd::access
