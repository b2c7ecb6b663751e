// Numbers and colours the demo and its test scripts agree on.
#pragma once

#include "platform/win/types.h"

namespace kv::demo {

constexpr int kButtonId = 100;
constexpr int kDialogButtonId = 101;
constexpr int kSongTextId = 102;
constexpr UINT kAboutCommand = 0x0010;

// The frame the window draws itself: a caption band and thin edges.
constexpr int kCaptionHeight = 30;
constexpr int kEdge = 3;
constexpr int kCornerEllipse = 12;
constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr COLORREF kCaptionColour = RGB(0, 0, 128);
constexpr COLORREF kEdgeColour = RGB(0, 0, 96);
constexpr COLORREF kClientColour = RGB(242, 247, 253);

// The line of Chinese text in the Song-style face, where the tests look.
constexpr const char* kSongText = "福利彩票双色球七乐彩";
constexpr RECT kSongTextRect{20, 80, 300, 100};  // client pixels

// Moving the pointer onto this box (client pixels) takes the mouse capture;
// moving it 100 pixels beyond the window's right edge lets it go.
constexpr RECT kCaptureZone{300, 150, 420, 230};
constexpr COLORREF kCaptureZoneColour = RGB(255, 200, 0);

}  // namespace kv::demo
