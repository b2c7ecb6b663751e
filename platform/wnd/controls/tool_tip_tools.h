// What a tooltip control knows of its tools, for assistive technology: a
// tool with a rectangle of its own is often a button its window draws.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

namespace kv::wnd::controls {

struct ToolView {
    HWND window = nullptr;  // the window the tool belongs to
    UINT_PTR id = 0;
    bool wholeWindow = false;  // TTF_IDISHWND: the tool is the window id names
    RECT rect{};               // in the window's client coordinates
    std::string text;
};

// The tools of a tooltip window in the order they were added; empty for
// any other window.
std::vector<ToolView> ToolsOf(HWND tooltip);

}  // namespace kv::wnd::controls
