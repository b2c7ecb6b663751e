// What the nodes that are not windows are made of: a combo box's items, the
// buttons a tooltip names in a window, and the row of page tabs.
#pragma once

#include <string>
#include <vector>

#include "platform/wnd/controls/combo_box_state.h"
#include "platform/wnd/controls/tool_tip_tools.h"
#include "platform/wnd/core/window.h"

namespace kv::wnd::access {

bool IsPageTab(const Window* w);
// The tabs of the row that starts with first, those in the tree.
std::vector<Window*> TabRow(Window* first);
// The tools with a rectangle of their own that tooltips know in the window.
std::vector<kv::wnd::controls::ToolView> DrawnButtonsOf(const Window* w);

std::string ItemText(HWND combo, int index);
int ItemCount(HWND combo);
int Chosen(HWND combo);
// The combo box's open list, or null; its state comes back in state.
Window* OpenListOf(HWND combo, kv::wnd::controls::ComboBox** state);
// An item's place on the screen while the list shows it, else empty.
RECT ItemRect(HWND combo, int index);

}  // namespace kv::wnd::access
