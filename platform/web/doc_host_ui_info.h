// The record a browser view asks its host to fill before it shows a
// document, and the flags of it that this layer's views honour.
#pragma once

#include "platform/win/types.h"

constexpr DWORD DOCHOSTUIFLAG_DIALOG = 0x00000001;
constexpr DWORD DOCHOSTUIFLAG_DISABLE_HELP_MENU = 0x00000002;
constexpr DWORD DOCHOSTUIFLAG_NO3DBORDER = 0x00000004;
constexpr DWORD DOCHOSTUIFLAG_SCROLL_NO = 0x00000008;

constexpr DWORD DOCHOSTUIDBLCLK_DEFAULT = 0;

struct DOCHOSTUIINFO {
    ULONG cbSize = sizeof(DOCHOSTUIINFO);
    DWORD dwFlags = 0;
    DWORD dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    LPWSTR pchHostCss = nullptr;
    LPWSTR pchHostNS = nullptr;
};
