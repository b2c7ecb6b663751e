// Command ids the caption buttons post to their skinned dialog.
#pragma once

#include "platform/win/types.h"

constexpr UINT ID_CAPTION_CLOSE = 65496;
constexpr UINT ID_CAPTION_RESTORE = 65497;
constexpr UINT ID_CAPTION_MAXIMIZE = 65498;
constexpr UINT ID_CAPTION_MINIMIZE = 65499;
