// System commands (WM_SYSCOMMAND), with their customary values.
#pragma once

#include "platform/win/types.h"

// WM_SYSCOMMAND.
constexpr UINT SC_SIZE = 0xF000;
// The system uses the low four bits of wParam itself, so mask before comparing: 0xF012 & 0xFFF0 =
// 0xF010, a move.
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_KEYMENU = 0xF100;
constexpr UINT SC_RESTORE = 0xF120;

// WM_SYSCOMMAND values.
constexpr UINT SC_MOUSEMENU = 0xF090;
constexpr UINT SC_NEXTWINDOW = 0xF040;
constexpr UINT SC_PREVWINDOW = 0xF050;
constexpr UINT SC_VSCROLL = 0xF070;
constexpr UINT SC_HSCROLL = 0xF080;
constexpr UINT SC_TASKLIST = 0xF130;
