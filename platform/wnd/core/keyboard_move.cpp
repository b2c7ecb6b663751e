/*
 * Moves a window with the arrow keys from a message loop of its own, which runs until Enter,
 * Escape, a mouse press, a quit message or the loss of the capture ends it. While it runs,
 * g_moving names the window, and input routing reads it through KeyboardMoveWindow to send the
 * keys there. Keys and mouse messages are used up by the loop; everything else is dispatched, so
 * painting and timers go on.
 */
#include "platform/wnd/core/keyboard_move.h"

namespace kv::wnd {

namespace {

constexpr int kStep = 8;

HWND g_moving = nullptr;

bool IsKey(UINT msg) {
    return msg >= WM_KEYDOWN && msg <= WM_SYSDEADCHAR;
}

bool IsButtonDown(UINT msg) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

bool IsMouse(UINT msg) {
    return (msg >= WM_MOUSEMOVE && msg <= WM_MOUSEWHEEL) ||
           (msg >= WM_NCMOUSEMOVE && msg <= WM_NCRBUTTONUP);
}

void MoveTo(HWND hwnd, POINT at) {
    SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

HWND KeyboardMoveWindow() {
    return g_moving;
}

void RunKeyboardMove(HWND hwnd) {
    // One move at a time, and none for a minimized or maximized window.
    if (g_moving || !IsWindow(hwnd) || IsIconic(hwnd) || IsZoomed(hwnd)) {
        return;
    }
    RECT start;
    GetWindowRect(hwnd, &start);
    POINT at{start.left, start.top};
    g_moving = hwnd;
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    // The capture brings every mouse message here, so a click anywhere ends the move.
    SetCapture(hwnd);
    bool done = false;
    bool putBack = false;
    while (!done) {
        MSG msg;
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // The quit message is posted again so that the outer loop ends too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsWindow(hwnd)) {
            break;
        }
        if (msg.message == WM_KEYDOWN) {
            switch (msg.wParam) {
                case VK_LEFT:
                    // The position is counted here, not read back: two presses from x 100 ask for
                    // 92, then 84.
                    at.x -= kStep;
                    MoveTo(hwnd, at);
                    break;
                case VK_RIGHT:
                    at.x += kStep;
                    MoveTo(hwnd, at);
                    break;
                case VK_UP:
                    at.y -= kStep;
                    MoveTo(hwnd, at);
                    break;
                case VK_DOWN:
                    at.y += kStep;
                    MoveTo(hwnd, at);
                    break;
                case VK_RETURN:
                    done = true;
                    break;
                case VK_ESCAPE:
                    done = putBack = true;
                    break;
                default:
                    break;
            }
        } else if (IsButtonDown(msg.message)) {
            // The press only ends the move; it is not passed on.
            done = true;
        } else if (!IsKey(msg.message) && !IsMouse(msg.message)) {
            DispatchMessage(&msg);
            // Someone else took the mouse (another loop, the window manager): the move is over.
            done = done || GetCapture() != hwnd;
        }
    }
    // Cleared before the closing messages, so keys route normally again and a handler may start
    // another move.
    g_moving = nullptr;
    if (!IsWindow(hwnd)) {
        return;
    }
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
    if (putBack) {
        MoveTo(hwnd, POINT{start.left, start.top});
    }
    SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace kv::wnd
