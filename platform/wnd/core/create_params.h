// Window creation with the options only the window manager's own callers use.
#pragma once

#include <string>

#include "platform/wnd/core/window.h"

namespace kv::wnd {

struct CreateParams {
    DWORD exStyle = 0;
    std::string className;
    std::string windowName;
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    HWND parent = nullptr;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    LPVOID param = nullptr;
    // Dialogs: cx, cy give the client size and the window grows by its frame;
    // the window may be centred once its size is known; it gets WM_SIZE when
    // first shown.
    bool sizeIsClient = false;
    enum class Center { None, WorkArea, Parent } center = Center::None;
    bool sizeOnFirstShow = false;
    // Runs after WM_CREATE and the size messages, before the window is shown.
    void (*beforeShow)(HWND hwnd, void* context) = nullptr;
    void* beforeShowContext = nullptr;
    bool showIfVisible = true;
};

HWND CreateWindowInternal(const CreateParams& params);

}  // namespace kv::wnd
